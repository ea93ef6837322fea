/*
 * Compares each enabled circle that is no trigger with all enabled triggers, late in the frame,
 * through one shared list. The moving circle remembers its contacts and signals just the new ones.
 */
#include "engine/ui/CircleCollider2D.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct LiveCircles {
    std::vector<CircleCollider2D*> list;
};

}  // namespace

void CircleCollider2D::OnEnable() {
    Service<LiveCircles>().list.push_back(this);
}

void CircleCollider2D::OnLateFrame() {
    if (isTrigger) return;
    const auto before = std::exchange(touching, {});
    std::vector<Ref<CircleCollider2D>> entered;
    for (CircleCollider2D* other : Service<LiveCircles>().list) {
        if (!other->isTrigger || !Overlaps(*other)) continue;
        touching.emplace_back(other);
        if (std::find(before.begin(), before.end(), other) == before.end()) entered.emplace_back(other);
    }
    // Signals wait until the walk over the shared list is done, because a listener may enable or
    // disable circles. A Ref turns null if an earlier listener destroyed its circle.
    for (CircleCollider2D* other : entered) {
        if (other) enteredTrigger.Raise(other);
    }
}

void CircleCollider2D::OnDisable() {
    std::erase(Service<LiveCircles>().list, this);
    // Forgetting the contacts makes triggers that still overlap count as entered again after
    // enabling.
    touching.clear();
}

bool CircleCollider2D::Overlaps(const CircleCollider2D& other) const {
    const Transform& here = GetTransform();
    const Transform& there = other.GetTransform();
    // Scale counts by its X alone, and circles that merely touch do not overlap.
    return glm::distance(Vec2(here.Position()), Vec2(there.Position())) <
           radius * here.Scale().x + other.radius * there.Scale().x;
}

}  // namespace Engine
