#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Which colliders a query sees.
struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool includeTriggers = false;
    std::function<bool(const Collider&)> accept;  ///< Optional.
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, travelled.
};

/// Queries find colliders where the last physics step left them, and those that have appeared since.
namespace Physics {

constexpr float kGravity = 9.81f;

/// The nearest hit. A cast does not see a collider that it starts inside.
std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                  const QueryFilter& filter = {});
std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter = {});

/// Oldest first.
std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& size, const Quat& rotation,
                                  const QueryFilter& filter = {});

/// The two neither collide nor set each other off. It lasts through their being switched off and on.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

}  // namespace Physics
}  // namespace Engine
