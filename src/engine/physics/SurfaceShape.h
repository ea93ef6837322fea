#pragma once

#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/physics/Collider.h"

namespace Engine {

/// Bullet's form of a hollow triangle surface at one scale: its triangles, their tree and their seams.
struct SurfaceShape {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<btTriangleInfoMap> seams;

    /// Reads only the mesh, so it may be made on any thread.
    static std::shared_ptr<SurfaceShape> Make(const CollisionMesh& mesh, const Vec3& scale);
};

/// Whether the mesh has a triangle and no index beyond its vertices.
bool IsUsable(const CollisionMesh* mesh);

}  // namespace Engine
