/*
 * Builds two animated machines: a platform that tips what stands on it towards a pit, and a silo
 * whose chute swings out to pour. The platform's pose is a function of one time value that sets
 * all its moving parts, while the silo runs a timeline of clips bound to its parts. Both go out
 * and return to rest through `ThereAndBack`, and both switch a stream from `AddStream` on and off
 * as they move. The caller gets the controller or player that runs the motion.
 */
#include "content/machines/BulkPlant.h"

#include "content/machines/Steelwork.h"
#include "content/props/Materials.h"
#include "engine/motion/TimelineTracks.h"
#include "engine/render/effects/ParticleSystem.h"

using namespace Engine;
using namespace Vrell::Content::Steelwork;

namespace Vrell::Content {
namespace {

constexpr Color kGreen = Color::Hex(0x2F8A5B);
constexpr float kPlatformSide = 2.1f;
constexpr float kSteepest = 26;
constexpr float kChuteHeight = 6.4f;

/// From 0 up to 1 over one stretch of time, and down again over a later one.
float ThereAndBack(float time, const Vec2& there, const Vec2& back) {
    // With (0, 0.45) and (0.65, 0.98) this is 0.5 at 0.225, 1 from 0.45 to 0.65 and 0 again from
    // 0.98. The way back must not begin before the way there ends, or the value falls short of 1.
    return glm::smoothstep(there.x, there.y, time) - glm::smoothstep(back.x, back.y, time);
}

/// A stream that runs while it is active, which at first it is not.
SceneObject& AddStream(SceneObject& parent, const Vec3& position, float width, float fall, const Color& goods) {
    SceneObject& stream = parent.AddChild("Stream", position, Euler(90, 0, 0));
    // About the time of a free fall from rest at 10 m/s²: 1.5 m takes 0.55 s. Particles thus end
    // near the place where the goods land.
    const float seconds = std::sqrt(fall / 5);
    ParticleSystem::Add(stream, {.rate = 260 * width + 120,
                                 .box = {width, 0.35f, 0},
                                 .spread = 12,
                                 .lifetime = {seconds * 0.8f, seconds},
                                 .acceleration = {0, -9, 0},
                                 .size = {0.1f, 0.2f},
                                 .spin = 300,
                                 .endColor = kWhite,
                                 .palette = {goods, goods.Shaded(0.8f), goods.Shaded(0.62f)},
                                 .look = ParticleSettings::Look::Square,
                                 .lit = true});
    ParticleSystem::Add(stream.AddChild("Dust", kForward * fall), {.rate = 9,
                                                                   .spread = 180,
                                                                   .lifetime = {1, 1.8f},
                                                                   .size = {0.8f, 1.3f},
                                                                   .growth = 2.2f,
                                                                   .startColor = goods.WithAlpha(0.3f),
                                                                   .endColor = goods.WithAlpha(0),
                                                                   .look = ParticleSettings::Look::Puff,
                                                                   .lit = true});
    // The sound is on while the stream that holds it is off, so that waking the stream alone
    // starts goods, dust and sound together.
    AddLoop(stream, Sound::RainLoop).SetActive(true);
    stream.SetActive(false);
    return stream;
}

VirtualCamera& AddCamera(SceneObject& root, const Vec3& position, const Vec3& subject) {
    auto& camera = root.AddChild("Camera", position, LookRotation(subject - position)).AddComponent<VirtualCamera>();
    camera.blendSeconds = 1.2f;
    return camera;
}

/// From its hinge forwards. It lies flat enough to be driven over.
void Deck(MeshBuilder& mesh, float length) {
    mesh.Paint(kGrey.Shaded(0.75f)).Block({-kPlatformSide, -0.1f, 0}, {kPlatformSide, 0.03f, length});
    mesh.Paint(kGreen).Row({0, -0.3f, 0.4f}, {0, -0.3f, length - 0.4f}, 10, [&] {
        mesh.Box({}, {2 * kPlatformSide, 0.4f, 0.2f});
    });
    mesh.Mirrored([&] {
        mesh.Paint(kGreen).Block({kPlatformSide - 0.2f, -0.7f, 0}, {kPlatformSide + 0.1f, -0.02f, length});
        WarningBeam(mesh, {kPlatformSide, 0.03f, 0}, {kPlatformSide, 0.03f, length}, {0.3f, 0.1f});
    });
}

void Pit(MeshBuilder& mesh, float length) {
    mesh.Paint(kDark.Shaded(0.6f)).Block({-kPlatformSide, 0, -3}, {kPlatformSide, 0.015f, length});
    // The bars cover only the stretch behind the hinge, where the goods come down; the rest of the
    // pit lies under the deck.
    mesh.Paint(kGrey).Row({0, 0.02f, -2.9f}, {0, 0.02f, -0.2f}, 10, [&] {
        mesh.Box({}, {2 * kPlatformSide, 0.04f, 0.08f});
    });
    WarningBeam(mesh, {-kPlatformSide, 0.02f, -3.15f}, {kPlatformSide, 0.02f, -3.15f}, {0.3f, 0.06f});
}

/// Both rams, a metre long along Z.
void Rams(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        mesh.At(kRight * (kPlatformSide - 0.3f), [&] {
            // Three ever thinner sections end at 0.4, 0.7 and 1 m. The total of one metre matters,
            // as the pose uses the reach in metres as the scale along Z.
            mesh.Use(Materials::Matte(), kGreen).Cylinder({}, kForward * 0.4f, 0.3f);
            mesh.Use(Materials::Metal(), kPale).Cylinder({}, kForward * 0.7f, 0.21f).Cylinder({}, kForward, 0.14f);
        });
    });
}

