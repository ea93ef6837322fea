/*
 * Turns keys and on-screen controls into input for the active vehicle. Enabled controls sit in one
 * shared list; in each frame GatherWish starts from the keys and lets every listed control add its
 * share, and WorkVehicle then eases, limits and writes the sum. Gear and camera keys bypass that
 * sum, since they act once per press.
 */
#include "engine/vehicle/controls/PlayerDriver.h"

#include "engine/core/Service.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Engine {
namespace {

// Shares of full lock a second. The pedals need no easing here: the vehicle does that.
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

}  // namespace

void DrivingControl::OnEnable() {
    // The list holds plain pointers, so OnDisable has to take this one out before the control goes
    // away.
    Service<LiveControls>().list.push_back(this);
}

void DrivingControl::OnDisable() {
    std::erase(Service<LiveControls>().list, this);
}

void PlayerDriver::OnFrame() {
    CarController* vehicle = PlayerVehicles::Active();
    // At time scale 0 nothing is passed on, so key presses during a pause change neither gear nor
    // view.
    if (!vehicle || Time::Scale() == 0) return;

    WorkVehicle(*vehicle, GatherWish());
    if (Input::WasPressed(Key::E) || Input::WasPressed(Key::Shift)) vehicle->input.gearUp = true;
    if (Input::WasPressed(Key::Q) || Input::WasPressed(Key::Control)) vehicle->input.gearDown = true;
    if (Input::WasPressed(Key::C) && PlayerCamera::Active()) PlayerCamera::Active()->NextMode();
}

void PlayerDriver::WorkVehicle(CarController& vehicle, const DriverWish& wish) {
    const float steerWanted = std::clamp(wish.steerSwitch, -1.0f, 1.0f);
    // Letting go or steering against the present lock uses the faster rate. With easedSteer at 0.5
    // and -1 wanted, the product is negative, so the wheel first runs back at 3 a second and slows
    // to the turning rate once past the middle.
    const bool centring = steerWanted == 0 || steerWanted * easedSteer < 0;
    // Steering gets slower with speed: at 40 the rate is halfway, 1.7 a second.
    const float turningRate = Lerp(kSteerRateStanding, kSteerRateAtSpeed, vehicle.Speed() / 80);
    easedSteer = MoveTowards(easedSteer, steerWanted, (centring ? kCentringRate : turningRate) * Time::Delta());

    const float steer = std::clamp(easedSteer + wish.steerAxis, -1.0f, 1.0f);
    const bool idle = wish.throttle == 0 && wish.brake == 0 && steer == 0 && wish.handbrake == 0;
    // The first idle frame still writes its zeros, which releases the pedals; later ones return
    // here and leave the input to others. The exchange must stand first in the condition so that
    // wasIdle is updated in every frame.
    if (std::exchange(wasIdle, idle) && idle) return;
    vehicle.input.throttle = Clamp01(wish.throttle);
    vehicle.input.brake = Clamp01(wish.brake);
    vehicle.input.steer = steer;
    vehicle.input.handbrake = Clamp01(wish.handbrake);
}

}  // namespace Engine
