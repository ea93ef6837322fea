#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/Gearbox.h"
#include "engine/vehicle/VehicleInput.h"

namespace Engine {

class Trailer;

enum class IndicatorState { Off, Right, Left, All };
enum class WheelCorner { FrontLeft, FrontRight, RearLeft, RearRight };

/// Drives a vehicle: engine, gears, brakes and steering. Its object, with the origin on the ground and +Z forward,
/// needs a `RigidBody` (about 7 t for a tractor, centre of mass about 0.9 m high) and any number of `WheelCollider`s
/// below it. Steered wheels behind the fixed ones steer the other way. At a standstill it holds itself on the brakes.
class CarController : public Component {
public:
    // Tuning, which may change at any time.
    float engineTorque = 3000;  ///< Newton metres. 2000 is a slow 7 t tractor and 4000 a lively one.
    float maxSpeed = 120;       ///< km/h.
    float maxReverseSpeed = 22;
    float brakeForce = 50'000;  ///< Newtons, over all wheels.
    float maxSteerAngle = 38;   ///< Degrees.
    float steerSpeed = 90;      ///< Degrees per second.
    /// The sideways acceleration that full lock asks for at speed, in m/s². From 5 (ponderous) to 8 (sharp).
    float cornering = 6;
    int gearCount = 6;  ///< Forward gears, spread out up to `maxSpeed`.
    float idleRpm = 600;
    float maxRpm = 2400;
    float fuelCapacity = 200;         ///< Litres.
    float fuelPerMinute = 0.6f;       ///< At full load.
    Vec3 hitchPoint{0, 1.2f, -1.6f};  ///< Where a trailer's kingpin sits, in the vehicle's space.

    VehicleInput input;
    /// While false, `input` is ignored and the vehicle follows `uncontrolledInput`, which brakes it to a stop.
    bool canControl = true;
    VehicleInput uncontrolledInput{.handbrake = 1};
    float fuel = 150;  ///< The engine dies when it runs out.
    bool headlightsOn = false;
    IndicatorState indicators = IndicatorState::Off;

    Signal<> engineStarted;
    Signal<> engineStopped;
    Signal<int> gearChanged;

    RigidBody& Body() const;
    const std::vector<Ref<WheelCollider>>& Wheels() const { return wheels; }
    /// On the first or the last axle. Null without wheels.
    WheelCollider* Wheel(WheelCorner corner) const;
    bool IsGrounded() const;
    Trailer* CoupledTrailer() const;

    bool IsEngineRunning() const { return engineRunning; }
    /// Does nothing without fuel.
    void StartEngine();
    void KillEngine();

    /// -1 is reverse, 0 neutral, 1 and up forward.
    int Gear() const { return gearbox.Gear(); }
    void ChangeGear(int gear);
    /// 1 forward, -1 reverse. Neutral keeps the last.
    int Direction() const { return gearbox.Direction(); }
    bool IsReversing() const { return Direction() < 0; }
    bool IsShifting() const { return gearbox.IsShifting(); }

    /// km/h, whichever way it moves.
    float Speed() const;
    /// km/h along the vehicle, negative backwards.
    float ForwardSpeed() const;

    // What the vehicle makes of `input`, after the control flag and auto-reverse have had their say.
    float ThrottleInput() const { return throttle; }
    float BrakeInput() const { return brake; }
    float HandbrakeInput() const { return handbrake; }
    /// -1..1, as far as the wheels have turned towards the lock that the speed allows.
    float SteerInput() const { return steer; }
    /// Degrees, of a wheel midway between the steered ones; positive in a right turn.
    float SteerAngle() const { return steerAngle; }
    /// The greatest `SteerAngle` at the present speed.
    float SteerLock() const;
    /// Metres between the steered axle and the middle of the fixed ones.
    float Wheelbase() const { return std::abs(steeredAxleZ - fixedAxleZ); }
    /// The middle of the fixed axles on the ground, in the vehicle's space: the point that never moves sideways.
    Vec3 PivotPoint() const { return {0, 0, fixedAxleZ}; }

    /// Falls to 0 when the engine is off.
    float Rpm() const { return rpm; }
    /// 0 at idle or below, 1 at the limit.
    float Revs() const { return InverseLerp(idleRpm, maxRpm, rpm); }
    /// How hard the engine pulls, 0..1.
    float EngineLoad() const { return engineLoad; }
    /// The worst of the wheels', 0..1.
    float Slip() const;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Trailer;

    void MeasureAxles();
    float RoadSpeed() const;
    void TakeGearRequests(const VehicleInput& wish);
    void AutoReverse(const VehicleInput& wish, float speed);
    void WorkPedals(const VehicleInput& wish);
    void Steer(float wanted);
    float RunEngine(float speed);
    float GearTopSpeed() const;
    void WorkBrakes(float speed);
    void DriveWheels(float force);
    void BearLoad();

    std::vector<Ref<WheelCollider>> wheels;
    Ref<Trailer> trailer;
    Gearbox gearbox;
    float steeredAxleZ = 0;
    float fixedAxleZ = 0;

    bool engineRunning = true;
    bool pedalsSwapped = false;  ///< Auto-reverse has made the brake pedal the throttle.
    float secondsOnBrakeAtRest = 0;
    float throttle = 0;
    float brake = 0;
    float handbrake = 0;
    float braking = 0;  ///< The share of full braking at the wheels, from whatever cause.
    float steer = 0;
    float steerAngle = 0;
    float rpm = 0;
    float engineLoad = 0;
};

}  // namespace Engine
