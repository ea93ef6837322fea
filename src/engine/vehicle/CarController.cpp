/*
 * Drives a wheeled vehicle in fixed physics steps. A step copies the input, settles gears and
 * pedals, then sets spring loads, steering angles, drive forces and brake forces on the wheel
 * colliders, and last adds air drag and steadies the body in a jump. The wheels' loads tie these
 * together: they weight the road speed and share out drive and braking. Later stages read what
 * earlier ones leave in the fields, such as the eased pedals and the engine load, so the order of
 * the step matters.
 */
#include "engine/vehicle/CarController.h"

#include <utility>

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Trailer.h"
#include "engine/vehicle/VehicleSettings.h"

namespace Engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;

// Pedal travel per second. A slow throttle is what makes a tap of a key creep.
constexpr float kThrottleRise = 2;
constexpr float kBrakeRise = 6;
constexpr float kPedalFall = 8;

constexpr float kRestSpeed = 0.25f;    ///< Metres per second under which the vehicle counts as standing.
constexpr float kHoldingBrake = 0.6f;  ///< The share of full braking that holds it there.
constexpr float kAutoReverseDelay = 0.3f;
constexpr float kFastestTurnabout = 2;  ///< Metres per second at which a gear lever still passes neutral.

// For each newton metre of engine torque.
constexpr float kPullPerTorque = 7.5f;  ///< Newtons.
constexpr float kPowerPerTorque = 110;  ///< Watts.
constexpr float kReversePull = 0.65f;
constexpr float kPullWhileShifting = 0.3f;
constexpr float kClutchSlipRpm = 500;
constexpr float kRevRate = 8;
constexpr float kIdleFuelShare = 0.1f;

// In m/s², but for the last: newtons for each (m/s)².
constexpr float kRollingResistance = 0.15f;
constexpr float kLeastEngineBraking = 0.3f;
constexpr float kMostEngineBraking = 0.9f;
constexpr float kAirDrag = 1.5f;

constexpr float kSlipAllowance = 1.2f;  ///< Degrees of lock that the tyres' slip swallows at speed.
constexpr float kAirDamping = 3;
constexpr float kAirLevelling = 2.5f;

// Eases a pedal towards the wanted position, at `rise` when pressed and kPedalFall when let go. At
// a rise of 2, full throttle takes half a second, and letting go an eighth.
float Press(float pedal, float wanted, float rise) {
    return MoveTowards(pedal, Clamp01(wanted), (wanted > pedal ? rise : kPedalFall) * kStep);
}

/// Keeps a jump from ending on the nose or the roof.
void SteadyInAir(RigidBody& body) {
    // The cross product is the axis that turns the vehicle upright, and its length is the sine of
    // the tilt, so the correction fades as the vehicle levels out.
    const Vec3 tilt = glm::cross(body.Rotation() * kUp, kUp);
    body.AddTorque((tilt * kAirLevelling - Flat(body.AngularVelocity()) * kAirDamping) * kStep,
                   ForceMode::VelocityChange);
}

}  // namespace

RigidBody& CarController::Body() const {
    return Require<RigidBody>();
}

// Picks the wheel that lies furthest along the corner's diagonal, so it works for any number of
// axles: of two right wheels at z -1 and -3, the rear right corner is the one at -3.
WheelCollider* CarController::Wheel(WheelCorner corner) const {
    const bool front = corner == WheelCorner::FrontLeft || corner == WheelCorner::FrontRight;
    const bool right = corner == WheelCorner::FrontRight || corner == WheelCorner::RearRight;
    const Vec3 outwards{right ? 1 : -1, 0, front ? 1 : -1};
    const auto best = std::ranges::max_element(wheels, {}, [&](const WheelCollider* wheel) {
        // Wheels that are gone stay in the list as nulls until the next physics step, so they
        // score lowest here.
        return wheel ? glm::dot(wheel->RestPosition(), outwards) : std::numeric_limits<float>::lowest();
    });
    return best == wheels.end() ? nullptr : best->Get();
}

bool CarController::IsGrounded() const {
    return std::ranges::any_of(wheels, [](const WheelCollider* wheel) { return wheel && wheel->IsGrounded(); });
}

Trailer* CarController::CoupledTrailer() const {
    return trailer;
}

void CarController::StartEngine() {
    // With an empty tank the exchange isn't reached, so the engine stays off and no event is
    // raised.
    if (fuel > 0 && !std::exchange(engineRunning, true)) engineStarted.Raise();
}

void CarController::KillEngine() {
    if (std::exchange(engineRunning, false)) engineStopped.Raise();
}

