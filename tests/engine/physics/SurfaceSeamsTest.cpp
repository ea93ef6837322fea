#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/SurfaceSeams.h"

using namespace Engine;

namespace {

using Seam = std::tuple<int, float, float, float>;

/// Rolling ground made as the levels make theirs: every face has corners of its own, so neighbours are found by
/// where their corners are. Some cells are flat and some are split the other way, to give every kind of seam. Every
/// other triangle may be moved aside a little, so that its corners are shared only within a wider margin.
std::unique_ptr<btTriangleMesh> Ground(int cells, float aside = 0) {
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
            const btVector3 shift(aside, 0, 0);
            if ((x + z) % 3 == 0) {
                mesh->addTriangle(a, b, d);
                mesh->addTriangle(b + shift, c + shift, d + shift);
            } else {
                mesh->addTriangle(a, b, c);
                mesh->addTriangle(a + shift, c + shift, d + shift);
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

TEST(SurfaceSeamsTest, FindsTheSameSeamsAsBulletInOnePiece) {
    struct Case {
        const char* name;
        std::unique_ptr<btStridingMeshInterface> mesh;
        std::size_t triangles;
        float sharedWithin = 0;  ///< How near corners must be to be shared, when not Bullet's own.
    };
    std::vector<Case> cases;
    cases.push_back({"one block", Ground(6), 72});
    cases.push_back({"eight blocks", Ground(90), 16200});
    cases.push_back({"neighbours a block apart", Strip(), 2 * kSeamBlockTriangles});
    auto stretched = Ground(40);
    stretched->setScaling({2, 0.5f, 3});
    cases.push_back({"stretched", std::move(stretched), 3200});
    cases.push_back({"corners shared within a wider margin", Ground(40, 0.001f), 3200, 0.01f});
    const auto first = Ground(6);
    const auto second = Ground(8);
    auto parts = std::make_unique<btTriangleIndexVertexArray>();
    parts->addIndexedMesh(first->getIndexedMeshArray()[0], PHY_INTEGER);
    parts->addIndexedMesh(second->getIndexedMeshArray()[0], PHY_INTEGER);
    cases.push_back({"two parts", std::move(parts), 72 + 128});

    for (const auto& [name, mesh, triangles, sharedWithin] : cases) {
        const auto margins = [&](btTriangleInfoMap& seams) {
            if (sharedWithin > 0) seams.m_equalVertexThreshold = sharedWithin * sharedWithin;
        };
        btBvhTriangleMeshShape serial(mesh.get(), true);
        btTriangleInfoMap expected;
        margins(expected);
        btGenerateInternalEdgeInfo(&serial, &expected);

        btBvhTriangleMeshShape parallel(mesh.get(), true);
        btTriangleInfoMap found;
        margins(found);
        FindSeams(parallel, found);

        EXPECT_EQ(parallel.getTriangleInfoMap(), &found) << name;
        const auto entries = Entries(found);
        EXPECT_EQ(entries, Entries(expected)) << name;
        EXPECT_EQ(entries.size(), triangles) << name;
        const auto convex = std::ranges::count_if(
            entries, [](const auto& entry) { return (std::get<0>(entry.second) & TRI_INFO_V0V1_CONVEX) != 0; });
        EXPECT_GT(convex, 0) << name;
    }
}

}  // namespace
