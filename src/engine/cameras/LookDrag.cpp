/*
 * Turns pointer events into the movement of the one pointer that holds the drag, summed over a
 * frame.
 */
#include "engine/cameras/LookDrag.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Pointers.h"

namespace Engine {

Vec2 LookDrag::Update(bool throughInterface) {
    Vec2 moved;
    for (const PointerInput& event : Input::PointerEvents()) {
        // A second finger cannot take over a drag, while a new press by the same pointer starts it
        // afresh.
        if (event.kind == PointerInput::Kind::Press && (!pointer || pointer == event.pointer)) {
            pointer.reset();
            if (throughInterface || !Pointers::HitAt(event.position)) pointer = event.pointer;
            position = event.position;
        }
        // An empty `pointer` equals no event's pointer, so without a drag nothing is summed.
        if (pointer != event.pointer || event.kind == PointerInput::Kind::Wheel) continue;
        moved += event.position - position;
        position = event.position;
        if (event.kind == PointerInput::Kind::Release) pointer.reset();
    }
    return moved / static_cast<float>(Screen::Size().y);
}

}  // namespace Engine
