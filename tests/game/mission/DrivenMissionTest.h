#pragma once

#include "tests/game/mission/MissionTest.h"
#include "tests/support/TestVehicles.h"

/// A mission with the player's truck at the origin of flat ground, facing +Z.
class DrivenMissionTest : public MissionTest {
protected:
    DrivenMissionTest() {
        TestVehicles::AddGround();
        truck.GetTransform().Find("Chassis")->Owner().tag = "Player";
    }

    /// Drives straight on at a fast walk until the condition holds, and then pulls up.
    [[nodiscard]] bool DriveUntil(const std::function<bool()>& condition) {
        const bool arrived = RunUntil(
            [&] {
                truck.input = {.throttle = truck.Speed() < 10 ? 0.6f : 0.0f};
                return condition();
            },
            30);
        truck.input = {.handbrake = 1};
        return arrived;
    }
    [[nodiscard]] bool DriveTo(float z) {
        return DriveUntil([&] { return truck.GetTransform().Position().z >= z; });
    }
    /// Stands the truck somewhere else, and lets it settle.
    void Place(const Engine::Vec3& position, float yaw = 0) {
        truck.GetTransform().SetPositionAndRotation(position, Engine::Euler(0, yaw, 0));
        truck.Body().Stop();
        RunFor(0.5f);
    }

    Engine::CarController& truck = TestVehicles::SpawnTruck();
};