void Silo(MeshBuilder& mesh) {
    constexpr float kLeg = 1.75f;
    constexpr float kRim = 10;
    mesh.Paint(kConcrete).Box(kUp * 0.15f, {LoadingSilo::kWidth, 0.3f, LoadingSilo::kWidth}, 0.06f);
    const Points legs{{-kLeg, 0, -kLeg}, {kLeg, 0, -kLeg}, {kLeg, 0, kLeg}, {-kLeg, 0, kLeg}};
    Lattice(mesh.Paint(kGreen), kUp * 0.3f, kUp * (kChuteHeight - 1), legs, 2, 0.26f);
    // The chute swings through the gap that three legs leave on the side of the lane.
    for (const Vec3& leg : {legs[0], legs[1], legs[2]}) mesh.Beam(leg + kUp * 5.0f, leg + kUp * kRim, Vec2(0.26f));
    Ladder(mesh.Paint(kYellow), {0, 0.3f, -2.6f}, 15);
    // Pairs of radius and height. The hopper narrows to a point at the height of the chute's
    // pivot.
    mesh.Paint(kPale).Lathe({}, kUp, {{0, kChuteHeight}, {0.4f, 7}, {2.5f, kRim}, {2.5f, 15}, {0.5f, 16}, {0, 16}}, 20);
    mesh.Paint(kGreen).Row(kUp * kRim, kUp * 14.8f, 3, [&] { mesh.Cylinder({}, kUp * 0.3f, 2.56f, 20); });
}

/// Along +Z from its pivot.
void Chute(MeshBuilder& mesh) {
    // The chute is as long as the silo stands aside, so a quarter turn brings its mouth over the
    // centre line of the root.
    const Vec3 mouth = kForward * LoadingSilo::kOffset;
    mesh.Paint(kDark).Cylinder(-kUp * 0.7f, kUp * 0.6f, 0.6f, 12, 0.08f);
    mesh.Paint(kPale).Cylinder({}, mouth, 0.3f);
    Lattice(mesh.Paint(kYellow), {}, mouth, {{-0.45f, -0.35f, 0}, {0.45f, -0.35f, 0}, {0, 0.6f, 0}}, 6, 0.1f);
    mesh.Paint(kGreen).TaperedBox(mouth - kUp * 0.3f, {0.7f, 1.4f, 0.7f}, {1.2f, 1.2f}, {}, 0.05f);
}

}  // namespace

