/*
 * Draws shapes, glows and icons for real and compares single pixels of the result. The fixture
 * sets up a red shape on a black canvas whose units equal screen pixels, so sizes in the style
 * fields can be read off as pixel distances. A test changes the style, calls Draw and then asks At
 * for colours; At reads the last bitmap, so a change without a new Draw goes unseen. Distances
 * count from the middle of the shape, with y pointing up.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/graphics/GlowModifier.h"
#include "game/graphics/MaterialIconProcessor.h"
#include "tests/support/DrawingTest.h"

using namespace Engine;
using namespace Vrell::UI;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares by distance in RGB and leaves alpha out, so a constant multiplied by 0.5 can stand for
// a faded colour on black. The listener prints the colour found when a check fails.
MATCHER_P(Looks, wanted, "") {
    *result_listener << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::length(Vec3(arg.r - wanted.r, arg.g - wanted.g, arg.b - wanted.b)) < 0.05f;
}

/// A red shape of 200 by 100 pixels on black.
class ShapeShadersTest : public DrawingTest {
protected:
    ShapeShadersTest() {
        canvas.referenceSize = kScreenSize;
        canvas.Owner().AddComponent<Image>().SetColor(kBlack);
        shape.GetRect().SetSize({200, 100});
        shape.graphicColor = kRed;
    }
    // The shape covers pixels -100 to 99 across and -50 to 49 upwards, so 99 is its last column
    // and 100 the first one outside.
    void Draw() { picture = Picture(); }
    /// From the middle of the shape.
    Color At(int x, int y) const { return picture.At(kScreenSize.x / 2 + x, kScreenSize.y / 2 + y); }

    Canvas& canvas = Canvas::Create("Canvas");
    RectangleGraphic& shape = canvas.GetRect().AddChild("Shape").Owner().AddComponent<RectangleGraphic>();
    Bitmap picture;
};

TEST_F(ShapeShadersTest, RoundedCornersAreClearAndSmoothAndStraightEdgesSharp) {
    // The order is top left, top right, bottom right, bottom left. The pixel at -92, 42 is about
    // 45 from the centre of its 40 arc and so outside. At the bottom right, 97, -48 is about 25
    // from the centre of the 20 arc and 91, -42 about 16. A radius of 40 there would clear that
    // last pixel too.
    shape.roundnessInPixels = Vec4(40, 0, 20, 0);
    Draw();
    EXPECT_THAT(At(-92, 42), Looks(kBlack));
    EXPECT_THAT(At(99, 49), Looks(kRed));
    EXPECT_THAT(At(100, 49), Looks(kBlack));
    EXPECT_THAT(At(97, -48), Looks(kBlack));
    EXPECT_THAT(At(91, -42), Looks(kRed));

    // Counts half-covered pixels in the 40 by 40 square around the large corner. The arc is about
    // 63 pixels long: a jagged edge would give almost none, a blurred one far more than 90.
    int blended = 0;
    for (int x = -100; x < -60; ++x) {
        for (int y = 10; y < 50; ++y) blended += At(x, y).r > 0.1f && At(x, y).r < 0.9f;
    }
    EXPECT_THAT(blended, testing::AllOf(testing::Gt(30), testing::Lt(90)));
}

TEST_F(ShapeShadersTest, AFrameIsHollowAndLiesWhereItIsPlaced) {
    shape.noFill = true;
    shape.frameWidth = 10;
    shape.outlineSize = 3;
    shape.outlineColor = kGreen;
    // The start is the inner edge of the frame. The half width is 100, so a frame of 10 begins at
    // 90, 95 or 100.
    for (const auto& [placement, start] :
         {std::pair{FramePlacement::Inside, 90}, {FramePlacement::Center, 95}, {FramePlacement::Outside, 100}}) {
        shape.framePlacement = placement;
        Draw();
        // The first offset cancels the start and so probes the middle of the shape. The outline of
        // 3 lies on both sides of the frame: -3 to -1 and 10 to 12.
        for (const auto& [x, wanted] : {std::pair{-start, kBlack},
                                        {-4, kBlack},
                                        {-1, kGreen},
                                        {0, kRed},
                                        {9, kRed},
                                        {12, kGreen},
                                        {13, kBlack}}) {
            EXPECT_THAT(At(start + x, 0), Looks(wanted)) << start << " + " << x;
        }
    }
}

TEST_F(ShapeShadersTest, AShadowFadesOutsideTheOutlineAndAGroupFadesEverything) {
    shape.outlineSize = 4;
    shape.outlineColor = kGreen;
    shape.shadowSize = 20;
    shape.shadowBlur = 10;
    shape.shadowColor = kBlue;
    Draw();
    EXPECT_THAT(At(102, 0), Looks(kGreen));
    EXPECT_THAT(At(110, 0), Looks(kBlue));
    // Outline 4 and shadow 20 end at 100 + 4 + 20 = 124, and there the blur has brought the shadow
    // down to half.
    EXPECT_NEAR(At(124, 0).b, 0.5f, 0.1f);
    EXPECT_THAT(At(133, 0), Looks(kBlack));

    // Over black, half the alpha is half the colour. The parts must fade as one picture: a shadow
    // or fill showing through the half-clear outline would tint the green.
    shape.Owner().AddComponent<CanvasGroup>().alpha = 0.5f;
    Draw();
    EXPECT_THAT(At(0, 0), Looks(kRed * 0.5f));
    EXPECT_THAT(At(102, 0), Looks(kGreen * 0.5f));
    EXPECT_THAT(At(110, 0), Looks(kBlue * 0.5f));
}

TEST_F(ShapeShadersTest, AnEmbossLightsTheEdgeThatFacesItsAngle) {
    shape.embossSize = 20;
    shape.embossAngle = 90;
    shape.embossStrength = 1;
    shape.embossHighlightColor = kGreen;
    shape.embossShadowColor = kBlue;
    Draw();
    EXPECT_THAT(At(0, 49), Looks(kGreen));
    EXPECT_THAT(At(0, -50), Looks(kBlue));
    // 25 pixels from the top edge is deeper than the emboss of 20. The right edge faces neither
    // towards the angle nor away from it, so it keeps the fill too.
    EXPECT_THAT(At(0, 25), Looks(kRed));
    EXPECT_THAT(At(99, 0), Looks(kRed));
}

TEST_F(ShapeShadersTest, ATextureIsUprightAndCroppedToFit) {
    shape.graphicColor = kWhite;
    // A square texture on a 2 by 1 shape keeps its full width and the middle half of its height,
    // from 0.25 to 0.75. The red above 0.8 is cut away; stretching would show it at the top, and a
    // flipped picture would swap green and blue.
    shape.texture = Texture::Painted(64, 64, [](Vec2 uv) { return uv.y > 0.8f ? kRed : uv.y > 0.5f ? kGreen : kBlue; });
    Draw();
    EXPECT_THAT(At(0, 48), Looks(kGreen));
    EXPECT_THAT(At(0, -48), Looks(kBlue));
}

TEST_F(ShapeShadersTest, AGlowFadesAwayBehindItsShape) {
    auto& glow = shape.Owner().AddComponent<GlowModifier>();
    glow.glowColor = kGreen;
    glow.spread = 10;
    glow.blur = 20;
    Draw();
    EXPECT_THAT(At(99, 0), Looks(kRed));
    EXPECT_GT(At(101, 0).g, 0.7f);
    // The glow is at half strength where the spread of 10 ends, and the blur fades it to both
    // sides of that line.
    EXPECT_NEAR(At(110, 0).g, 0.5f, 0.05f);
    EXPECT_THAT(At(129, 0), Looks(kBlack));

    glow.power = 2;
    shape.noFill = true;
    Draw();
    // The power is an exponent on the fade: 0.5 squared is 0.25.
    EXPECT_NEAR(At(110, 0).g, 0.25f, 0.05f);
    // A hollow shape does not let the glow behind it show through its middle.
    EXPECT_THAT(At(0, 0), Looks(kBlack));
}

TEST_F(ShapeShadersTest, AnIconTagDrawsItsGlyph) {
    Text& text = shape.GetRect().AddChild("Icon").Owner().AddComponent<Text>();
    text.SetStyle({.size = 96, .align = Align::Centre, .wrap = false});
    text.SetText("<icon=plus_thick>");
    text.Owner().AddComponent<MaterialIconProcessor>().SetTextComponent(&text);
    Draw();
    // The white points lie on the middle and the four arms of the plus. The diagonals between the
    // arms, and 60 to the right, must show the red shape behind; letters of an unreplaced tag
    // would not fit this pattern.
    for (const auto& [x, y] : {std::pair{0, 0}, {24, 0}, {-24, 0}, {0, 24}, {0, -24}})
        EXPECT_THAT(At(x, y), Looks(kWhite));
    for (const auto& [x, y] : {std::pair{24, 24}, {-24, -24}, {60, 0}}) EXPECT_THAT(At(x, y), Looks(kRed));
}

}  // namespace
