#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

namespace Engine {

/// How many triangles one thread works on together.
constexpr int kSeamBlockTriangles = 2048;

/// Finds, for every triangle of a surface with one part, which of its edges a neighbour shares and at what angle, and
/// gives the surface `seams` to keep it in. Contacts then slide across the seams between triangles instead of catching
/// on their edges. The result is Bullet's own, worked out a block of triangles at a time on several threads: the
/// ground of a level has tens of thousands of triangles, whose seams take most of its collider's building time.
///
/// The surface's mesh is read from several threads at once, as Bullet's own meshes allow. Unlike Bullet's, this gives
/// the surface `seams` even if it had others, and an entry already in `seams` is replaced rather than added to.
void FindSeams(btBvhTriangleMeshShape& surface, btTriangleInfoMap& seams);

}  // namespace Engine
