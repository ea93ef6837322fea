/*
 * Checks what a rectangle graphic and its glow write into their meshes, without drawing a pixel.
 * The fixture puts a 100 by 40 shape under the test's UI root; a test sets style fields and reads
 * the vertices back through GetMesh, which takes in changed fields without a frame passing. Glow
 * tests add a GlowModifier and look up the separate GlowGraphic it makes. Frames are needed where
 * the glow has to catch up with its object's place, order or destruction.
 */
#include "game/graphics/GlowModifier.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using namespace Vrell::UI;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class ShapeMeshTest : public UiTest {
protected:
    /// 'r', 'b' or, for a blend, '-' for each vertex.
    std::string Colours() {
        // Vertex colours are stored as bytes, so the constants go through ToBytes before the
        // comparison. It is exact: a corner that is off by one step counts as a blend.
        std::string letters;
        for (const UiVertex& vertex : shape.GetMesh().vertices) {
            letters += vertex.color == ToBytes(kRed) ? 'r' : vertex.color == ToBytes(kBlue) ? 'b' : '-';
        }
        return letters;
    }
    // Inactive objects are included, and the search starts at the root because the glow is a
    // sibling of the shape, not its child.
    GlowGraphic* FindGlow() { return Root().Owner().GetComponentInChildren<GlowGraphic>(Inactive::Include); }
    const UiVertex& GlowCorner() { return FindGlow()->GetMesh().vertices.at(0); }

    // Must stay above the shape, since members are initialised in order of declaration and the
    // shape is added to this rect's object.
    RectTransform& rect = Root().AddChild("Shape").Place(Align::Centre, {}, {100, 40});
    RectangleGraphic& shape = rect.Owner().AddComponent<RectangleGraphic>();
};

TEST_F(ShapeMeshTest, StyleIsPackedIntoTheVertices) {
    shape.frameWidth = 2.5f;
    shape.framePlacement = FramePlacement::Outside;
    shape.outlineSize = 1;
    shape.shadowSize = 3;
    shape.shadowBlur = 4;
    shape.outlineColor = Color{0.5f, 1, 0, 1};
    shape.roundnessInPixels = Vec4(12, 3, 4, 5);
    shape.uniformRoundness = true;
    UiVertex corner = shape.GetMesh().vertices.at(0);
    // Half the size is 50 by 20. Outline 1, shadow 3 and blur 4 add 8, and one more unit brings
    // the corner to -59, -29. The frame adds nothing while the shape is filled.
    EXPECT_EQ(corner.position, Vec3(-59, -29, 0));
    EXPECT_EQ(corner.uv0, Vec4(0, 0, 100, 40));
    // With uniform roundness the first radius, 12, serves for the four corners and 3, 4 and 5 are
    // ignored.
    EXPECT_EQ(corner.uv1, Vec4(12));
    EXPECT_EQ(corner.uv2, Vec4(1, 3, 4, 1));
    // Two colour channels share a float, the second multiplied by 256. Red 0.5 becomes 128 and
    // green 255 * 256 = 65280; blue 0 and alpha 1 give 65280 in the next one.
    EXPECT_EQ(corner.uv3, Vec4(128 + 65280, 65280, 0, 65280));
    EXPECT_FLOAT_EQ(corner.normal.y, 2.3561945f);

    shape.noFill = true;
    shape.useMaxRoundness = true;
    corner = shape.GetMesh().vertices.at(0);
    EXPECT_EQ(corner.position, Vec3(-61, -31, 0));
    // The largest radius is half the shorter side, 40 / 2, and it overrides the 12 set before.
    EXPECT_EQ(corner.uv1, Vec4(20));
    EXPECT_EQ(corner.uv2, Vec4(-8194, 3, 4, 513));

    rect.SetSize({0, 40});
    EXPECT_TRUE(shape.GetMesh().vertices.empty());
}