void CarController::ChangeGear(int gear) {
    const int before = Gear();
    gearbox.Advance(gearCount, 0);
    gearbox.Select(gear);
    // Whatever the gear, a change gives the pedals back their usual meaning. AutoReverse therefore
    // swaps them after its call.
    pedalsSwapped = false;
    if (Gear() != before) gearChanged.Raise(Gear());
}

float CarController::Speed() const {
    return glm::length(Body().Velocity()) * kKmhPerMetrePerSecond;
}

float CarController::ForwardSpeed() const {
    return glm::dot(Body().Velocity(), Body().Rotation() * kForward) * kKmhPerMetrePerSecond;
}

float CarController::SteerLock() const {
    const float speed = ForwardSpeed() / kKmhPerMetrePerSecond;
    // The first term is the angle whose turning circle needs just `cornering` of sideways
    // acceleration at this speed. With a wheelbase of 4, cornering of 5 and 10 m/s, atan(20 / 100)
    // is 11.3 degrees, and the allowance makes it 12.5. At a standstill it is 90, so maxSteerAngle
    // decides.
    return std::min(maxSteerAngle, glm::degrees(std::atan2(Wheelbase() * cornering, speed * speed)) + kSlipAllowance);
}

float CarController::Slip() const {
    float worst = 0;
    for (const WheelCollider* wheel : wheels) worst = std::max(worst, wheel ? wheel->Slip() : 0);
    return worst;
}

void CarController::OnCreate() {
    for (WheelCollider* wheel : Owner().GetComponentsInChildren<WheelCollider>()) wheels.emplace_back(wheel);
    MeasureAxles();
}

void CarController::MeasureAxles() {
    const auto meanZ = [this](bool steered) {
        float sum = 0;
        float count = 0;
        for (const WheelCollider* wheel : wheels) {
            if (wheel->steered != steered) continue;
            sum += GetTransform().DirectionToLocal(wheel->GetTransform().Position() - GetTransform().Position()).z;
            ++count;
        }
        // A group without wheels counts as lying at the vehicle's origin.
        return count > 0 ? sum / count : 0;
    };
    steeredAxleZ = meanZ(true);
    fixedAxleZ = meanZ(false);
}

void CarController::OnPhysicsStep() {
    // The rest of the step uses the wheels without null checks and relies on this.
    std::erase(wheels, nullptr);
    const VehicleInput wish = canControl ? input : uncontrolledInput;
    // Gear requests last for one step. They are cleared after the copy is taken, and also while
    // the player has no control, so none is saved up for later.
    input.gearUp = input.gearDown = input.selectDrive = input.selectReverse = false;
    const float speed = RoadSpeed();

    gearbox.Advance(gearCount, kStep);
    TakeGearRequests(wish);
    AutoReverse(wish, speed);
    WorkPedals(wish);
    if (VehicleSettings::Get().automaticGears) {
        const int before = Gear();
        gearbox.ShiftAutomatically(speed * kKmhPerMetrePerSecond / std::max(maxSpeed, 1.0f), throttle);
        if (Gear() != before) gearChanged.Raise(Gear());
    }

    BearLoad();
    Steer(std::clamp(wish.steer, -1.0f, 1.0f));
    // RunEngine sets the engine load that WorkBrakes reads, and WorkBrakes may cancel the drive
    // forces set here, so the brakes come second.
    DriveWheels(RunEngine(speed));
    WorkBrakes(speed);

    RigidBody& body = Body();
    // Drag grows with the square of the speed: 600 newtons at 20 m/s.
    body.AddForce(-body.Velocity() * (glm::length(body.Velocity()) * kAirDrag));
    if (!IsGrounded()) SteadyInAir(body);
}

/// Metres per second over whatever it stands on, which may be moving itself.
float CarController::RoadSpeed() const {
    float sum = 0;
    float load = 0;
    for (const WheelCollider* wheel : wheels) {
        // Weighting by load leaves out wheels that carry nothing. If none carries anything, the
        // body's own forward speed is used.
        sum += wheel->RollingSpeed() * wheel->Load();
        load += wheel->Load();
    }
    return load > 0 ? sum / load : ForwardSpeed() / kKmhPerMetrePerSecond;
}

void CarController::TakeGearRequests(const VehicleInput& wish) {
    // These two name a gear outright and skip the speed check that the lever has to pass.
    if (wish.selectReverse) ChangeGear(Gearbox::kReverse);
    if (wish.selectDrive && Gear() < 1) ChangeGear(1);
    if (wish.gearUp == wish.gearDown) return;

    // An automatic box has only reverse and drive to choose from.
    const int step = wish.gearUp ? 1 : -1;
    const int wanted = VehicleSettings::Get().automaticGears ? step : Gear() + step;
    const bool isSlow = Speed() < kFastestTurnabout * kKmhPerMetrePerSecond;
    // Going into reverse needs a speed under 7.2 km/h. An automatic box in third ignores a request
    // for up, since the wanted 1 isn't above 3, but from reverse the same request selects drive.
    if (wanted < 0 ? isSlow : wanted > Gear() || wish.gearDown) ChangeGear(wanted);
}

