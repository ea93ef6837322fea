/*
 * Drives the player's truck over the proving ground in four scripted legs and takes pictures of
 * the control layouts, a trailer being coupled, a jump with a bridge and water after it, and a
 * truck being wrecked. Each leg begins with StartAt, which enters the scene and places the truck.
 * From there fixed waits alternate with waits for a state of the truck, so pictures of physical
 * events do not hang on exact timing.
 */
#include "content/scenes/ProvingGround.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/vehicles/VehicleDamageController.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Engine;
using namespace Vrell::Content;

namespace Playtest {
namespace {

// Needs an active vehicle, so call it only once a scene with a truck is entered. Asking anew on
// each call avoids keeping a reference to the truck of an earlier scene.
CarController& Truck() {
    return *PlayerVehicles::Active();
}

Player& StartAt(Tour& tour, const Vec3& position) {
    tour.Enter(ProvingGround::kSceneName);
    Truck().GetTransform().SetPosition(position);
    tour.GetPlayer().Wait(1.5f);
    return tour.GetPlayer();
}

// The state carries over from click to click: LAYOUT is clicked three times and takes the pictures
// from buttons through tilt and wheel to joystick, so leaving out a click shifts the later ones.
void Controls(Tour& tour) {
    Player& player = StartAt(tour, {});
    tour.Shoot("driving-buttons");
    player.Click("LAYOUT");
    player.HoldKey(Key::Up, 3);
    tour.Shoot("driving-tilt");
    player.Click("LAYOUT");
    player.Click("CAMERA");
    player.Click("MIRROR");
    player.Click("WIPERS");
    player.HoldKey(Key::Right, 0.4f);
    tour.Shoot("driving-wheel-cab");
    player.Click("MIRROR");
    player.Click("CAMERA");
    player.Click("LAYOUT");
    player.Click("NIGHT");
    player.Click("LIGHTS");
    player.HoldKey(Key::Down, 0.4f);
    tour.Shoot("driving-joystick-night");
}

void Towing(Tour& tour) {
    VehicleSettings::Get().controllerType = ControllerType::Keyboard;
    Player& player = StartAt(tour, ProvingGround::kTrailerBay + kForward * 16.0f);
    // Fed directly instead of through HoldKey, so the key stays down across the waits and the
    // pictures until it is let go below.
    Input::FeedKey(Key::Down, true);
    player.Wait(2);
    tour.Shoot("driving-backing-up");
    player.WaitUntil("the coupling", [] { return Truck().CoupledTrailer() != nullptr; });
    player.Wait(2);
    tour.Shoot("driving-trailer-reversing");
    Input::FeedKey(Key::Down, false);
    player.HoldKey(Key::Up, 7);
    tour.Shoot("driving-trailer");
    player.HoldKey(Key::Right, 1.5f);
    tour.Shoot("driving-trailer-bend");
}

void Stunts(Tour& tour) {
    Player& player = StartAt(tour, ProvingGround::kRamp - kForward * 90.0f);
    Input::FeedKey(Key::Up, true);
    player.Wait(2);
    player.Click("BOOST");
    player.Wait(1.5f);
    tour.Shoot("driving-boost");
    player.WaitUntil("the jump", [] { return !Truck().IsGrounded(); });
    player.Wait(0.3f);
    tour.Shoot("driving-jump");

    // Up is still held from the run at the ramp, so the truck drives on from here by itself. The
    // empty rotation turns it along the forward axis, towards the bridge.
    Truck().GetTransform().SetPositionAndRotation(ProvingGround::kBridge - kForward * 40.0f, {});
    player.WaitUntil("the bridge", [] { return Truck().GetTransform().Position().z > ProvingGround::kBridge.z + 4; });
    tour.Shoot("driving-bridge");
    // The body turning kinematic is taken as the sign that the truck has reached the water.
    player.WaitUntil("the water", [] { return Truck().Body().isKinematic; });
    tour.Shoot("driving-water");
}

void Damage(Tour& tour) {
    Player& player = StartAt(tour, ProvingGround::kWall - kForward * 8.0f);
    // Brings the truck close to its end without driving. If maxHits were 10 and each call added
    // one, the loop would stop at 8, the call after the picture would make 9, and the wall 8 units
    // ahead would deal the last hit.
    auto& damage = *Vrell::VehicleDamageController::Instance();
    while (damage.hitCounter < damage.maxHits - 2) damage.hitCount();
    player.Wait(2);
    tour.Shoot("driving-burning");
    damage.hitCount();
    Input::FeedKey(Key::Up, true);
    player.WaitUntil("the last hit", [&] { return damage.Health() == 0; });
    player.Wait(0.35f);
    tour.Shoot("driving-destroyed");
}

const TourLeg controls("driving-controls", Controls);
const TourLeg towing("driving-towing", Towing);
const TourLeg stunts("driving-stunts", Stunts);
const TourLeg damage("driving-damage", Damage);

}  // namespace
}  // namespace Playtest
