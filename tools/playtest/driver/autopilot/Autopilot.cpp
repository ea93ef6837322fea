/*
 * Plays a level by looking up the mission's current step each round, taking up a new one with its
 * route and script, and otherwise driving frame by frame. Events of the game set the outcome and
 * stop the clock, while WatchProgress throws Blocked when neither steps nor ground are gained.
 * Scripts run inside TakeUp and call back into Frame and DriveUntil, so one round of PlayUntil can
 * span many frames.
 */
#include "tools/playtest/driver/autopilot/Autopilot.h"

#include <fmt/format.h>

#include "engine/vehicle/PlayerVehicles.h"
#include "game/hud/driving/StuntsVehicleHUDView.h"
#include "game/mission/MissionLevelController.h"
#include "game/mission/StepGroups.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/vehicles/NosController.h"
#include "tools/playtest/driver/autopilot/StepScripts.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture::MissionSystem;
using Vrell::UI::GameEventSystem;

namespace Playtest {
namespace {

/// Seconds without a new step or another metre of new ground after which it gives up.
constexpr float kPatience = 45;

// Goes down through nested groups to the first step not yet complete. A group with no such step
// stands for itself, and a null step comes back as null.
MissionStep* FirstUnfinishedIn(MissionStep* step) {
    if (!dynamic_cast<Steps::StepGroup*>(step)) return step;
    for (const Transform* child : step->GetTransform().Children()) {
        auto* inner = child->Owner().GetComponent<MissionStep>();
        if (inner && !inner->IsComplete()) return FirstUnfinishedIn(inner);
    }
    return step;
}

/// The first drive with a new profile begins by asking how the player drives.
void AnswerQuestion(Player& player) {
    // Time can stand still for other reasons, so without this button there is nothing to answer.
    if (!Player::Reachable("TOUCH")) return;
    player.Click("TOUCH");
    player.Click("APPLY");
}

Selectable* ReadyBoostButton() {
    const NosController* boost = NosController::Instance();
    if (!boost || boost->IsNosing() || boost->NosFuel() < 0.6f) return nullptr;
    const auto* panel = FindFirst<UI::GamePlay::HUD::StuntsVehicleHUDView>();
    return panel ? panel->nosButton.Get() : nullptr;
}

}  // namespace

void ChooseLevel(ModeType mode, int level, int vehicle) {
    SaveManager::Data().currentActiveModeId = static_cast<int>(mode);
    SaveManager::Data().selectedVehicleIndex = vehicle;
    SaveManager::GetModeData(mode).selectedLevel = level;
    SaveManager::Save();
}

Autopilot::Autopilot(Player& hands) : player(hands), began(Time::Now()), lastProgressAt(Time::RealNow()) {
    // Completing the level only stops the clock. The outcome waits for the mission's own event, so
    // play goes on in between without adding to Seconds.
    GameEventSystem::OnLevelCompleted.Subscribe(&listener, [this] { ended = Time::Now(); });
    GameEventSystem::OnMissionCompleted.Subscribe(&listener, [this] { outcome = Outcome::Cleared; });
    GameEventSystem::OnMissionFailed.Subscribe(&listener, [this] { outcome = Outcome::Failed; });
}

Autopilot::Outcome Autopilot::PlayUntil(const std::function<bool()>& condition) {
    try {
        while (outcome == Outcome::Playing && !condition()) {
            if (Step* step = CurrentStep(); step && step != current) {
                TakeUp(*step);
                // A script may have played many frames, so the outcome and the condition are
                // checked again before the next one.
                continue;
            }
            Frame();
            WatchProgress();
        }
    } catch (const Blocked& blocked) {
        trouble = blocked.what();
        // An outcome that arrived before the trouble is kept: a script blocked because the level
        // was already over does not count as stuck.
        if (outcome == Outcome::Playing) outcome = Outcome::Stuck;
    }
    joystick.Lift();
    return outcome;
}

Autopilot::Step* Autopilot::CurrentStep() {
    MissionLevelController* controller = MissionLevelController::Instance();
    const MissionDirector* mission = controller ? controller->ActiveMission() : nullptr;
    return mission ? FirstUnfinishedIn(mission->GetCurrentStep()) : nullptr;
}

float Autopilot::Seconds() const {
    return ended.value_or(Time::Now()) - began;
}

void Autopilot::Frame() {
    if (onFrame) onFrame();
    if (Time::Scale() == 0) AnswerQuestion(player);
    VehicleInput wanted;
    if (CarController* car = PlayerVehicles::Active()) {
        const VehicleInput touched = car->input;
        driver.Work(*car, manners.SpeedLimit(*car));
        // The driver writes its commands into the truck's input. By touch they are taken out and
        // the former input is put back, so that the truck is steered through the joystick alone.
        if (byTouch) wanted = std::exchange(car->input, touched);
    }
    // One action at a time, the belt before the boost. A click passes two frames itself, down and
    // up, so it returns without running another.
    if (const Selectable* belt = manners.WantsBelt() ? Player::Reachable("SEAT BELT") : nullptr)
        return player.Click(*belt);
    if (const Selectable* boost = driver.CanBoost() ? ReadyBoostButton() : nullptr) return player.Click(*boost);
    if (byTouch) return joystick.Work(wanted);
    player.Frames();
}

void Autopilot::DriveUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
    const float limit = Time::RealNow() + limitSeconds;
    // Also ends when the mission moves to another step, so the caller cannot take a return to mean
    // that the condition holds. WatchProgress does not run here; the limit alone ends a vain wait.
    while (CurrentStep() == current && !condition()) {
        if (Time::RealNow() > limit) throw Blocked(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        Frame();
    }
}

void Autopilot::TakeUp(Step& step) {
    // Set before the script runs, because DriveUntil compares the mission's step with it and would
    // return at once otherwise.
    current = step;
    manners.LookAround();
    // The route comes before the script, whose frames already drive along it.
    if (const auto* way = step.GetComponent<Content::StepRoute>()) driver.Append(way->route);
    if (const StepScript script = ScriptFor(step)) script(*this, step);
    // Starts the patience afresh after the script, so that its own time does not count as standing
    // still.
    lastProgressAt = Time::RealNow();
}

void Autopilot::WatchProgress() {
    // Moves the mark only after more than a metre: from 100, 100.8 changes nothing and 101.2
    // counts. Slow creeping therefore still adds up to progress.
    if (driver.Covered() > lastCovered + 1) {
        lastCovered = driver.Covered();
        lastProgressAt = Time::RealNow();
    }
    // Some ground must be covered first, so that a driver yet to set off does not pass for one
    // that has arrived.
    if (driver.HasArrived() && lastCovered > 0 && Selection::ActiveMode() == ModeType::FreeRoam)
        outcome = Outcome::Roamed;
    if (Time::RealNow() - lastProgressAt < kPatience) return;

    const CarController* car = PlayerVehicles::Active();
    const Vec3 at = car ? car->GetTransform().Position() : Vec3();
    // PlayUntil catches this and keeps the text as the trouble to report.
    throw Blocked(fmt::format("no progress in the step '{}', at ({:.0f}, {:.0f}, {:.0f}) with {:.0f} m to go",
                              current ? current->Name() : "", at.x, at.y, at.z, driver.Remaining()));
}

}  // namespace Playtest
