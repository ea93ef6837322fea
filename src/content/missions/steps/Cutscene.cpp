/*
 * Builds an eleven-second briefing on one timeline: two camera shots, a ribbon that draws the
 * coming way, and two captions. The step is added at its place among the others, but filled only
 * in the Ending phase, because WayAfter gathers the way from the steps that follow it. The cameras
 * and the ribbon then work from those same points. All of the shots, ribbon and captions hang
 * under one "Set" object, and kTurn divides both halves of the show. The truck cannot be
 * controlled from the step's start to its end.
 */
#include "content/missions/steps/Cutscene.h"

#include "content/missions/Guidance.h"
#include "content/missions/steps/DrivingSteps.h"
#include "content/screens/Interface.h"
#include "content/theme/Kit.h"
#include "engine/cameras/CameraTrack.h"
#include "engine/motion/TimelineTracks.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/steps/interactions/PlayCutsceneStep.h"
#include "game/world/timeline/CustomTracks.h"
#include "game/world/timeline/TimelineStateActivator.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell::Content {
namespace {

// Seconds.
constexpr float kTurn = 4.5f;  // From the truck to the way.
// The first part lasts 4.5 seconds and the second the remaining 6.5. The clips below are worked
// out from these two values.
constexpr float kEnd = 11;
constexpr float kWayShown = 380;  // Metres.

/// The start of what the steps after this one drive, from the truck on.
Points WayAfter(const MissionStep& cutscene, const Spot& truck) {
    Points way{truck.position};
    const auto& steps = cutscene.GetTransform().Parent()->Children();
    // Steps are siblings in playing order. The walk begins at the cutscene itself, which adds
    // nothing unless it has a route.
    for (auto step = steps.begin() + cutscene.GetTransform().SiblingIndex(); step != steps.end(); ++step) {
        const auto* driven = (*step)->Owner().GetComponent<StepRoute>();
        for (const Vec3& point : driven ? driven->route.Line() : Points()) {
            // Leaves out points within 5 of the last one kept, such as where one route begins at
            // the end of another. The length is tested before adding, so the way may overshoot: at
            // 379 a point 20 further on still goes in.
            if (glm::distance(point, way.back()) > 5 && LengthOf(way) < kWayShown) way.push_back(point);
        }
    }
    // The shots need a direction and the ribbon a length, so a lone truck position gets a second
    // point 5 in front of it.
    if (way.size() < 2) way.push_back(truck.ToWorld(kForward * 5.0f));
    return way;
}

/// Adds tracks to a player's timeline, each bound to its object.
struct Tracks {
    TimelinePlayer& player;

