#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/effects/LineRenderer.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// The scene's one dashed line, which scrolls from somewhere towards the objective. Whoever shows it replaces its ends,
/// and whoever hides it hides it for all. Its object needs a `LineRenderer`.
class MissionWaypointArrow : public Engine::Component {
public:
    Engine::Vec3 positionOffset{0, 1, 0};  ///< Lifts both ends off the ground.
    float lineWidth = 0.5f;
    float scrollSpeed = -2;  ///< Repeats of the texture a second; negative is towards the end.
    float dashSize = 2;      ///< Metres that one repeat covers.

    static MissionWaypointArrow* Instance() { return instance; }
    /// `HideArrow`, if the scene has a line.
    static void HideAny();

    void ShowArrow(Engine::Transform* startPoint, Engine::Transform* endPoint);
    void HideArrow();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void PlaceEnds();
    void SetAlpha(float alpha);
    Engine::Tween FadeTo(float alpha);

    static inline Engine::Ref<MissionWaypointArrow> instance;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    std::shared_ptr<Engine::Material> lineMaterial;
    Engine::Ref<Engine::Transform> currentStartPoint;
    Engine::Ref<Engine::Transform> currentEndPoint;
    bool isDrawing = false;
    Engine::Tween fadeTween;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
