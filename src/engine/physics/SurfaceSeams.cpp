/*
 * Works out the seams of a triangle surface in blocks, each on whichever thread is free, and
 * merges them into one map. Each block poses as a small mesh so that Bullet's own edge finder can
 * run on it, while the search for neighbours still goes through the whole surface's tree. Bullet
 * therefore sees block numbers throughout, and two translations keep them right: numbers from the
 * tree are shifted down to the block's, and the finished entries are shifted back up when merged.
 */
#include "engine/physics/SurfaceSeams.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/core/Parallel.h"

namespace Engine {
namespace {

/// Some of the triangles of a surface's only part, as if they were all there were: Bullet numbers them from zero.
class TriangleBlock : public btStridingMeshInterface {
public:
    // Takes the whole mesh's scaling, as Bullet applies the block's own scaling to the corners it
    // reads.
    TriangleBlock(const btStridingMeshInterface& whole, const btBvhTriangleMeshShape& surface, int first, int count)
        : whole(whole), low(surface.getLocalAabbMin()), high(surface.getLocalAabbMax()), first(first), count(count) {
        setScaling(whole.getScaling());
    }

    // Saves the block's shape from measuring itself: nothing asks how large it is.
    bool hasPremadeAabb() const override { return true; }
    void getPremadeAabb(btVector3* lowest, btVector3* highest) const override {
        *lowest = low;
        *highest = high;
    }

    void getLockedReadOnlyVertexIndexBase(const unsigned char** vertices, int& vertexCount, PHY_ScalarType& type,
                                          int& stride, const unsigned char** indices, int& indexStride, int& faceCount,
                                          PHY_ScalarType& indexType, int part) const override {
        // The vertices stay those of the whole mesh, so the indices remain valid; only the start
        // and the count change. With 12 bytes per triangle, a block that starts at triangle 2048
        // begins 24576 bytes into the indices.
        whole.getLockedReadOnlyVertexIndexBase(vertices, vertexCount, type, stride, indices, indexStride, faceCount,
                                               indexType, part);
        *indices += static_cast<std::ptrdiff_t>(first) * indexStride;
        faceCount = count;
    }
    void unLockReadOnlyVertexBase(int part) const override { whole.unLockReadOnlyVertexBase(part); }

    // Only read from.
    void getLockedVertexIndexBase(unsigned char** vertices, int& vertexCount, PHY_ScalarType& type, int& stride,
                                  unsigned char** indices, int& indexStride, int& faceCount, PHY_ScalarType& indexType,
                                  int part) override {
        getLockedReadOnlyVertexIndexBase(const_cast<const unsigned char**>(vertices), vertexCount, type, stride,
                                         const_cast<const unsigned char**>(indices), indexStride, faceCount, indexType,
                                         part);
    }
    void unLockVertexBase(int part) override { unLockReadOnlyVertexBase(part); }
    int getNumSubParts() const override { return 1; }
    void preallocateVertices(int) override {}
    void preallocateIndices(int) override {}

private:
    // Held by reference, so the mesh must outlive the block.
    const btStridingMeshInterface& whole;
    const btVector3 low;
    const btVector3 high;
    const int first;
    const int count;
};

/// Numbers the whole surface's triangles as the block does. Bullet skips the triangle that it is finding neighbours for
/// by its number, and would otherwise skip whichever other triangle has the same number in the whole surface.
struct Renumbered : btTriangleCallback {
    Renumbered(btTriangleCallback& inner, int first) : inner(inner), first(first) {}
    void processTriangle(btVector3* corners, int part, int index) override {
        // In the block that starts at 2048, triangle 2053 becomes 5. Triangle 10, from another
        // block, becomes -2038, which matches no triangle of this block and so is kept as a
        // possible neighbour.
        inner.processTriangle(corners, part, index - first);
    }
    btTriangleCallback& inner;
    const int first;
};

/// A block's triangles, looking for their neighbours among all of the surface's through the surface's tree.
class BlockShape : public btBvhTriangleMeshShape {
public:
    BlockShape(TriangleBlock& block, const btBvhTriangleMeshShape& whole, int first)
        : btBvhTriangleMeshShape(&block, true, false), whole(whole), first(first) {}

