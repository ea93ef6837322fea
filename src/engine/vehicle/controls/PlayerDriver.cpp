#include "engine/vehicle/controls/PlayerDriver.h"

#include "engine/core/Service.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Engine {
namespace {

// Shares of full travel a second. A pedal takes a moment to go down, so that a tap gives walking pace.
constexpr float kThrottleRate = 2.2f;
constexpr float kBrakeRate = 4;
constexpr float kPedalReleaseRate = 8;
constexpr float kSteerRateStanding = 2.0f;
constexpr float kSteerRateAtSpeed = 1.4f;
constexpr float kCentringRate = 3;

struct LiveControls {
    std::vector<const DrivingControl*> list;
};

float Held(Key key, Key alternative) {
    return Input::IsHeld(key) || Input::IsHeld(alternative) ? 1 : 0;
}

DriverWish GatherWish() {
    DriverWish wish{.throttle = Held(Key::Up, Key::W),
                    .brake = Held(Key::Down, Key::S),
                    .handbrake = Input::IsHeld(Key::Space) ? 1.0f : 0.0f,
                    .steerSwitch = Held(Key::Right, Key::D) - Held(Key::Left, Key::A)};
    for (const DrivingControl* control : Service<LiveControls>().list) control->AddTo(wish);
    return wish;
}

float MovePedal(float pedal, float wanted, float pressRate) {
    return MoveTowards(pedal, Clamp01(wanted), (wanted > pedal ? pressRate : kPedalReleaseRate) * Time::Delta());
}

}  // namespace

void DrivingControl::OnEnable() {
    Service<LiveControls>().list.push_back(this);
}

void DrivingControl::OnDisable() {
    std::erase(Service<LiveControls>().list, this);
}

void PlayerDriver::OnFrame() {
    CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle || Time::Scale() == 0) return;

    WorkVehicle(*vehicle, GatherWish());
    if (Input::WasPressed(Key::E) || Input::WasPressed(Key::Shift)) vehicle->input.gearUp = true;
    if (Input::WasPressed(Key::Q) || Input::WasPressed(Key::Control)) vehicle->input.gearDown = true;
    if (Input::WasPressed(Key::C) && PlayerCamera::Active()) PlayerCamera::Active()->NextMode();
}

void PlayerDriver::WorkVehicle(CarController& vehicle, const DriverWish& wish) {
    const float steerWanted = std::clamp(wish.steerSwitch, -1.0f, 1.0f);
    const bool centring = steerWanted == 0 || steerWanted * easedSteer < 0;
    const float turningRate = Lerp(kSteerRateStanding, kSteerRateAtSpeed, vehicle.Speed() / 80);
    easedSteer = MoveTowards(easedSteer, steerWanted, (centring ? kCentringRate : turningRate) * Time::Delta());
    throttle = MovePedal(throttle, wish.throttle, kThrottleRate);
    brake = MovePedal(brake, wish.brake, kBrakeRate);

    const float steer = std::clamp(easedSteer + wish.steerAxis, -1.0f, 1.0f);
    const bool idle = throttle == 0 && brake == 0 && steer == 0 && wish.handbrake == 0;
    if (std::exchange(wasIdle, idle) && idle) return;
    vehicle.input.throttle = throttle;
    vehicle.input.brake = brake;
    vehicle.input.steer = steer;
    vehicle.input.handbrake = Clamp01(wish.handbrake);
}

}  // namespace Engine
