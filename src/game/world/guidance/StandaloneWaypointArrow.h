#pragma once

#include "engine/scene/SceneObject.h"

namespace Vrell::LevelArchitecture {

/// A place that knows the next one, and can draw the guidance line between the two. Disabling it hides the line.
class StandaloneWaypointNode : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> nodeAnchor;  ///< The node's own transform when unset.
    Engine::Ref<StandaloneWaypointNode> linkedNode;
    Engine::Ref<Engine::Transform> rawTargetTransform;  ///< Used when no node is linked.
    bool drawToTargetOnStart = false;

    Engine::Transform* GetAnchor() const { return nodeAnchor ? nodeAnchor.Get() : &GetTransform(); }
    Engine::Transform* GetTarget() const { return linkedNode ? linkedNode->GetAnchor() : rawTargetTransform.Get(); }

    void DrawArrowToTarget() { Draw(GetAnchor(), GetTarget()); }
    void DrawArrowFromTarget() { Draw(GetTarget(), GetAnchor()); }
    void HideArrow();

protected:
    void OnFirstFrame() override;
    void OnDisable() override { HideArrow(); }

private:
    static void Draw(Engine::Transform* from, Engine::Transform* to);
};

/// Works the guidance line from wired events, without a mission step. Disabling it hides the line.
class StandaloneWaypointArrow : public Engine::Component {
public:
    // At either end, a node wins over the transform.
    Engine::Ref<Engine::Transform> startPoint;
    Engine::Ref<StandaloneWaypointNode> startNode;
    Engine::Ref<Engine::Transform> endPoint;
    Engine::Ref<StandaloneWaypointNode> endNode;
    bool showOnStart = false;

    Engine::Transform* ResolveStart() const { return startNode ? startNode->GetAnchor() : startPoint.Get(); }
    Engine::Transform* ResolveEnd() const { return endNode ? endNode->GetAnchor() : endPoint.Get(); }

    void ShowArrow();
    void HideArrow();
    // These show the line too, if they can.
    void SwapDirection();
    void ChangeTarget(Engine::Transform* newTarget);
    void ChangeTarget(const StandaloneWaypointNode& newEndNode) { ChangeTarget(newEndNode.GetAnchor()); }

protected:
    void OnFirstFrame() override;
    void OnDisable() override { HideArrow(); }
};

}  // namespace Vrell::LevelArchitecture
