/*
 * Checks the meshes that MeshBuilder makes by measuring them instead of comparing vertices. Solids
 * are judged by the volume that their triangles enclose, which shows gaps and faces turned the
 * wrong way without knowing how a shape is divided. The other tests look at how a texture lies on
 * a quad and at how boxes of several materials are grouped into slots.
 */
#include "content/props/Materials.h"
#include "content/props/MeshBuilder.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell::Content;

namespace {

using MeshBuilderTest = EngineTest;

/// Calls `visit` with each triangle's first vertex and its area, as a vector to its front.
void ForEachTriangle(const Mesh& mesh, const std::function<void(const Vertex&, const Vec3&)>& visit) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // Half the cross product of two edges is as long as the triangle's area, and the order of
        // the corners decides which way it points.
        visit(mesh.vertices[mesh.indices[i]], glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f);
    }
}

TEST_F(MeshBuilderTest, SolidsAreClosedAndFaceOutwardsAlsoInTheMirror) {
    // A square of 2 by 2 without one corner of 1 by 1 has an area of 3, so an extrusion by 2 has
    // the volume 6.
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same shape with its corners in the opposite order, which must still face outwards.
    const Outline reversed(ell.rbegin(), ell.rend());
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box({}, {1, 2, 3});
         },
         6},
        {"bevelled box",
         [](MeshBuilder& m) {
             m.Box({}, {1, 2, 3}, 0.05f);
         },
         5.97f},
        {"pyramid",
         [](MeshBuilder& m) {
             m.TaperedBox({}, {2, 3, 2}, {0, 0});
         },
         4},
        {"upright beam",
         [](MeshBuilder& m) {
             m.Beam({}, {0, 4, 0}, {1, 0.5f});
         },
         2},
        {"cylinder",
         [](MeshBuilder& m) {
             m.Cylinder({}, {0, -2, 0}, 1, 48, 0.02f);
         },
         2 * kPi},
        {"cone",
         [](MeshBuilder& m) {
             m.Cone({}, {3, 0, 0}, 1, 0, 48);
         },
         kPi},
        {"sphere", [](MeshBuilder& m) { m.Sphere({}, 1, 48); }, 4 * kPi / 3},
        {"tube",
         [](MeshBuilder& m) {
             m.Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 48);
         },
         2 * kPi},
        {"concave extrusion", [&](MeshBuilder& m) { m.Extrude(ell, Axis::X, 0, 2); }, 6},
        {"extrusion the other way", [&](MeshBuilder& m) { m.Extrude(reversed, Axis::Y, 2, 0, 0.02f); }, 6},
    };
    for (const auto& solid : cases) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        // Adds the solid and its mirror image. Being turned and away from the origin, a missing
        // face changes the sum below.
        builder.Mirrored([&] { builder.At({5, 6, 7}, Euler(10, 20, 30), [&] { solid.add(builder); }); });

        float volume = 0;
        ForEachTriangle(*builder.Build(), [&](const Vertex& vertex, const Vec3& area) {
            // Each triangle forms a pyramid with the origin, of the volume dot / 3, which is
            // negative when the triangle faces the origin. Over a closed surface the parts outside
            // the solid cancel out.
            volume += glm::dot(vertex.position, area) / 3;
            EXPECT_GT(glm::dot(vertex.normal, area), 0);
        });
        // Halved because of the mirror image. The 1% leaves room for small bevels and for round
        // shapes made of 48 flat sides, which enclose slightly less.
        EXPECT_NEAR(volume / 2, solid.volume, solid.volume * 0.01f);
    }
}

TEST_F(MeshBuilderTest, AQuadShowsItsTextureUprightAndUnmirrored) {
    // Seen from +Z, the right-hand side is -X.
    const auto mesh = MeshBuilder().Quad({}, {2, 2}, kForward).Build();
    ASSERT_EQ(mesh->vertices.size(), 4u);
    for (const Vertex& vertex : mesh->vertices) {
        // At x = -1, the right-hand side, u is 1, and at x = 1 it is 0; v grows with the height.
        EXPECT_NEAR(vertex.uv.x, (1 - vertex.position.x) / 2, 1e-4);
        EXPECT_NEAR(vertex.uv.y, (1 + vertex.position.y) / 2, 1e-4);
        EXPECT_NEAR(vertex.normal.z, 1, 1e-4);
    }
}

TEST_F(MeshBuilderTest, EachMaterialIsOneSlotHoweverOftenItIsUsed) {
    MeshBuilder builder;
    builder.Use(Materials::Metal()).Box({}, Vec3(1));
    builder.Use(Materials::Matte()).Box({}, Vec3(1));
    // Another colour does not make another material, so this box joins the first one's slot.
    builder.Use(Materials::Metal(), kBlack).Box({}, Vec3(1));
    const MeshRenderer& renderer = builder.AddTo(SceneObject::Create("Yard"), "Crates");

    ASSERT_EQ(renderer.mesh->SlotCount(), 2u);
    EXPECT_EQ(renderer.MaterialOf(0), Materials::Metal());
    EXPECT_EQ(renderer.MaterialOf(1), Materials::Matte());
    // Two metal boxes against one matte box.
    EXPECT_EQ(renderer.mesh->Slot(0).count, 2 * renderer.mesh->Slot(1).count);
}

}  // namespace
