/*
 * Builds Bullet's triangle surface from a mesh, with the scale worked into the corners. `Make`
 * does not check the indices, so `IsUsable` has to hold first.
 */
#include "engine/physics/SurfaceShape.h"

#include "engine/physics/Pose.h"
#include "engine/physics/SurfaceSeams.h"

namespace Engine {

std::shared_ptr<SurfaceShape> SurfaceShape::Make(const CollisionMesh& mesh, const Vec3& scale) {
    auto made = std::make_shared<SurfaceShape>();
    const auto corner = [&](std::size_t i) { return ToBullet(mesh.vertices[mesh.indices[i]] * scale); };
    made->triangles = std::make_unique<btTriangleMesh>();
    // Leftover indices that make no full triangle are dropped: 7 give two triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        made->triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    made->shape = std::make_unique<btBvhTriangleMeshShape>(made->triangles.get(), true);
    made->seams = std::make_unique<btTriangleInfoMap>();
    FindSeams(*made->shape, *made->seams);
    return made;
}

bool IsUsable(const CollisionMesh* mesh) {
    // The size is tested first because an empty range has no maximum.
    return mesh && mesh->indices.size() >= 3 && std::ranges::max(mesh->indices) < mesh->vertices.size();
}

}  // namespace Engine