InteractiveAnimController& BuildTippingPlatform(SceneObject& root, float trailerLength, float truckAhead,
                                                const Color& goods) {
    // The root lies at the middle of the trailer and the hinge 0.8 m behind its end. For a trailer
    // of 12 m and a truck 8 m ahead, `behind` is 6.8 and `length` 20.3, which leaves 5.5 m of deck
    // in front of the truck's origin.
    const float behind = trailerLength / 2 + 0.8f;
    const float length = behind + truckAhead + 5.5f;
    SceneObject& pit = AddPart(root, "Pit", -kForward * behind, [&](MeshBuilder& mesh) { Pit(mesh, length); });
    SceneObject& deck = AddPart(pit, "Deck", {}, [&](MeshBuilder& mesh) { Deck(mesh, length); });
    SceneObject& rams = AddPart(pit, "Rams", {0, -0.6f, length * 0.62f}, Rams);
    SceneObject& heap = AddPart(pit, "Heap", {0, -1.2f, -1.2f}, [&](MeshBuilder& mesh) {
        mesh.Paint(goods).Smoothing(0).Cone({}, kUp * 1.1f, 2, 0.2f, 9);
    });
    SceneObject& stream = AddStream(pit, {0, 1.7f, -0.3f}, 1.8f, 1.5f, goods);
    SoundWhileMoving(deck, Sound::HydraulicLoop, 0.7f);

    // Everything follows from `t` alone, so the pose can jump to any time. The parts are held by
    // reference and must live as long as the animator.
    const auto pose = [&deck, &rams, &heap, &stream, length](float t) {
        // The negative angle lifts the front about the hinge at the rear, so the load slides
        // towards the pit.
        deck.GetTransform().SetLocalEulerAngles({-kSteepest * ThereAndBack(t, {0, 0.45f}, {0.65f, 0.98f}), 0, 0});
        Transform& ram = rams.GetTransform();
        // This reads the rotation just set, so the deck has to turn first. At rest the ram spans
        // 0.2 m straight up; under a deck of 20.3 m at 26 degrees it spans about 5.9 m.
        const Vec3 reach = deck.GetTransform().LocalRotation() * Vec3(0, -0.4f, length * 0.62f) - ram.LocalPosition();
        // The ram points almost straight up, so a horizontal direction has to serve as its upward
        // hint.
        ram.SetLocalRotation(LookRotation(reach, -kForward));
        ram.SetLocalScale({1, 1, glm::length(reach)});
        // The cone is 1.1 m high and starts 1.2 m down, with its tip 0.1 m below the pit's origin.
        // It grows while the stream runs and sinks once that stops at 0.72.
        heap.GetTransform().SetLocalPosition({0, 1.2f * ThereAndBack(t, {0.2f, 0.6f}, {0.72f, 0.98f}) - 1.2f, -1.2f});
        stream.SetActive(t > 0.25f && t < 0.72f);
    };
    auto& controller = root.AddComponent<InteractiveAnimController>();
    controller.animationName = "Tip";
    controller.animatorController = root.AddComponent<Animator>();
    controller.animatorController->AddState({.name = controller.animationName, .pose = pose});
    controller.controlType = UI::GamePlay::HUD::InteractiveControlType::Button;
    controller.fillSpeed = 0.11f;
    // As a child of the deck, this mount tilts with it.
    controller.vehicleParent = deck.AddChild("Truck", kForward * (behind + truckAhead)).GetTransform();
    controller.interactiveCamera = AddCamera(root, {-19, 6, -8}, {0, 4.2f, 0});
    return controller;
}

LoadingSilo LoadingSilo::Build(SceneObject& root, const Color& goods) {
    SceneObject& silo = AddPart(root, "Silo", kRight * kOffset, Silo);
    AddSolid(silo, {}, {kWidth, 5, kWidth});
    SceneObject& chute = AddPart(silo, "Chute", kUp * kChuteHeight, Chute);
    const Vec3 mouth{0, -1, kOffset};
    // The flap hinges at the outer edge of the mouth and reaches back beneath it. A turn of -110
    // degrees drops it down and slightly outwards, clear of the goods.
    SceneObject& flap = AddPart(chute, "Flap", mouth + kForward * 0.4f, [](MeshBuilder& mesh) {
        WarningBeam(mesh, {}, -kForward * 0.85f, {0.85f, 0.08f});
    });
    SceneObject& stream = AddStream(chute, mouth, 0.35f, 1.9f, goods);
    SoundWhileMoving(chute, Sound::CraneMotorLoop, 1.3f);
    SoundWhileMoving(flap, Sound::HydraulicLoop);

    const auto timeline = std::make_shared<Engine::Timeline>();
    auto& player = root.AddComponent<TimelinePlayer>();
    player.playOnAwake = false;
    const auto turn = [&](SceneObject& part, const ClipTiming& timing, const Vec3& angles, float share) {
        // `angles` and `share` are copied into the clip, which still needs them after this call
        // has returned.
        auto& track = timeline->AddTrack<AnimationTrack>(part.name).AddClip(timing, [=](Transform& moved, float t) {
            moved.SetLocalEulerAngles(angles * ThereAndBack(t, {0, share}, {0.98f - share, 0.98f}));
        });
        player.SetBinding(track, &part.GetTransform());
    };
    // The clips depend on each other: the chute is out after 0.28 of 10, at 2.8, just when the
    // flap's clip begins, and the goods follow at 3.2. It starts back at 0.7 of its clip and is
    // home at 0.98.
    turn(chute, {0, 10}, {0, -90, 0}, 0.28f);
    turn(flap, {2.8f, 4.4f}, {-110, 0, 0}, 0.15f);
    player.SetBinding(timeline->AddTrack<ActivationTrack>("Stream").AddClip({3.2f, 3.5f}), &stream);
    player.SetTimeline(timeline);
    return {player, AddCamera(root, {-18, 8, 13}, {1, 4.6f, 2})};
}

}  // namespace Vrell::Content
