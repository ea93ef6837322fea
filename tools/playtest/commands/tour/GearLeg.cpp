/*
 * Tries the manual gearbox on the proving ground: it pictures the gear-stick hint, then drags the
 * stick to second gear and to reverse with some driving in between. The hint needs a running
 * mission step, so the leg makes one of its own.
 */
#include "content/scenes/ProvingGround.h"
#include "content/screens/Tutorials.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/mission/MissionStep.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Engine;
using namespace Vrell::Content;

namespace Playtest {
namespace {

// Drops the depth to get a point for dragging. The object must exist, and it is looked up on each
// call because the stick moves between drags.
Vec2 PlaceOf(std::string_view name) {
    return Vec2(FindByName(name)->GetTransform().Position());
}

void ManualGears(Tour& tour) {
    Player& player = tour.GetPlayer();
    tour.Enter(ProvingGround::kSceneName);
    PlayerVehicles::ApplyGearChoice("Manual");

    auto& step = SceneObject::Create("Lesson").AddComponent<Vrell::LevelArchitecture::MissionSystem::MissionStep>();
    ShowHintDuring(step.Owner(), "gear-stick");
    step.StartStep();
    player.Wait(1.4f);
    tour.Shoot("gears-hint");

    player.Drag(PlaceOf("GEAR STICK"), PlaceOf("Gear 2"));
    player.HoldKey(Key::Up, 2);
    tour.Shoot("gears-second");
    player.HoldKey(Key::Down, 2);
    player.Drag(PlaceOf("GEAR STICK"), PlaceOf("Gear R"));
    player.Wait(0.5f);
    tour.Shoot("gears-reverse");
}

const TourLeg manualGears("gears", ManualGears);

}  // namespace
}  // namespace Playtest