void CarController::AutoReverse(const VehicleInput& wish, float speed) {
    const bool atRest = std::abs(speed) < kRestSpeed;
    const bool allowed = VehicleSettings::Get().autoReverse && VehicleSettings::Get().automaticGears;
    // Swapped pedals go back once the vehicle has all but stopped rolling backwards and the
    // throttle outweighs the brake, or as soon as the settings no longer allow them.
    if (pedalsSwapped && (!allowed || (speed > -kRestSpeed && wish.throttle > wish.brake))) ChangeGear(1);

    const bool asking = allowed && atRest && !IsReversing() && wish.brake > 0 && wish.throttle <= 0;
    // The count starts again whenever a condition fails, so braking to a stop doesn't at once turn
    // into reversing: the brake must be held for another 0.3 seconds at rest.
    secondsOnBrakeAtRest = asking ? secondsOnBrakeAtRest + kStep : 0;
    if (secondsOnBrakeAtRest < kAutoReverseDelay) return;
    ChangeGear(Gearbox::kReverse);
    pedalsSwapped = true;
}

void CarController::WorkPedals(const VehicleInput& wish) {
    // In automatic reverse the brake input drives and the throttle input brakes. The handbrake,
    // unlike both, follows its input at once.
    throttle = Press(throttle, pedalsSwapped ? wish.brake : wish.throttle, kThrottleRise);
    brake = Press(brake, pedalsSwapped ? wish.throttle : wish.brake, kBrakeRise);
    handbrake = Clamp01(wish.handbrake);
}

/// Each steered wheel points along its own circle about one centre, which lies on the line of the fixed axles.
void CarController::Steer(float wanted) {
    const float lock = SteerLock();
    // The lock is at most maxSteerAngle, so this also protects the division by it below.
    if (lock <= 0 || Wheelbase() <= 0) return;
    // `steer` is a share of the lock, so steerSpeed in degrees is scaled to match. The angle
    // narrows by itself as the lock shrinks with speed.
    steer = MoveTowards(steer, wanted, steerSpeed / maxSteerAngle * kStep);
    steerAngle = steer * lock;
    const float curvature = std::tan(glm::radians(steerAngle)) / Wheelbase();
    for (WheelCollider* wheel : wheels) {
        if (!wheel->steered) continue;
        const Vec3& place = wheel->RestPosition();
        // The inner wheel turns more sharply than the outer one. With a wheelbase of 4 and an
        // angle of 20 degrees, the curvature is 0.091, and steered wheels 1 to the right and left
        // get 21.8 and 18.4 degrees.
        wheel->steerAngle = glm::degrees(std::atan2((place.z - fixedAxleZ) * curvature, 1 - place.x * curvature));
    }
}

/// Metres per second.
float CarController::GearTopSpeed() const {
    const float kmh = Gear() == Gearbox::kReverse ? std::min(maxReverseSpeed, maxSpeed) : gearbox.TopSpeed() * maxSpeed;
    // The floor of 1 km/h keeps the divisions by this speed finite.
    return std::max(kmh, 1.0f) / kKmhPerMetrePerSecond;
}

/// Returns the pull at the ground, in newtons.
float CarController::RunEngine(float speed) {
    const bool inGear = Gear() != Gearbox::kNeutral;
    const float pace = speed * static_cast<float>(Direction()) / GearTopSpeed();  // 1 at the rev limit.
    // The slip lets the revs rise with the throttle before the vehicle has gathered speed, and
    // rolling against the gear can't drag them below idle.
    const float coupledRpm = std::clamp(std::max(pace * maxRpm, idleRpm + throttle * kClutchSlipRpm), 0.0f, maxRpm);
    const float wantedRpm = inGear ? coupledRpm : Lerp(idleRpm, maxRpm, throttle);
    rpm = Lerp(rpm, engineRunning ? wantedRpm : 0, Damping(kRevRate, kStep));

    engineLoad = engineRunning && inGear ? throttle * (IsShifting() ? kPullWhileShifting : 1) : 0;
    // The rate is per minute at full load; idling burns a tenth of it.
    if (engineRunning) fuel -= fuelPerMinute / 60 * Lerp(kIdleFuelShare, 1.0f, engineLoad) * kStep;
    fuel = std::clamp(fuel, 0.0f, fuelCapacity);
    if (fuel <= 0) KillEngine();

    // The low gears could pull harder than a bare tractor has use for. A trailer gets the rest.
    const float burden = 1 + (trailer ? trailer->Body().mass / Body().mass : 0);
    // Pull is capped in the low gears and limited by power in the high ones. Without a trailer the
    // two meet at a top speed of 110 / 7.5, about 14.7 m/s; a trailer three times as heavy raises
    // the cap fourfold.
    const float pull = engineTorque * std::min(kPullPerTorque * burden, kPowerPerTorque / GearTopSpeed());
    // Above first gear a low pace weakens the pull: to half at 0, and to three quarters at 0.2.
    const float lugging = Gear() > 1 ? Lerp(0.5f, 1.0f, pace / 0.4f) : 1;
    // The pull fades out near the rev limit: half is left at a pace of 0.98, and none at 1.
    const float limiter = InverseLerp(1, 0.96f, pace);
    return engineLoad * pull * lugging * limiter * (IsReversing() ? -kReversePull : 1);
}

