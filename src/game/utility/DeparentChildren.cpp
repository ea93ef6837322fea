/*
 * Moves a component's direct children to the scene's root when it is created.
 */
#include "game/utility/DeparentChildren.h"

#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Vrell {

void DeparentChildren::DeparentAllChildren() {
    const auto& children = GetTransform().Children();
    // SetParent changes the child list, so the loop walks a copy.
    const std::vector<Ref<Transform>> snapshot(children.begin(), children.end());
    for (Transform* child : snapshot) {
        if (child) child->SetParent(nullptr);
    }
}

void DeparentChildren::OnCreate() {
    DeparentAllChildren();
}

}  // namespace Vrell
