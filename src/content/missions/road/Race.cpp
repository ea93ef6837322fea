/*
 * Runs a race against three computer-driven trucks as one step of a mission. ReadRace works out
 * the route while the level is read; its lambda later builds the course, the rivals, the board and
 * the checkpoints. Marshal ties them together: the start of the checkpoint step lines everyone up,
 * the board's go signal frees the player, and the end of the step shows the result and then clears
 * the race away. Each Rival sets the speed of its own SplineFollower, which carries it along the
 * shared course.
 */
#include "content/missions/road/Race.h"

#include "content/missions/Kinds.h"
#include "content/missions/steps/DrivingSteps.h"
#include "content/props/CourseProps.h"
#include "content/screens/hud/RaceBoard.h"
#include "content/trucks/TruckCatalogue.h"
#include "content/trucks/VehicleEffects.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/steps/addons/MomentAddons.h"
#include "game/vehicles/StopPlayer.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

constexpr float kRunOff = 36;  // Metres of spline past the line.
constexpr float kGateWidth = 2 * Road::kHalfWidth + 3;
constexpr float kResultSeconds = 4;

/// They keep out of the player's lane, and the slowest starts behind the fastest.
struct Entrant {
    const char* name;
    int design;
    float aside;  ///< Metres to the right of the player's lane.
    float grid;   ///< Metres past the start.
    // Share of the step's speed: at 60 km/h, a pace of 0.86 gives a top speed of 51.6 km/h.
    float pace;
};
constexpr std::array<Entrant, 3> kEntrants{
    {{"Marta", 9, -8, 15, 1}, {"Big Joe", 5, -4.4f, 9, 0.93f}, {"Ravi", 3, -8, 4, 0.86f}}};

/// Drives a follower like a truck: it gathers speed, and slows for bends, for the end and for the player.
class Rival : public Component {
public:
    float topSpeed = 0;  ///< Metres per second.
    std::vector<WheelModel> wheels;

protected:
    // Does nothing while the follower is disabled, as it is on the grid. After that it moves the
    // speed towards the wanted one and turns the wheels by the distance covered: 0.2 m on a radius
    // of 0.5 m is 0.4 radians, or about 23 degrees.
    void OnFrame() override {
        auto& follower = Require<SplineFollower>();
        if (!follower.IsEnabled()) return;
        const float wanted = IsBlocked() ? 0 : SafeSpeed(follower);
        float& speed = follower.followSpeed;
        speed = MoveTowards(speed, wanted, (wanted > speed ? kPull : kHardBraking) * Time::Delta());
        for (const WheelModel& each : wheels) {
            const Quat turn = AngleAxis(glm::degrees(speed * Time::Delta() / each.radius), kRight);
            each.wheel->SetLocalRotation(glm::normalize(each.wheel->LocalRotation() * turn));
        }
    }

private:
    // Metres per second squared.
    static constexpr float kPull = 2.2f;
    // SafeSpeed plans with this gentle rate, while OnFrame may slow down at kHardBraking. The
    // truck can therefore keep to the falling limit, and has braking in reserve for the player.
    static constexpr float kBraking = 2.4f;
    static constexpr float kHardBraking = 9;
    static constexpr float kCornering = 2.1f;

    // Returns the highest speed from which the truck can still slow in time, using v² = 2 ·
    // braking · distance. With 30 m left to the end of the clip range, that is the root of 2 · 2.4
    // · 30, or 12 m/s.
    float SafeSpeed(const SplineFollower& follower) const {
        constexpr float kStep = 8;
        const Spline& course = *follower.spline;
        const auto toEnd = static_cast<float>(follower.ClipTo() - follower.Percent()) * course.Length();
        float speed = std::min(topSpeed, std::sqrt(2 * kBraking * toEnd));
        const auto heading = [&](float ahead) {
            return course.Evaluate(follower.Percent() + ahead / course.Length()).forward;
        };
        // Looks at ten pieces of 8 m, so bends count from 80 m ahead.
        for (int look = 0; look < 10; ++look) {
            const float ahead = static_cast<float>(look) * kStep;
            const float curvature = glm::radians(Angle(heading(ahead), heading(ahead + kStep))) / kStep;
            // A bend with a radius of 40 m has a curvature of 0.025 and allows about 9.2 m/s. When
            // it is 40 m ahead, the braking room raises that to about 16.6. The floor of 1e-4
            // avoids a division by zero on straights, where the limit is then far above any top
            // speed here.
            speed = std::min(speed, std::sqrt(kCornering / std::max(curvature, 1e-4f) + 2 * kBraking * ahead));
        }
        return speed;
    }

    /// Nothing can push it, so it must not run into the player.
    bool IsBlocked() const {
        const CarController* player = PlayerVehicles::Active();
        if (!player) return false;
        const float speed = Require<SplineFollower>().followSpeed;
        // Only the speed at which the gap shrinks counts. A player who pulls away gives 0, not a
        // negative value whose square would lengthen the distance.
        const float closing = std::max(speed - glm::dot(player->Body().Velocity(), GetTransform().Forward()), 0.0f);
        const Vec3 place = GetTransform().PointToLocal(player->GetTransform().Position());
        // Blocked means ahead and less than 3 m to the side. The reach is 10 m plus twice the
        // stopping distance: closing at 15 m/s gives 10 + 25 = 35 m.
        return std::abs(place.x) < 3 && place.z > 0 && place.z < 10 + closing * closing / kHardBraking;
    }
};

