#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/SurfaceSeams.h"

using namespace Engine;

namespace {

using Seam = std::tuple<int, float, float, float>;

/// Rolling ground made as the levels make theirs: every face has corners of its own, so neighbours are found by
/// where their corners are. Some cells are flat and some are split the other way, to give every kind of seam.
std::unique_ptr<btTriangleMesh> Ground(int cells) {
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto height = [](int x, int z) {
        if (x > 10 && x < 20) return 2.0f;  // A flat pad, with a sharp rim.
        return std::sin(static_cast<float>(x) * 0.7f) * std::cos(static_cast<float>(z) * 0.4f) * 1.5f;
    };
    const auto at = [&](int x, int z) {
        return btVector3(static_cast<float>(x) * 2, height(x, z), static_cast<float>(z) * 2);
    };
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) {
            const btVector3 a = at(x, z), b = at(x + 1, z), c = at(x + 1, z + 1), d = at(x, z + 1);
            if ((x + z) % 3 == 0) {
                mesh->addTriangle(a, b, d);
                mesh->addTriangle(b, c, d);
            } else {
                mesh->addTriangle(a, b, c);
                mesh->addTriangle(a, c, d);
            }
        }
    }
    mesh->addTriangle(at(0, 0), at(0, 0), at(1, 1));  // No area: has no neighbours.
    return mesh;
}

/// Two rows of cells, a block of triangles each, the second under the first, so that the triangle a block after any
/// triangle of the first row is the neighbour across the seam between the rows.
std::unique_ptr<btTriangleMesh> Strip() {
    auto mesh = std::make_unique<btTriangleMesh>();
    const auto at = [](int x, int z) {
        return btVector3(static_cast<float>(x), static_cast<float>(z * z), static_cast<float>(z));
    };
    for (int z : {1, 0}) {
        for (int x = 0; x < kSeamBlockTriangles / 2; ++x) {
            const btVector3 a = at(x, z), b = at(x + 1, z), c = at(x + 1, z + 1), d = at(x, z + 1);
            if (z == 1) {  // Its lower edge first.
                mesh->addTriangle(a, b, c);
                mesh->addTriangle(a, c, d);
            } else {  // Its upper edge first.
                mesh->addTriangle(a, c, d);
                mesh->addTriangle(a, b, c);
            }
        }
    }
    return mesh;
}

std::map<int, Seam> Entries(const btTriangleInfoMap& seams) {
    std::map<int, Seam> entries;
    for (int i = 0; i < seams.size(); ++i) {
        const btTriangleInfo& info = *seams.getAtIndex(i);
        entries[seams.getKeyAtIndex(i).getUid1()] =
            Seam{info.m_flags, info.m_edgeV0V1Angle, info.m_edgeV1V2Angle, info.m_edgeV2V0Angle};
    }
    return entries;
}

TEST(SurfaceSeamsTest, FindsTheSameSeamsAsBulletInOnePieceForSurfacesOfAnySize) {
    struct Case {
        std::unique_ptr<btTriangleMesh> mesh;
        std::size_t triangles;
    };
    Case cases[] = {{Ground(6), 72}, {Ground(90), 16200}, {Strip(), 2 * kSeamBlockTriangles}};
    for (const auto& [mesh, triangles] : cases) {
        btBvhTriangleMeshShape serial(mesh.get(), true);
        btTriangleInfoMap expected;
        btGenerateInternalEdgeInfo(&serial, &expected);

        btBvhTriangleMeshShape parallel(mesh.get(), true);
        btTriangleInfoMap found;
        FindSeams(parallel, found);

        EXPECT_EQ(parallel.getTriangleInfoMap(), &found);
        const auto entries = Entries(found);
        EXPECT_EQ(entries, Entries(expected)) << triangles;
        EXPECT_EQ(entries.size(), triangles);
        const int convex = static_cast<int>(std::ranges::count_if(
            entries, [](const auto& entry) { return (std::get<0>(entry.second) & TRI_INFO_V0V1_CONVEX) != 0; }));
        EXPECT_GT(convex, 0) << triangles;
    }
}

}  // namespace
