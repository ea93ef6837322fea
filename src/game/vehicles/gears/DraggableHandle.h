#pragma once

#include <memory>
#include <vector>

#include "engine/ui/CircleCollider2D.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/text/Text.h"
#include "game/events/GameEvent.h"

namespace Vrell {

/// The zone of one gear in the stick's gate. Its object needs a `CircleCollider2D`.
class GearNode : public Engine::Component {
public:
    int gearNumber = 0;  ///< -1 is reverse and 0 neutral.
    float nodeRadius = 0.5f;

    int GearNumber() const { return gearNumber; }

protected:
    void OnFirstFrame() override;
};

/// The knob of the gear stick. Touching a `GearNode` puts the player's vehicle in that gear at once, and on release
/// the knob jumps to the nearest slot. Its object needs a `CircleCollider2D`.
class DraggableHandle : public Engine::Component, public Engine::DragHandler {
public:
    using Slots = std::vector<Engine::Ref<Engine::RectTransform>>;
    static constexpr int kForwardGears = 7;
    /// The knob is in its place before its circle looks for zones.
    static constexpr int kExecutionOrder = -1;

    Engine::Ref<Engine::RectTransform> handleRect;    ///< This object's when unset.
    Engine::Ref<Engine::RectTransform> boundaryRect;  ///< The gate, pivoted in its middle, where the knob is anchored.
    bool constrainToBoundary = true;
    bool returnToStartPosition = false;
    float returnSpeed = 10;  ///< Per second.
    Slots rectTransforms;
    Engine::Ref<Engine::Text> gearText;  ///< Shows "R", "N" or the gear's number.

    Engine::Signal<Engine::Vec2> OnDragUpdated;
    Engine::Signal<> OnDragStarted;
    Engine::Signal<> OnDragEnded;
    std::shared_ptr<GameEvent> onChangeGear;  ///< Optional.

    /// Positions are the knob's anchored ones.
    void SetPosition(const Engine::Vec2& position);
    void ResetPosition() { SetPosition(startPosition); }
    Engine::Vec2 GetPosition() const { return handleRect->AnchoredPosition(); }
    void SetBoundary(Engine::RectTransform* newBoundary) { boundaryRect = newBoundary; }

    /// In X and Y. The first of equally near ones; null for an empty list.
    static Engine::RectTransform* FindNearestRectTransform(const Engine::RectTransform& targetTransform,
                                                           const Slots& slots);

    void OnDragBegin(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnDragEnd(const Engine::PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    void FollowVehicle();
    void OnZoneEntered(Engine::CircleCollider2D* zone);
    void UpdateGearText() const;
    void OnGearChanged() const;

    Engine::Vec2 startPosition;
    Engine::Vec2 targetPosition;
    bool isDragging = false;
    int currentGear = 0;
};

}  // namespace Vrell
