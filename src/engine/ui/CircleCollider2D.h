#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A circle about its object's position, in the world's X and Y. One that is no trigger tells which triggers it has
/// moved into. That is checked late in every frame, also while the game is paused.
class CircleCollider2D : public Component {
public:
    float radius = 0.5f;  ///< In the object's own units.
    bool isTrigger = false;

    Signal<CircleCollider2D*> enteredTrigger;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool Overlaps(const CircleCollider2D& other) const;

    std::vector<Ref<CircleCollider2D>> touching;
};

}  // namespace Engine
