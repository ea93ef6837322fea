#pragma once

#include <map>
#include <vector>

#include "engine/ui/Pointers.h"

namespace Engine {

/// Turns this frame's pointer input into calls of the handlers. Internal to `ui`.
class PointerRouter {
public:
    void Step();
    void Release(const SceneObject& object);

    /// The object that a press on this graphic goes to, whether or not it is interactable.
    static SceneObject* PressTarget(const Graphic* hit);
    static SceneObject* DragTarget(const Graphic* hit);
    /// Whether the object is shown, and neither its control nor a canvas group shuts it off.
    static bool TakesInput(const SceneObject& object);

private:
    /// An object, and the handlers that heard the start of a gesture and so are owed its end.
    struct Grip {
        Ref<SceneObject> object;
        std::vector<Ref<Component>> handlers;
    };
    struct Pointer {
        PointerEvent event;
        Grip press;
        Grip drag;  ///< Without handlers until the drag has begun.
        std::vector<Ref<Component>> hovered;
    };

    void Handle(const PointerInput& input);
    void Press(Pointer& pointer, const Graphic* hit);
    /// The object if it takes input and no pointer holds it.
    SceneObject* IfFree(SceneObject* object) const;
    static void Drag(Pointer& pointer);
    static void Lift(Pointer& pointer, const Graphic* hit);
    static void Hover(Pointer& pointer, const Graphic* hit);
    static void EndPress(Pointer& pointer);
    static void EndDrag(Pointer& pointer);

    std::map<int, Pointer> pointers;
    float nextHoverCheck = 0;
};

}  // namespace Engine
