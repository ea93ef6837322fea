#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"

// The mouse and each finger are followed separately. An event starts at the topmost graphic under the pointer and goes
// to the nearest object, from there upwards, with a component that implements the matching handler; every such
// component of that object hears it.
namespace Engine {

class Graphic;
class Selectable;

/// Positions are screen pixels; `RectTransform::ScreenToLocal` converts them.
struct PointerEvent {
    int pointer = PointerInput::kMouse;
    Vec2 position;
    Vec2 delta;  ///< Since this pointer's last event.
    Vec2 pressPosition;
    float wheel = 0;  ///< Notches, positive away from the player.
};

/// Every down is followed by one up: on release, wherever that happens; when a drag is taken by an object further up;
/// or when the object is hidden, disabled or destroyed. An object is held by one pointer at a time.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

/// A press that was released over the same object.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Heard by all objects above the graphic, not only the nearest. A finger leaves when it lifts.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// A drag begins with the first movement on the pressed object itself, and after a few pixels on one further up.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

/// Turns the presses and drags of its object into signals.
class PointerRelay : public Component, public PressHandler, public DragHandler {
public:
    Signal<PointerEvent> onPointerDown;
    Signal<PointerEvent> onPointerUp;
    Signal<PointerEvent> onDragBegin;
    Signal<PointerEvent> onDrag;
    Signal<PointerEvent> onDragEnd;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnDragBegin(const PointerEvent& event) override { onDragBegin.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnDragEnd(const PointerEvent& event) override { onDragEnd.Raise(event); }
};

namespace Pointers {

/// The topmost graphic that a pointer would hit there.
Graphic* HitAt(const Vec2& screenPoint);

/// A screen point at which a press would now reach the object, as near its middle as can be found; nothing when it is
/// covered, clipped, off the screen, faded out or not interactable.
std::optional<Vec2> ReachablePoint(const SceneObject& object);
/// All controls that have such a point, from back to front.
std::vector<Selectable*> ReachableControls();

/// Ends any press or drag that holds the object, without a click.
void Release(const SceneObject& object);

}  // namespace Pointers
}  // namespace Engine