    template <class Track>
    Track& For(Component& target) const {
        return Bound<Track>(target.Name(), &target);
    }
    template <class Track>
    Track& Bound(const std::string& name, Object* target) const {
        // The player must have its timeline by now, as it is used here unchecked. ReadCutscene
        // sets it before making any Tracks.
        auto& track = player.GetTimeline()->AddTrack<Track>(name);
        player.SetBinding(track, target);
        return track;
    }
};

void AddShots(const Tracks& tracks, SceneObject& set, const Spot& truck, float reach, const Points& way) {
    const auto shot = [&](const ClipTiming& timing, const PoseFunction& pose) -> VirtualCamera& {
        // Every shot has a camera and a track of its own, so two can move at the same time while
        // one blends into the other.
        auto& camera = set.AddChild("Shot").AddComponent<VirtualCamera>();
        tracks.Bound<AnimationTrack>("Dolly", &camera.GetTransform()).AddClip(timing, pose);
        return camera;
    };
    // Runs from 0 to 5.5, and the second from 4 to 11, so they overlap for 1.5 seconds around
    // kTurn.
    const ClipTiming first{0, kTurn + 1};
    VirtualCamera& close = shot(first, [truck, reach](Transform& camera, float t) {
        // Swings around the truck from -25 to -80 degrees while backing off. With a reach of 5 the
        // distance grows from 10 to 15, and the point looked at slides back by 5 along the rig.
        camera.SetPosition(truck.Moved(0, 0, Lerp(-25.0f, -80.0f, t)).ToWorld({0, 1.6f + 2 * t, 10 + reach * t}));
        camera.LookAt(truck.ToWorld({0, 2, -reach * t}));
    });
    const ClipTiming second{kTurn - 0.5f, kEnd - kTurn + 0.5f, 0, 1};
    // At 70 percent of the way. Even the shortest way, 5 long, puts this 3.5 from the truck, which
    // gives the direction below something to work with.
    const Vec3 ahead = SpotAlong(way, LengthOf(way) * 0.7f).position;
    VirtualCamera& high = shot(second, [truck, ahead](Transform& camera, float t) {
        // Reaches 1 at nine tenths of the clip, so the camera rests at the end. It has then gone
        // from 16 to 40 behind the truck, and from 18 to 80 up.
        const float eased = glm::smoothstep(0.0f, 0.9f, t);
        camera.SetPosition(truck.position - Normalized(Flat(ahead - truck.position)) * (16 + 24 * eased) +
                           kUp * (18 + 62 * eased));
        // Squaring makes the gaze lag behind the climb: halfway it has turned 15 percent towards
        // the point ahead, and at the end 60 percent.
        camera.LookAt(Lerp(truck.position, ahead, eased * eased * 0.6f));
    });
    // The step binds this one.
    tracks.Bound<CameraTrack>("Shots", nullptr).AddClip(first, {close}).AddClip(second, {high});
}

void AddRibbon(const Tracks& tracks, SceneObject& set, const Points& way) {
    SceneObject& ribbon = set.AddChild("Way", kUp * 1.5f);
    ribbon.layer = kGuideLayer;
    auto& line = ribbon.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 3;
    line.startColor = line.endColor = kGuideColor;
    auto& drawn = ribbon.AddComponent<SplineUser>();
    drawn.spline = ribbon.AddComponent<Spline>();
    drawn.spline->path = SplinePath(way);
    // Lays the line anew whenever the range changes, with 121 points spread from the start to the
    // range's end. At 0.5, point 60 lies at 0.25 and the last at 0.5. At 0 the line is left empty.
    drawn.clipRangeChanged.Wire(&line, [&line, &drawn] {
        constexpr int kPoints = 120;
        line.positions.clear();
        for (int i = 0; i <= kPoints && drawn.ClipTo() > 0; ++i)
            line.positions.push_back(drawn.spline->Evaluate(drawn.ClipTo() * i / kPoints).position);
    });
    auto& range = ribbon.AddComponent<SplineClipRangeAnimator>();
    // Starts at nothing, so the ribbon stays hidden until its clip begins.
    range.clipTo = 0;
    // Six seconds. The clip starts at 5 and so ends together with the briefing at 11.
    const float seconds = kEnd - kTurn - 0.5f;
    tracks.For<Vrell::Timeline::SplineClipRangeTrack>(range).AddClip({kTurn + 0.5f, seconds, seconds - 1.5f}, {0, 1});
}

/// In the overlay's lower bar.
void AddCaptions(const Tracks& tracks, SceneObject& set, const std::vector<std::string>& captions) {
    auto& canvas = set.AddChild("Captions").AddComponent<Canvas>();
    canvas.sortingOrder = SortingOrder::kAboveViews;
    auto icon = SpriteImage(canvas, Sprites::Icon("truck"), 56).Tint(Theme::kAccent).At(Align::BottomLeft, {48, 32});
    tracks.For<SpriteSwitcherTrack>(*icon)
        .AddClip({0, kTurn}, {Sprites::Icon("truck")})
        .AddClip({kTurn, kEnd - kTurn}, {Sprites::Icon("map_marker_path")});
    for (const bool isFirst : {true, false}) {
        auto text = Body(canvas, isFirst ? captions.front() : captions.back()).FontSize(34).Aligned(Align::Left);
        // Both captions share one place and start disabled. Their tracks enable one up to kTurn
        // and the other from there, so they do not lie over each other.
        text.Size(1480, 120).At(Align::BottomLeft, {128, 0})->SetEnabled(false);
        tracks.For<Vrell::Timeline::ComponentEnableTrack>(*text).AddClip(isFirst ? ClipTiming{0, kTurn}
                                                                                 : ClipTiming{kTurn, kEnd - kTurn});
    }
}

void SetControl(bool allowed) {
    // Looked up at the moment of the call, and skipped when no vehicle is active.
    if (CarController* truck = PlayerVehicles::Active()) truck->canControl = allowed;
}

}  // namespace

void ReadCutscene(const Json& entry, LevelPlan& plan) {
    const auto captions = entry["cutscene"].As<std::vector<std::string>>();
    // AddCaptions takes the first and the last, so a third would be lost unseen and a single one
    // shown twice.
    if (captions.size() != 2) entry["cutscene"].Fail("expected two captions: on the job, and on the way");
    YardAt(entry, plan);  // The camera needs the room.

    // The way ahead is known only once all steps have been built.
    const auto added = std::make_shared<Ref<PlayCutsceneStep>>();
    // The step has to be added in turn to keep its place in the order. The shared pointer carries
    // it over to the Ending lambda, which must run after this one.
    plan.Add([added](Mission& mission) { *added = mission.AddStep<PlayCutsceneStep>("Cutscene"); });
    // The rig is copied as it stands at this point of the level, since it may stand elsewhere once
    // later entries have been read.
    plan.Add(LevelPlan::Phase::Ending, [added, captions, rig = plan.rig](Mission& /*mission*/) {
        PlayCutsceneStep& step = **added;
        auto& player = step.Owner().AddComponent<TimelinePlayer>();
        // Otherwise the briefing could start with the scene and not with its step.
        player.playOnAwake = false;
        player.SetTimeline(std::make_shared<Engine::Timeline>());
        SceneObject& set = step.Owner().AddChild("Set");
        step.Owner().AddComponent<TimelineStateActivator>().targetObject = set;

        const Points way = WayAfter(step, rig.Origin());
        AddShots({player}, set, rig.Origin(), rig.trailer ? 5 : 1, way);
        AddRibbon({player}, set, way);
        AddCaptions({player}, set, captions);
        step.onStepStart.Wire([] { SetControl(false); });
        step.OnStepEndedEvent.Wire([] { SetControl(true); });
    });
}

}  // namespace Vrell::Content
