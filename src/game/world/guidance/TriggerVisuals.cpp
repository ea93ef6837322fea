/*
 * Builds a filled box and an outline for a box collider, and animates them with tweens. `Create`
 * leaves both at alpha 0, so nothing is seen until `Pulse` or `Dim` is called. Those two and
 * `FadeAway` stop the running tweens first, because a swing has no end of its own and would
 * compete with the new fade.
 */
#include "game/world/guidance/TriggerVisuals.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSwingSeconds = 1;
constexpr float kLowGlowShare = 0.4f;
constexpr float kSwollenScale = 1.05f;

/// One stroke along all twelve edges of a box.
std::vector<Vec3> TraceEdges(const Vec3& size) {
    // clang-format off
    std::vector<Vec3> corners{
        {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}, {-1, -1, -1},
        {-1, 1, -1},  {1, 1, -1},  {1, 1, 1},  {-1, 1, 1},  {-1, 1, -1},
        {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},   {1, 1, -1},  {1, -1, -1}};
    // clang-format on
    for (Vec3& corner : corners) corner *= size / 2.0f;
    // Half the size turns the unit corners into offsets from the centre: a width of 4 runs from -2
    // to 2. The 16 points make 15 segments, so three edges are drawn twice to keep the stroke
    // unbroken.
    return corners;
}

void SwingForever(Tween tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace

TriggerVisuals& TriggerVisuals::Create(const BoxCollider& box, const Color& color) {
    // The root sits at the collider's centre, because the outline's points are symmetric about
    // their origin.
    SceneObject& root = box.Owner().AddChild("TriggerVisuals", box.center);
    auto& visuals = root.AddComponent<TriggerVisuals>();
    visuals.color = color;
    visuals.volume = root.AddChild("Volume").AddComponent<BoxShape>();
    visuals.volume->size = box.size;
    visuals.lines = root.AddChild("Lines").AddComponent<PolylineShape>();
    visuals.lines->points = TraceEdges(box.size);
    visuals.volume->color = visuals.lines->color = color.WithAlpha(0);
    return visuals;
}

void TriggerVisuals::Pulse(float edgeAlphaFrom, float edgeAlphaTo) {
    StopTweens();
    SwingForever(Tween::Scale(GetTransform(), Vec3(kSwollenScale), kSwingSeconds));
    // A colour alpha of 0.5 swings between 0.5 and 0.2.
    FadeThenSwing(*volume, color.a, color.a * kLowGlowShare);
    FadeThenSwing(*lines, edgeAlphaFrom, edgeAlphaTo);
}

void TriggerVisuals::Dim(float glowShare, float edgeAlpha) {
    StopTweens();
    // A pulse can be stopped at any scale between 1 and 1.05, so the size is put back at once.
    GetTransform().SetLocalScale(Vec3(1));
    Fade(*volume, color.a * glowShare, kFadeSeconds);
    Fade(*lines, edgeAlpha, kFadeSeconds);
}

void TriggerVisuals::FadeAway() {
    StopTweens();
    Fade(*volume, 0, kFadeSeconds);
    Fade(*lines, 0, kFadeSeconds);
    // The delay has to match the fades above, or they would be cut short.
    Owner().Destroy(kFadeSeconds);
}

void TriggerVisuals::StopTweens() {
    Tween::KillAll(*volume);
    Tween::KillAll(*lines);
    Tween::KillAll(GetTransform());
}

Tween TriggerVisuals::Fade(Shape& shape, float alpha, float seconds) const {
    return Tween::Field(shape, shape.color, color.WithAlpha(alpha), seconds);
}

void TriggerVisuals::FadeThenSwing(Shape& shape, float from, float to) {
    Fade(shape, from, kFadeSeconds).OnComplete([this, &shape, to] { SwingForever(Fade(shape, to, kSwingSeconds)); });
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