SceneObject& AddRival(SceneObject& parent, Spline& course, const Entrant& entrant, float speed) {
    SceneObject& root = parent.AddChild(entrant.name);
    const TruckModel model = BuildTruck(root, TruckCatalogue::Get()->designs.at(entrant.design));
    model.lamps.head->SetActive(true);
    model.lamps.tail->SetActive(true);
    Effects::GroundShade(root, model.bounds);
    root.AddComponent<RigidBody>().isKinematic = true;
    auto& solid = root.AddComponent<BoxCollider>();
    solid.center = model.bounds.centre;
    solid.size = model.bounds.size;

    auto& rival = root.AddComponent<Rival>();
    rival.topSpeed = speed * entrant.pace;
    rival.wheels = model.wheels;
    auto& follower = root.AddComponent<SplineFollower>();
    follower.SetEnabled(false);
    follower.spline = course;
    follower.followSpeed = 0;
    follower.motion.offset.x = entrant.aside;
    // They pull up in the order of the grid.
    follower.SetClipRange(0, 1 - (kEntrants[0].grid - entrant.grid) / course.Length());
    // The spline counts in fractions, so metres are divided by its length. With the clip range
    // above, the first entrant stops at the very end, the second 6 m before it and the third 11 m.
    follower.SetPercent(entrant.grid / course.Length());
    return root;
}

/// Takes a race from the grid to the result.
class Marshal : public Component {
public:
    Ref<RaceBoard> board;
    Ref<Spline> course;
    Ref<Transform> grid;
    std::vector<Ref<SceneObject>> rivals;

    // Without an active truck nothing starts, not even the board. Otherwise the truck is held on
    // the grid before the board starts the level, and stays held until onGo calls NonKinematic.
    void LineUp() const {
        const CarController* truck = PlayerVehicles::Active();
        if (!truck) return;
        // Reuses a projector that the truck already has, so a second race only points it at the
        // new course.
        truck->Owner().GetOrAddComponent<SplineProjector>().spline = course;
        StopPlayer::instance->StopPlayerStayKinematic(*grid);
        board->StartLevel(rivals);
    }

    void Finish() {
        board->ShowResult();
        // The rivals stay active until ClearAway, but from here on the player can no longer hit
        // them.
        for (const auto& rival : rivals) rival->Require<BoxCollider>().SetEnabled(false);
        CallLater("ClearAway", &Marshal::ClearAway, kResultSeconds);
    }

private:
    void ClearAway() {
        board->EndLevel();
        // The owner is the root of the race, so this also hides the rivals beneath it.
        Owner().SetActive(false);
    }
};

Spot RoadMiddle(const Spot& lane) {
    return lane.Moved(-Road::kLaneOffset, 0);
}

// Takes the line by value because it lengthens it. The caller places its gates on the shorter
// original, so the rivals can cross the last gate and pull up beyond it.
Marshal& AddMarshal(Mission& mission, Points line, const Spot& start, float speed) {
    SceneObject& root = mission.scenery.AddChild("Race");
    auto& marshal = root.AddComponent<Marshal>();
    marshal.grid = root.AddChild("Grid", start.position, start.Rotation()).GetTransform();
    line.push_back(SpotsOf(line).back().Moved(0, kRunOff).position);
    marshal.course = root.AddComponent<Spline>();
    marshal.course->path = SplinePath(Resampled(line, 6));
    for (const Entrant& entrant : kEntrants)
        marshal.rivals.emplace_back(AddRival(root, *marshal.course, entrant, speed));
    // One place more than there are rivals, for the player.
    marshal.board = BuildRaceBoard(root, static_cast<int>(kEntrants.size()) + 1);
    marshal.board->onGo.Wire([] { StopPlayer::instance->NonKinematic(); });

    // The race is there only from the drive to its start until the result, or the end of the mission.
    mission.director.Owner().AddComponent<Addons::ObjectStateMissionAddon>([&](auto& addon) {
        addon.targets = {root};
        addon.activeOnStart = false;
    });
    // AddCheckpoints has not run yet, so the last step is still the drive to the start. Calling
    // this after it would show the race only when the race step itself begins.
    mission.LastStep().onStepStart.Wire(&root, [&root] { root.SetActive(true); });
    return marshal;
}

}  // namespace

void ReadRace(const Json& step, LevelPlan& plan) {
    constexpr float kWinningMargin = 1.25f;  // How much faster the autopilot drives than the best of them.
    if (plan.yard || plan.trip.empty()) step.Fail("needs a drive before it that ends at a junction");
    const float speed = NumberIn(step, "speed", 60, 20, 80) / kKmhPerMetrePerSecond;
    // Read before TripThrough is given the plan, so that it is the place where the preceding drive
    // ends.
    const Spot start = plan.rig.Origin();
    const Route route = TripThrough(step["race"], speed * kWinningMargin, plan);
    // The same test as above, repeated because it now concerns the end of the race's own trip.
    if (plan.yard) step["race"].Fail("must end at a junction");

    plan.Add([route, start, speed](Mission& mission) {
        const Points line = route.Line();
        Marshal& marshal = AddMarshal(mission, line, start, speed);
        std::vector<Footprint> gates;
        // The waypoints lie in the lane. Each gate is moved to the middle of the road, so that it
        // spans both directions.
        for (const Spot& spot : Waypoints(line, 5, 110)) gates.push_back({RoadMiddle(spot), {kGateWidth, 1}});
        Props::Arch(mission.scenery, gates.back().centre, kGateWidth);
        auto& race = AddCheckpoints(mission, route, gates);
        race.onStepStart.Wire(&marshal, &Marshal::LineUp);
        race.onStepComplete.Wire(&marshal, &Marshal::Finish);
    });
}

}  // namespace Vrell::Content
