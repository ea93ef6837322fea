/*
 * Follows each pointer from press to release and calls the handlers that its gesture concerns.
 * Step first ends grips on objects that no longer take input, then feeds the frame's events
 * through Handle, which moves a drag, updates the hover and finally presses, scrolls or lifts. A
 * grip records who heard the start of a gesture, and ending it empties the record before anyone is
 * told, so that nobody hears the end twice.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/InputField.h"

namespace Engine {
namespace {

using Handlers = std::vector<Ref<Component>>;

/// How far a pointer must travel before a press turns into another object's drag, in screen heights.
constexpr float kDragThreshold = 0.015f;
/// Seconds between two looks at what has come to lie under a resting mouse.
constexpr float kHoverCheckInterval = 0.1f;

// A component is listed once even if it implements several of the kinds.
template <class... Kinds>
Handlers HandlersOn(const SceneObject* object) {
    Handlers found;
    if (!object) return found;
    for (const auto& component : object->Components()) {
        if (component->IsLive() && (dynamic_cast<Kinds*>(component.get()) || ...)) found.emplace_back(*component);
    }
    return found;
}

template <class... Kinds>
SceneObject* NearestWith(const Graphic* hit) {
    SceneObject* object = hit ? &hit->Owner() : nullptr;
    while (object && HandlersOn<Kinds...>(object).empty()) object = object->Parent();
    return object;
}

/// Takes its own copy of the list, because a handler may end the gesture that the list belongs to.
template <class Kind>
void Tell(Handlers handlers, void (Kind::*method)(const PointerEvent&), const PointerEvent& event) {
    // The cast yields null for a null entry or a component of another kind, and both are skipped.
    for (Component* component : handlers) {
        if (auto* handler = dynamic_cast<Kind*>(component))
            Guarded("a pointer event", [&] { (handler->*method)(event); });
    }
}

Handlers Without(Handlers all, const Handlers& unwanted) {
    std::erase_if(all, [&](const Component* each) { return std::ranges::count(unwanted, each, &Ref<Component>::Get); });
    return all;
}

bool IsShutOff(const SceneObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    const auto* group = object.GetComponent<CanvasGroup>();
    if (canvas && !canvas->IsEnabled()) return true;
    // A group lets input through only with both flags set, and one shut group or canvas anywhere
    // above is enough to block the object.
    if (group && group->IsEnabled() && !(group->interactable && group->blocksRaycasts)) return true;
    return object.Parent() && IsShutOff(*object.Parent());
}

}  // namespace

SceneObject* PointerRouter::PressTarget(const Graphic* hit) {
    return NearestWith<PressHandler, ClickHandler>(hit);
}

SceneObject* PointerRouter::DragTarget(const Graphic* hit) {
    return NearestWith<DragHandler>(hit);
}

bool PointerRouter::TakesInput(const SceneObject& object) {
    const auto* control = object.GetComponent<Selectable>();
    // An object without a Selectable is judged by its canvases and groups alone.
    if (control && !(control->IsEnabled() && control->IsInteractable())) return false;
    return object.IsActiveInHierarchy() && !IsShutOff(object);
}

void PointerRouter::Step() {
    for (auto& [id, pointer] : pointers) {
        if (pointer.press.object && !TakesInput(*pointer.press.object)) EndPress(pointer);
        if (pointer.drag.object && !TakesInput(*pointer.drag.object)) EndDrag(pointer);
    }
    for (const PointerInput& input : Input::PointerEvents()) Handle(input);

    const auto mouse = pointers.find(PointerInput::kMouse);
    if (mouse == pointers.end() || Time::RealNow() < nextHoverCheck) return;
    nextHoverCheck = Time::RealNow() + kHoverCheckInterval;
    // Looks again at the mouse's last position, since objects can move or appear under it without
    // any input event.
    Hover(mouse->second, Pointers::HitAt(mouse->second.event.position));
}

void PointerRouter::Release(const SceneObject& object) {
    for (auto& [id, pointer] : pointers) {
        if (pointer.press.object == &object) EndPress(pointer);
        if (pointer.drag.object == &object) EndDrag(pointer);
    }
}

void PointerRouter::Handle(const PointerInput& input) {
    const auto [place, isNew] = pointers.try_emplace(input.pointer);
    Pointer& pointer = place->second;
    PointerEvent& event = pointer.event;
    event.pointer = input.pointer;
    // A pointer seen for the first time has no earlier position, so its first delta is zero and
    // not a jump from the origin.
    event.delta = isNew ? Vec2{} : input.position - event.position;
    event.position = input.position;
    event.wheel = input.wheel;

    // Comes before the hit test, so that this sees whatever the drag has moved, and before Lift,
    // so that the last stretch still reaches the drag. A press is left out because its movement
    // belongs to no gesture yet.
    if (event.delta != Vec2{} && input.kind != PointerInput::Kind::Press) Drag(pointer);
    const Ref<Graphic> hit = Pointers::HitAt(input.position);
    Hover(pointer, hit);

    if (input.kind == PointerInput::Kind::Press) {
        Press(pointer, hit);
    } else if (input.kind == PointerInput::Kind::Wheel) {
        const SceneObject* target = NearestWith<WheelHandler>(hit);
        if (target && TakesInput(*target)) Tell(HandlersOn<WheelHandler>(target), &WheelHandler::OnWheel, event);
    } else if (input.kind == PointerInput::Kind::Release) {
        Lift(pointer, hit);
        // The mouse stays over things after its release, and Step needs its entry for the hover
        // check. Any other pointer gets its exits and is then forgotten.
        if (input.pointer == PointerInput::kMouse) return;
        Hover(pointer, nullptr);
        pointers.erase(place);
    }
}

void PointerRouter::Press(Pointer& pointer, const Graphic* hit) {
    Lift(pointer, nullptr);  // In case a release was lost on the way.
    pointer.event.pressPosition = pointer.event.position;
    // Both objects are looked up before either grip is stored. Otherwise an object that takes
    // presses and drags would count as held by its own press and lose the drag. Lift has to come
    // earlier for the same reason.
    SceneObject* pressed = IfFree(PressTarget(hit));
    SceneObject* dragged = IfFree(DragTarget(hit));
    // The list is empty for an object with only click handlers, but the object is still kept for
    // Lift to compare.
    pointer.press = {pressed, HandlersOn<PressHandler>(pressed)};
    pointer.drag = {dragged, {}};

    if (InputField* field = InputField::Focused(); field && &field->Owner() != pressed) field->Unfocus();
    Tell(pointer.press.handlers, &PressHandler::OnPointerDown, pointer.event);
}

SceneObject* PointerRouter::IfFree(SceneObject* object) const {
    if (!object || !TakesInput(*object)) return nullptr;
    const bool held = std::ranges::any_of(pointers, [&](const auto& each) {
        return each.second.press.object == object || each.second.drag.object == object;
    });
    return held ? nullptr : object;
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.drag.object) return;
    // An empty list means that the drag has not begun. It begins at once if the pressed object is
    // also the dragged one or nothing is pressed.
    if (pointer.drag.handlers.empty()) {
        const SceneObject* pressed = pointer.press.object;
        if (pressed && pressed != pointer.drag.object) {
            const float travelled = glm::distance(pointer.event.position, pointer.event.pressPosition);
            // On a screen 1000 pixels high the pointer must be at least 15 pixels from where it
            // was pressed.
            if (travelled < kDragThreshold * static_cast<float>(Screen::Size().y)) return;
            // Clears the press as well, so no click follows once the drag has been taken over.
            EndPress(pointer);
        }
        // Stored before the call, so that if OnDragBegin releases the object, its handlers still
        // hear OnDragEnd and the OnDrag below finds an empty list.
        pointer.drag.handlers = HandlersOn<DragHandler>(pointer.drag.object);
        Tell(pointer.drag.handlers, &DragHandler::OnDragBegin, pointer.event);
    }
    Tell(pointer.drag.handlers, &DragHandler::OnDrag, pointer.event);
}

void PointerRouter::Lift(Pointer& pointer, const Graphic* hit) {
    // Must be worked out before EndPress, which empties the grip. A null hit never gives a click.
    const Ref<SceneObject> clicked = pointer.press.object == PressTarget(hit) ? pointer.press.object : nullptr;
    EndPress(pointer);
    // Asked again because a handler of OnPointerUp may have disabled or hidden the object. The
    // order heard is up, click, drag end.
    if (clicked && TakesInput(*clicked))
        Tell(HandlersOn<ClickHandler>(clicked), &ClickHandler::OnPointerClick, pointer.event);
    EndDrag(pointer);
}

void PointerRouter::Hover(Pointer& pointer, const Graphic* hit) {
    Handlers under;
    for (const SceneObject* object = hit ? &hit->Owner() : nullptr; object; object = object->Parent()) {
        const Handlers here = HandlersOn<HoverHandler>(object);
        if (!here.empty() && !IsShutOff(*object)) under.insert(under.end(), here.begin(), here.end());
    }
    // The new list is stored before anyone is told. Only differences are reported: moving from one
    // child to its sibling gives an exit and an enter, while their common parent hears nothing.
    const Handlers before = std::exchange(pointer.hovered, under);
    Tell(Without(before, under), &HoverHandler::OnPointerExit, pointer.event);
    Tell(Without(under, before), &HoverHandler::OnPointerEnter, pointer.event);
}

void PointerRouter::EndPress(Pointer& pointer) {
    Tell(std::exchange(pointer.press, {}).handlers, &PressHandler::OnPointerUp, pointer.event);
}

void PointerRouter::EndDrag(Pointer& pointer) {
    // A drag that never began has no handlers here, so OnDragEnd comes only after OnDragBegin.
    Tell(std::exchange(pointer.drag, {}).handlers, &DragHandler::OnDragEnd, pointer.event);
}

}  // namespace Engine
