#include "tools/playtest/driver/autopilot/MachineScripts.h"

#include "content/machines/Forklift.h"
#include "content/machines/TowerCrane.h"
#include "content/missions/steps/LiftingSteps.h"
#include "game/hud/machines/InteractiveAnimHUDView.h"
#include "game/hud/machines/MachineHUDViews.h"

using namespace Engine;
using namespace Vrell::Content;
using namespace Vrell::UI::GamePlay::HUD;

namespace Playtest {
namespace {

constexpr int kLift = 0;  // The slot of forks and winch, where positive is down.

Vec2 PlaceOf(const RectTransform& point) {
    return point.ScreenBounds().Centre();
}

/// A finger for each of the machine panel's sliders.
class Fingers {
public:
    explicit Fingers(Player& hands) : player(hands) {}

    /// Drags the slider to the end with that sign, or lets go of it for 0.
    void Push(int slot, int sign) {
        if (pushed.at(slot) == sign) return;
        if (std::exchange(pushed.at(slot), sign) != 0) player.Release(slot);
        const auto* panel = FindFirst<InteractiveVehicleHUDView>();
        if (sign == 0) return;
        if (!panel) throw Blocked("the machine has no panel");
        const Ref<BidirectionalJoystickSlider> lever = panel->controlSliders.at(slot);
        player.Press(Hands::PointOn(*lever), slot);
        if (lever) player.Move(PlaceOf(sign > 0 ? *lever->tutorialMax : *lever->tutorialMin), slot);
    }
    /// Pushes for as long as there is more than `slack` to go.
    void Close(int slot, float toGo, float slack) { Push(slot, std::abs(toGo) < slack ? 0 : toGo > 0 ? 1 : -1); }
    void LetGo() {
        for (int slot = 0; HasIndex(pushed, slot); ++slot) Push(slot, 0);
    }

private:
    Player& player;
    std::array<int, 3> pushed{};
};

/// Metres from the claw to its goal, along the ways in which the sliders 1 and 2 move it.
Vec2 WayToGoal(const Hoist& crane) {
    const Vec3 claw = crane.GetTransform().PointToLocal(crane.claw->GetTransform().Position());
    const Vec3 goal = crane.GetTransform().PointToLocal(crane.GoalPoint());
    if (!dynamic_cast<const TowerCrane*>(&crane)) return {goal.x - claw.x, goal.z - claw.z};
    const float radius = glm::length(Flat(goal));
    return {glm::radians(DeltaAngle(YawOf(claw), YawOf(goal))) * radius, radius - glm::length(Flat(claw))};
}

/// Up, across and down: once to the load and once with it.
void WorkCrane(Autopilot& pilot, const Hoist& crane) {
    const float travelHeight = dynamic_cast<const TowerCrane*>(&crane) ? 6 : 10.6f;
    Fingers fingers(pilot.player);
    pilot.DriveUntil(
        "the crane to move its load",
        [&] {
            const Vec2 way = WayToGoal(crane);
            const float height = crane.claw->GetTransform().Position().y - crane.GetTransform().Position().y;
            const bool isThere = glm::length(way) < 0.9f;
            const bool mayTravel = isThere || height > travelHeight;
            fingers.Push(kLift, isThere ? 1 : mayTravel ? 0 : -1);
            fingers.Close(1, mayTravel ? way.x : 0, 0.4f);
            fingers.Close(2, mayTravel ? way.y : 0, 0.4f);
            return false;
        },
        120);
    fingers.LetGo();
}

void DriveForklift(Autopilot& pilot, const Points& corners, bool reverse) {
    RouteLeg leg{.reverse = reverse};
    for (const Vec3& point : Resampled(Filleted(corners, 3.5f), 0.5f)) leg.points.push_back({point, 3});
    pilot.driver.Append({{leg}});
}

void MoveForks(Autopilot& pilot, const Forklift& forklift, float height) {
    Fingers fingers(pilot.player);
    const auto above = [&] { return forklift.claw->GetTransform().Position().y - height; };
    const int sign = above() > 0 ? 1 : -1;
    const auto isDone = [&, carried = forklift.IsCarrying()] {
        return above() * static_cast<float>(sign) < 0.06f || forklift.IsCarrying() != carried;
    };
    if (!isDone()) fingers.Push(kLift, sign);
    pilot.DriveUntil("the forks", isDone, 10);
    fingers.LetGo();
}

/// Backs out into the aisle unless it stands there, and turns in to the goal with the forks that far above it.
void Approach(Autopilot& pilot, const Forklift& forklift, float clearance) {
    constexpr float kAisle = 8.5f;       // From the goals on either side.
    constexpr float kAxleToLoad = 2.2f;  // A little short, since the load is taken before it is reached.
    const Transform& pose = forklift.GetTransform();
    const auto axle = [&] { return pose.PointToWorld(forklift.car->PivotPoint()); };
    const Spot goal{Flat(forklift.GoalPoint()) + kUp * axle().y, YawOf(forklift.Goal()->Forward())};
    const float height = forklift.GoalPoint().y + clearance;
    const auto drive = [&, carried = forklift.IsCarrying()](const Points& corners, bool reverse) {
        DriveForklift(pilot, corners, reverse);
        pilot.DriveUntil("the forklift", [&] { return pilot.driver.HasArrived() || forklift.IsCarrying() != carried; });
        pilot.driver.Clear();
    };

    if (std::abs(glm::dot(pose.Forward(), goal.Forward())) > 0.7f) {
        const float aside = goal.ToLocal(axle()).x;
        drive(
            {axle(), goal.ToWorld({aside, 0, -kAisle}), goal.ToWorld({aside + std::copysign(5.0f, aside), 0, -kAisle})},
            true);
    }
    MoveForks(pilot, forklift, height);
    drive({axle(), goal.ToWorld({0, 0, -kAisle}), goal.ToWorld({0, 0, -kAxleToLoad})}, false);
}

void WorkForklift(Autopilot& pilot, const Forklift& forklift) {
    constexpr float kClearance = 0.45f;
    Approach(pilot, forklift, 0);
    if (!forklift.IsCarrying()) throw Blocked("the forks missed their load");
    MoveForks(pilot, forklift, forklift.claw->GetTransform().Position().y + kClearance);
    const float rest = forklift.GoalPoint().y;
    Approach(pilot, forklift, kClearance);
    MoveForks(pilot, forklift, rest);
}

/// A person reads the objective and the hint first.
void TakeItIn(Autopilot& pilot) {
    pilot.DriveUntil("a moment", [until = Time::Now() + 1.5f] { return Time::Now() > until; });
}

void WaitOut(Autopilot& pilot, std::string_view what) {
    pilot.DriveUntil(what, [] { return false; });
}

}  // namespace

void CarryLoad(Autopilot& pilot, Autopilot::Step& step) {
    pilot.driver.Clear();
    pilot.player.WaitFor("AXIS 0");
    const Lifter& lifter = *dynamic_cast<CarryStep&>(step).lifter;
    if (const auto* crane = dynamic_cast<const Hoist*>(&lifter)) return WorkCrane(pilot, *crane);
    WorkForklift(pilot, dynamic_cast<const Forklift&>(lifter));
}

void FollowLesson(Autopilot& pilot, Autopilot::Step& step) {
    const int slot = dynamic_cast<LessonStep&>(step).slot;
    pilot.driver.Clear();
    TakeItIn(pilot);
    Fingers fingers(pilot.player);
    fingers.Push(slot, slot == kLift ? -1 : 1);
    WaitOut(pilot, "the lesson to end");
    fingers.LetGo();
}

void WorkInteraction(Autopilot& pilot, Autopilot::Step& /*step*/) {
    pilot.driver.Clear();
    TakeItIn(pilot);
    const auto* panel = FindFirst<InteractiveAnimHUDView>();
    if (!panel) throw Blocked("the interaction has no panel");
    if (panel->holdButton->IsLive()) {
        pilot.player.Press(Hands::PointOn(*panel->holdButton));
    } else {
        pilot.player.Press(PlaceOf(*panel->horizontalSlider->tutorialStart));
        pilot.player.Move(PlaceOf(*panel->horizontalSlider->tutorialEnd));
    }
    WaitOut(pilot, "the interaction to end");
    pilot.player.Release();
}

/// The route goes on a little beyond the coupling.
void BackUnderTrailer(Autopilot& pilot, Autopilot::Step& /*step*/) {
    pilot.DriveUntil(
        "the coupling", [] { return false; }, 180);
    pilot.driver.Clear();
}

void SkipCutscene(Autopilot& pilot, Autopilot::Step& step) {
    if (pilot.watchesCutscenes) return;
    pilot.DriveUntil("the skip button", [] { return Player::Reachable("SKIP") != nullptr; });
    if (!step.IsComplete()) pilot.player.Click("SKIP");
}

}  // namespace Playtest