void CarController::DriveWheels(float force) {
    float drivenLoad = 0;
    for (const WheelCollider* wheel : wheels) drivenLoad += wheel->driven ? wheel->Load() : 0;
    for (WheelCollider* wheel : wheels) {
        // The shares add up to the whole force, and a driven wheel without load gets none.
        wheel->driveForce = wheel->driven && drivenLoad > 0 ? force * wheel->Load() / drivenLoad : 0;
    }
}

void CarController::WorkBrakes(float speed) {
    const bool pulling = engineLoad > 0;
    // Under power the brake holds only against rolling the wrong way, as on a hill start;
    // otherwise it would fight the engine at low speed. Without power it holds whenever the
    // vehicle stands.
    const bool holding = pulling ? speed * static_cast<float>(Direction()) < -0.05f : std::abs(speed) < kRestSpeed;
    braking = std::max({brake, handbrake, holding ? kHoldingBrake : 0});
    // A handbrake more than half on overrides the drive forces already given out in this step.
    if (handbrake > 0.5f) DriveWheels(0);

    const bool engineBrakes = Gear() != Gearbox::kNeutral && !pulling;
    const float coasting =
        kRollingResistance + (engineBrakes ? Lerp(kLeastEngineBraking, kMostEngineBraking, Revs()) : 0);
    // Coasting is a deceleration, so it is multiplied by the mass to give newtons like the brake
    // force.
    const float total = braking * brakeForce + coasting * Body().mass;
    float load = 0;
    for (const WheelCollider* wheel : wheels) load += wheel->Load();
    for (WheelCollider* wheel : wheels) {
        // With no load on any wheel, the force is split evenly instead of dividing by zero.
        wheel->brakeForce = total * (load > 0 ? wheel->Load() / load : 1 / static_cast<float>(wheels.size()));
    }
}

/// Sets each spring for its share of the weight, as air suspension does, so that the vehicle stands level at the
/// height at which it was built.
void CarController::BearLoad() {
    if (wheels.empty()) return;
    const auto count = static_cast<float>(wheels.size());
    float middle = 0;
    for (const WheelCollider* wheel : wheels) middle += wheel->RestPosition().z / count;
    float spread = 0;
    for (const WheelCollider* wheel : wheels) spread += std::pow(wheel->RestPosition().z - middle, 2.0f);

    const float weight = Body().mass * Physics::kGravity;
    const float onHitch = trailer ? trailer->KingpinLoad() : 0;
    const float moment = weight * (Body().LocalCenterOfMass().z - middle) + onHitch * (hitchPoint.z - middle);
    for (WheelCollider* wheel : wheels) {
        // Adds load towards the end where the weight lies, in proportion to a wheel's distance
        // from the middle, which leaves the total unchanged. Four wheels at z 2 and -2, a weight
        // of 40000 and a centre of mass at 0.5 give a moment of 20000 and a spread of 16, so the
        // front wheels bear 12500 each and the rear ones 7500.
        const float tipping = spread > 0 ? moment * (wheel->RestPosition().z - middle) / spread : 0;
        // The floor, a tenth of an even share, keeps a spring's load from reaching zero or below
        // when the weight lies far to one end.
        wheel->restLoad = std::max((weight + onHitch) / count + tipping, 0.1f * weight / count);
    }
}

void CarController::OnDisable() {
    throttle = engineLoad = 0;
    // No more steps run once it is disabled, so the brakes are left fully on and the drive forces
    // at zero.
    braking = 1;
    for (WheelCollider* wheel : wheels) {
        if (!wheel) continue;
        wheel->driveForce = 0;
        wheel->brakeForce = brakeForce / static_cast<float>(wheels.size());
    }
}

void CarController::OnDestroy() {
    if (trailer) trailer->Detach();
    PlayerVehicles::Unregister(*this);
}

}  // namespace Engine