    // Bullet calls this with a box around one triangle. Asking the whole surface finds neighbours
    // that lie in other blocks, so no seam is lost at a block's border.
    void processAllTriangles(btTriangleCallback* callback, const btVector3& low, const btVector3& high) const override {
        Renumbered renumbered(*callback, first);
        whole.processAllTriangles(&renumbered, low, high);
    }

private:
    const btBvhTriangleMeshShape& whole;
    const int first;
};

// Bullet gives the count only along with the buffers, so this locks part 0, keeps the count and
// unlocks it again.
int TriangleCount(const btStridingMeshInterface& mesh) {
    const unsigned char* vertices = nullptr;
    const unsigned char* indices = nullptr;
    int vertexCount = 0, stride = 0, indexStride = 0, faceCount = 0;
    PHY_ScalarType type{};
    PHY_ScalarType indexType{};
    mesh.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, type, stride, &indices, indexStride, faceCount,
                                          indexType, 0);
    mesh.unLockReadOnlyVertexBase(0);
    return faceCount;
}

}  // namespace

void FindSeams(btBvhTriangleMeshShape& surface, btTriangleInfoMap& seams) {
    const btStridingMeshInterface& mesh = *surface.getMeshInterface();
    // Numbers identify a triangle only within its part, so a surface with several parts is left to
    // Bullet, on this thread.
    if (mesh.getNumSubParts() != 1) {
        btGenerateInternalEdgeInfo(&surface, &seams);
        return;
    }
    const int triangles = TriangleCount(mesh);
    // Rounds up: 5000 triangles make 3 blocks, of 2048, 2048 and 904. None make 0 blocks, and the
    // map gains nothing.
    const int blocks = (triangles + kSeamBlockTriangles - 1) / kSeamBlockTriangles;
    std::vector<std::unique_ptr<btTriangleInfoMap>> found(static_cast<std::size_t>(blocks));
    // Each call writes only its own slot of `found` and otherwise just reads, so the calls need no
    // lock.
    ForEachAtOnce(found.size(), [&](std::size_t index) {
        const int first = static_cast<int>(index) * kSeamBlockTriangles;
        TriangleBlock block(mesh, surface, first, std::min(kSeamBlockTriangles, triangles - first));
        BlockShape shape(block, surface, first);
        auto& own = found[index] = std::make_unique<btTriangleInfoMap>();
        // A new map starts with Bullet's defaults, so the caller's tolerances are copied for the
        // blocks to judge edges as `seams` would.
        own->m_convexEpsilon = seams.m_convexEpsilon;
        own->m_planarEpsilon = seams.m_planarEpsilon;
        own->m_equalVertexThreshold = seams.m_equalVertexThreshold;
        own->m_edgeDistanceThreshold = seams.m_edgeDistanceThreshold;
        own->m_maxEdgeAngleThreshold = seams.m_maxEdgeAngleThreshold;
        own->m_zeroAreaThreshold = seams.m_zeroAreaThreshold;
        btGenerateInternalEdgeInfo(&shape, own.get());
    });
    // A triangle of the only part is keyed by its number.
    for (std::size_t index = 0; index < found.size(); ++index) {
        // Merging runs on one thread, as the map cannot take inserts from several. Key 10 of block
        // 2 becomes 4096 + 10 = 4106.
        const int first = static_cast<int>(index) * kSeamBlockTriangles;
        const btTriangleInfoMap& own = *found[index];
        for (int entry = 0; entry < own.size(); ++entry)
            seams.insert(btHashInt(own.getKeyAtIndex(entry).getUid1() + first), *own.getAtIndex(entry));
    }
    // The surface keeps only the pointer, so `seams` must live as long as the surface uses it.
    surface.setTriangleInfoMap(&seams);
}

}  // namespace Engine