TEST_F(ShapeMeshTest, EachGradientColoursItsOwnVertices) {
    shape.graphicColor = kRed;
    shape.gradientColor = kBlue;
    shape.gradient = ColorGradient{{{0.1f, kBlue}, {0.9f, kRed}}};
    shape.gradientAngle = 90;
    shape.radialMode = RadialMode::CircleCover;
    shape.gradientQuality = 1;  // Raised to 2.
    // The plain types make four vertices, starting at the lower left and going up, across and
    // down. The last two types make rows of three from the bottom up, a 3 by 3 grid of two cells a
    // side. At 90 degrees the bottom row lies before the key at 0.1 and the top row past the one
    // at 0.9, so just the middle row blends. The circle is blue at the far left and right but
    // still blending at the nearer top and bottom.
    for (const auto& [type, expected] : {std::pair{GradientType::None, "rrrr"},
                                         {GradientType::Vertical, "brrb"},
                                         {GradientType::Horizontal, "rrbb"},
                                         {GradientType::Gradient, "bbb---rrr"},
                                         {GradientType::Radial, "b-bbrbb-b"}}) {
        shape.gradientType = type;
        EXPECT_EQ(Colours(), expected);
    }
    shape.radialMode = RadialMode::Ellipse;
    EXPECT_EQ(Colours(), "bbbbrbbbb");
    shape.gradientQuality = 50;
    // 800 triangles are two for each cell of a 20 by 20 grid, so a quality of 50 is cut to 20.
    EXPECT_EQ(shape.GetMesh().indices.size(), 800u * 3);
}

TEST_F(ShapeMeshTest, AGlowFollowsTheShapeOfItsSource) {
    auto& modifier = rect.Owner().AddComponent<GlowModifier>();
    modifier.extraSize = 10;
    modifier.power = 0;
    shape.useMaxRoundness = true;
    Frames();
    // Extra size 10 on each side makes the glow 120 by 60, so the corner starts from -60, -30 and
    // goes 11 further out. The largest radius follows the grown size: 60 / 2 = 30.
    EXPECT_EQ(GlowCorner().position, Vec3(-71, -41, 0));
    EXPECT_EQ(GlowCorner().uv0, Vec4(0, 0, 120, 60));
    EXPECT_EQ(GlowCorner().uv1, Vec4(30));
    // A power of 0 arrives as 0.01.
    EXPECT_EQ(GlowCorner().uv2, Vec4(0, 10, 0.01f, 0));

    shape.noFill = true;
    shape.frameWidth = 4;
    shape.framePlacement = FramePlacement::Center;
    EXPECT_EQ(GlowCorner().uv2.w, -4101);
    // A centred frame puts half its width outside the shape, so 4 moves the corner out by 2. No
    // frame has run since the source changed: asking for the glow's mesh is enough.
    EXPECT_EQ(GlowCorner().position, Vec3(-73, -43, 0));

    // Taken after the mesh was read, so that the rebuild for the new frame is already counted and
    // a later one would show.
    const auto version = FindGlow()->MeshVersion();
    Frames(3);
    FindGlow()->GetMesh();
    EXPECT_EQ(FindGlow()->MeshVersion(), version) << "an idle glow was rebuilt";
}

TEST_F(ShapeMeshTest, WithoutASourceAGlowTakesTheCornersOfItsModifier) {
    auto& modifier = Box(Root(), {}, {100, 40}).Owner().AddComponent<GlowModifier>();
    modifier.extraSize = 10;
    modifier.useMaxRoundness = true;
    Frames();
    // Half of the box's 40. The extra size does not raise this radius to 30 as it does when a
    // shape is the source.
    EXPECT_EQ(GlowCorner().uv1, Vec4(20));
}

TEST_F(ShapeMeshTest, AGlowStaysJustBehindItsObjectAndGoesWithIt) {
    auto& modifier = rect.Owner().AddComponent<GlowModifier>();
    const Ref<GlowGraphic> glow = FindGlow();
    modifier.offset = Vec2(5, -5);
    Root().AddChild("Other");
    // Moving the shape to the end puts "Other" between it and the glow, which then has to move up
    // again to be drawn right before its shape.
    rect.GetTransform().SetAsLastSibling();
    rect.SetAnchoredPosition({30, 30});
    Frames();
    EXPECT_EQ(glow->GetTransform().SiblingIndex(), rect.GetTransform().SiblingIndex() - 1);
    EXPECT_EQ(glow->GetRect().AnchoredPosition(), Vec2(35, 25));
    EXPECT_FALSE(glow->raycastTarget);

    // The glow is not a child of the shape, so switching the shape must be passed on to it.
    // Switching the root tests the other way, through a common parent. Both take effect at once,
    // with no frame between.
    for (SceneObject* switched : {&rect.Owner(), &Root().Owner()}) {
        switched->SetActive(false);
        EXPECT_FALSE(glow->IsLive());
        switched->SetActive(true);
        EXPECT_TRUE(glow->IsLive());
    }
    rect.Owner().Destroy();
    Frames(2);
    EXPECT_EQ(FindGlow(), nullptr);
}

}  // namespace
