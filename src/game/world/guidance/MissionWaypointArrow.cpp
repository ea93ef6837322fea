/*
 * Draws a two-point line between two transforms and fades it by tweening the alpha of its colour.
 * `ShowArrow` stores the ends and enables the renderer; `OnLateFrame` then moves the ends and
 * scrolls the texture until `HideArrow` is called or an end is lost. The renderer stays enabled
 * through the fade-out, whose completion also drops the ends.
 */
#include "game/world/guidance/MissionWaypointArrow.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void MissionWaypointArrow::OnCreate() {
    if (!Utils::ClaimInstance(instance, *this)) return;
    lineRenderer = Require<LineRenderer>();
    lineMaterial = lineRenderer->OwnMaterial();
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    SetAlpha(0);
    lineRenderer->SetEnabled(false);
}

void MissionWaypointArrow::HideAny() {
    if (instance) instance->HideArrow();
}

void MissionWaypointArrow::ShowArrow(Transform* startPoint, Transform* endPoint) {
    if (!startPoint || !endPoint) return Log::Warning("MissionWaypointArrow: Start or End point is null!");
    currentStartPoint = startPoint;
    currentEndPoint = endPoint;
    isDrawing = true;
    // Placed before the renderer is enabled, so that the line does not show at its former ends.
    PlaceEnds();
    lineRenderer->SetEnabled(true);
    FadeTo(1).SetEase(Ease::OutQuad);
}

void MissionWaypointArrow::HideArrow() {
    // Clearing the flag here makes a repeated call do nothing, so it cannot restart the fade.
    if (!std::exchange(isDrawing, false)) return;
    FadeTo(0).SetEase(Ease::InQuad).OnComplete([this] {
        lineRenderer->SetEnabled(false);
        currentStartPoint = currentEndPoint = nullptr;
    });
}

void MissionWaypointArrow::OnLateFrame() {
    if (!isDrawing) return;
    if (!currentStartPoint || !currentEndPoint) return HideArrow();
    PlaceEnds();
    // Ends 10 m apart with a `dashSize` of 2 give 5 repeats, so a dash keeps its length as the
    // distance changes.
    lineMaterial->uvScale = {glm::distance(currentStartPoint->Position(), currentEndPoint->Position()) / dashSize, 1};
    lineMaterial->uvOffset = {Time::Now() * scrollSpeed, 0};
}

void MissionWaypointArrow::PlaceEnds() {
    lineRenderer->positions = {currentStartPoint->Position() + positionOffset,
                               currentEndPoint->Position() + positionOffset};
}

void MissionWaypointArrow::SetAlpha(float alpha) {
    lineRenderer->startColor = lineRenderer->endColor = lineRenderer->startColor.WithAlpha(alpha);
}

Tween MissionWaypointArrow::FadeTo(float alpha) {
    constexpr float kFadeSeconds = 0.5f;
    fadeTween.Kill();
    const auto set = [this](float value) { SetAlpha(value); };
    // Starts from the alpha reached so far, so a line shown again halfway through its fade-out
    // does not jump.
    fadeTween = Tween::Between(*this, lineRenderer->startColor.a, alpha, kFadeSeconds, set);
    return fadeTween;
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
