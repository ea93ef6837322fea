/*
 * A shared fixture for tests that drive one truck over ground and judge how it moves. Start has to
 * run first, since it fills the car and contacts that the other non-static helpers work on. Those
 * helpers write the car's inputs and step the game until a speed, a standstill or a time limit is
 * reached.
 */
#pragma once

#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/ContactLog.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

/// Drives a test truck by its pedals and its wheel.
class DrivingTest : public EngineTest {
protected:
    void Start(float slope = 0, TestVehicles::Chassis chassis = TestVehicles::Chassis::TwoAxles) {
        TestVehicles::AddGround(slope);
        car = TestVehicles::SpawnTruck({}, 0, chassis);
        // The nose points along {0, slope, 1}, so a slope of 0.1 pitches it up by about 5.7
        // degrees.
        car->GetTransform().SetRotation(Engine::LookRotation({0, slope, 1}));
        contacts = car->Owner().AddComponent<ContactLog>();
    }

    [[nodiscard]] bool Reach(float kmh, float limitSeconds = 30) {
        car->input.throttle = 1;
        const bool reached = RunUntil([&] { return car->Speed() >= kmh; }, limitSeconds);
        car->input.throttle = 0;
        return reached;
    }

    [[nodiscard]] bool BrakeToAStop() {
        // Replacing the whole input also drops any throttle, steering or handbrake set before.
        car->input = {.brake = 1};
        const bool stopped = RunUntil([&] { return car->ForwardSpeed() < 0.2f; });
        car->input = {};
        return stopped;
    }

    /// Holds a speed, and calls `watch` after every frame.
    void Cruise(float kmh, float seconds, const std::function<void()>& watch = {}) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds); ++frame) {
            // Full throttle until 2 km/h below the target, then less: at 59 of 60 km/h it is 0.5.
            // Above the target it is 0, so the truck just rolls, and steering set by the caller
            // stays.
            car->input.throttle = Engine::Clamp01((kmh - car->Speed()) / 2);
            Frames();
            if (watch) watch();
        }
        car->input.throttle = 0;
    }

    Engine::Vec3 Position() const { return car->Body().Position(); }
    static float Tilt(const Engine::Component& vehicle) {
        return Engine::Angle(vehicle.GetTransform().Up(), Engine::kUp);
    }
    static float Yaw(const Engine::Component& vehicle) { return Engine::YawOf(vehicle.GetTransform().Forward()); }

    Engine::Ref<Engine::CarController> car;
    Engine::Ref<ContactLog> contacts;
};
