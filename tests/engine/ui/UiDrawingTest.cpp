/*
 * Renders real pictures of the interface and checks their pixels, draw counts and mesh versions.
 * The fixture makes one canvas unit equal one pixel and adds a camera that clears to a colour, so
 * positions in a test can be read straight off the bitmap. Block and Label build the scene,
 * Picture() draws it, and Ink finds the bounds of what is red. Renderer::Statistics() describes
 * the latest picture, so it has to be read before the next one is drawn.
 */
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/WorldText.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawingTest : public WithDrawing<UiTest> {
protected:
    UiDrawingTest() {
        // Without this the canvas would scale its content, and the pixel coordinates in the tests
        // would no longer match the sizes given to Block.
        Root().Require<Canvas>().referenceSize = kScreenSize;
        camera = Spawn<Camera>();
        camera->clear = Camera::Clear::Color;
    }

    static Image& Block(RectTransform& parent, const Vec2& corner, const Vec2& size, const Color& color) {
        auto& image = Box(parent, corner, size).Require<Image>();
        image.SetColor(color);
        return image;
    }
    static Text& Label(RectTransform& parent, std::string_view text, float size) {
        auto& label = parent.AddChild("Label").Stretch().Owner().AddComponent<Text>();
        label.SetStyle({.font = Fonts::kHeading, .size = size, .align = Align::Centre});
        label.SetText(text);
        return label;
    }
    /// Around the pixels with much red in them.
    static Rect Ink(const Bitmap& picture) {
        // Each pixel counts as a square one unit wide, so the right and top bounds lie just past
        // the last red pixel. White counts as red too, which lets white text be found on blue or
        // green. A picture without red gives an empty rectangle.
        std::optional<Rect> ink;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const Rect pixel{Vec2(x, y), Vec2(x + 1, y + 1)};
                if (picture.At(x, y).r > 0.5f) ink = ink.value_or(pixel).Union(pixel);
            }
        }
        return ink.value_or(Rect{});
    }

    Ref<Camera> camera;
};

TEST_F(UiDrawingTest, LabelledButtonsShareDrawsYetADialogCoversTheirText) {
    std::vector<Text*> labels;
    for (int i = 0; i < 12; ++i)
        labels.push_back(&Label(Block(Root(), Vec2(i * 50, 0), {48, 48}, kBlue).GetRect(), "GO", 24));
    // A fully clear block over the whole screen must not add a draw of its own.
    Block(Root(), {}, kScreenSize, kClear);
    // The draws made without the canvas are the baseline; the later counts are differences from
    // it.
    Root().Require<Canvas>().SetEnabled(false);
    Picture();
    const int drawsWithoutInterface = Renderer::Statistics().draws;

    Root().Require<Canvas>().SetEnabled(true);
    // First and last label start 11 * 50 = 550 apart, so a wider span proves that both ends of the
    // row are drawn.
    EXPECT_GT(Ink(Picture()).Width(), 550);
    // One draw for the twelve blocks and one for the twelve texts, although they alternate in the
    // tree. That is allowed because no block overlaps the text of another button.
    EXPECT_EQ(Renderer::Statistics().draws - drawsWithoutInterface, 2);

    const auto version = labels[0]->MeshVersion();
    Block(Root(), {100, 0}, {540, 100}, kGreen);
    // The dialog spans x 100 to 640 and hides the labels from the third on. It must be drawn after
    // the text, which costs the third draw.
    EXPECT_LT(Ink(Picture()).max.x, 100);
    EXPECT_EQ(Renderer::Statistics().draws - drawsWithoutInterface, 3);
    // Adding a block elsewhere must not rebuild the mesh of an untouched label.
    EXPECT_EQ(labels[0]->MeshVersion(), version);
}

TEST_F(UiDrawingTest, GroupsFadeAndNestedMasksCutOnlyWhatIsBelowThem) {
    const auto disc = std::make_shared<Sprite>(
        Texture::Painted(64, 64, [](Vec2 uv) { return kWhite.WithAlpha(glm::length(uv - 0.5f) < 0.5f ? 1 : 0); }));
    // Cuts its children to a disc of radius 100 without showing the disc itself.
    const auto roundMask = [&](RectTransform& parent, const Vec2& corner) -> RectTransform& {
        Image& image = Block(parent, corner, {200, 200}, kWhite);
        image.SetSprite(disc);
        auto& mask = image.Owner().AddComponent<Mask>();
        mask.shape = Mask::Shape::Graphic;
        mask.showGraphic = false;
        return image.GetRect();
    };
    auto& outer = roundMask(Root(), {0, 0});
    Block(outer, {}, kScreenSize, kBlue);
    Block(roundMask(outer, {100, 0}), {}, kScreenSize, kRed);
    auto& window = Root().AddChild("Window").Place(Align::BottomLeft, {400, 0}, {100, 100});
    window.Owner().AddComponent<Mask>();
    window.Owner().AddComponent<CanvasGroup>().alpha = 0.5f;
    Block(window, {}, kScreenSize, kGreen);

    Picture();
    const Bitmap picture = Picture();
    // Outside the outer disc: (10, 10) is 127 from its centre at (100, 100).
    EXPECT_EQ(picture.At(10, 10), kBlack);
    // 81 from the outer centre but 120 from the inner one at (200, 100), so only the outer mask's
    // own child shows.
    EXPECT_EQ(picture.At(110, 180), kBlue);
    EXPECT_EQ(picture.At(150, 100), kRed);
    // Within the inner disc, 90 from its centre, but 131 from the outer one. A nested mask may
    // only narrow its parent's.
    EXPECT_EQ(picture.At(195, 190), kBlack);
    // The last column of the window from 400 to 500, at half strength from the group; the next
    // pixel is already cut.
    EXPECT_NEAR(picture.At(499, 50).g, 0.5f, 0.01f);
    EXPECT_EQ(picture.At(500, 50), kBlack);
}

TEST_F(UiDrawingTest, ImagesFillAndSlice) {
    Image& dial = Block(Root(), {0, 0}, {100, 100}, kRed);
    dial.SetFill(Image::Fill::Clockwise);
    // 0.375 of a turn is 135 degrees, clockwise from the top. The point (95, 10) is at about 132
    // degrees and filled, (90, 4) at about 139 and not.
    dial.SetFillAmount(0.375f);
    Image& bar = Block(Root(), {100, 0}, {100, 100}, kGreen);
    bar.SetFill(Image::Fill::TopToBottom);
    // A quarter from the top fills y 75 to 100, so the samples at 76 and 74 straddle the edge.
    bar.SetFillAmount(0.25f);
    Image& frame = Block(Root(), {200, 0}, {400, 100}, kWhite);
    frame.SetType(Image::Type::Sliced);
    // The red quarter is 4 of 16 pixels wide and lies inside the border of 6, which keeps its
    // size. Plain stretching by 400 / 16 = 25 would make it 100 wide and turn the sample at 205
    // red.
    frame.SetSprite(std::make_shared<Sprite>(
        Texture::Painted(16, 16, [](Vec2 uv) { return uv.x < 0.25f ? kRed : kBlue; }), Vec4(6)));

    const Bitmap picture = Picture();
    const std::vector<std::tuple<int, int, Color>> expected{{97, 97, kRed},   {95, 10, kRed},    {90, 4, kBlack},
                                                            {45, 90, kBlack}, {150, 76, kGreen}, {150, 74, kBlack},
                                                            {202, 2, kRed},   {205, 2, kBlue}};
    for (const auto& [x, y, color] : expected) EXPECT_EQ(picture.At(x, y), color) << x << ", " << y;
}

TEST_F(UiDrawingTest, CapitalsAndIconsAreCentredAndSharpOnAScaledCanvas) {
    // A third of the screen as reference scales the canvas by 3, so glyphs drawn at the nominal
    // size of 30 and enlarged would show blurred edges.
    Root().Require<Canvas>().referenceSize = Vec2(kScreenSize) / 3.0f;
    Text& label = Label(Root(), "H", 30);
    const Bitmap picture = Picture();
    const Rect letter = Ink(picture);
    EXPECT_LE(glm::distance(letter.Centre(), Vec2(kScreenSize) / 2.0f), 1.5f);
    int greyPixels = 0;
    for (int x = 0; x < picture.width; ++x) {
        // Five pixels below the top of the H, the row crosses the two stems and misses the bar
        // between them.
        const float red = picture.At(x, static_cast<int>(letter.max.y) - 5).r;
        greyPixels += red > 0.02f && red < 0.98f;
    }
    EXPECT_LE(greyPixels, 4) << "one for each side of the two stems";

    label.SetText("\U000F0765");  // A disc.
    EXPECT_LE(glm::distance(Ink(Picture()).Centre(), letter.Centre()), 2.5f);
}

TEST_F(UiDrawingTest, TextSurvivesTheAtlasFillingUp) {
    Label(Root(), "STEADY", 40);
    const Bitmap before = Picture();
    Text& hidden = Label(Root(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 200);
    hidden.GetRect().SetAnchoredPosition({5000, 0});
    // The alphabet off the screen grows until it overflows the atlas, and the visible word must
    // look the same in every frame on the way. Size 256 ends the loop in any case; if the atlas
    // has not been renewed by then, the check below fails.
    while (Service<GlyphAtlas>().Generation() == 0 && hidden.Style().size < 256) {
        ++hidden.EditStyle().size;
        ASSERT_TRUE(Picture().pixels == before.pixels);
    }
    EXPECT_EQ(Service<GlyphAtlas>().Generation(), 1);
}

TEST_F(UiDrawingTest, WorldTextStandsInTheSceneOnItsLayer) {
    auto& sign = Spawn<WorldText>();
    sign.SetText("HHH");
    sign.EditStyle().size = 2;
    sign.GetTransform().SetPosition({3, 1, 10});
    const Rect near = Ink(Picture());
    EXPECT_LE(glm::distance(near.Centre(), Vec2(camera->WorldToScreen({3, 1, 10}))), 2);
    sign.GetTransform().SetPosition({3, 1, 20});
    // Twice the distance gives half the width, which holds for text in perspective but not for an
    // overlay.
    EXPECT_NEAR(Ink(Picture()).Width(), near.Width() / 2, 2);

    camera->layers = ~LayerBit(sign.Owner().layer);
    EXPECT_TRUE(Ink(Picture()).IsEmpty());
    camera->layers = kAllLayers;

    auto& wall = MeshRenderer::Add(SceneObject::Create("Wall"), Mesh::Box({40, 40, 1}), std::make_shared<Material>());
    wall.material->color = kBlue;
    wall.GetTransform().SetPosition({0, 0, 25});
    // The text stands at z 20: a wall at 25 is behind it, and one at 15 must hide it through the
    // depth test.
    EXPECT_FALSE(Ink(Picture()).IsEmpty());
    wall.GetTransform().SetPosition({0, 0, 15});
    EXPECT_TRUE(Ink(Picture()).IsEmpty());
}

TEST_F(UiDrawingTest, ACamerasCanvasLiesUnderEveryOverlay) {
    Block(Root(), {}, {100, 100}, kGreen);
    Canvas& canvas = Canvas::Create("With camera", 100);
    canvas.referenceSize = kScreenSize;
    canvas.renderMode = RenderMode::ScreenSpaceCamera;
    Block(canvas.GetRect(), {50, 0}, {100, 100}, kRed);
    // Order 100 puts the red block over the green one, so its full width from 50 to 150 shows.
    EXPECT_EQ(Ink(Picture()), (Rect{{50, 0}, {150, 100}})) << "an overlay until it has a camera";

    canvas.worldCamera = camera;
    // Now the root overlay covers it up to x 100, whatever the sorting order says.
    EXPECT_EQ(Ink(Picture()), (Rect{{100, 0}, {150, 100}}));
}

TEST_F(UiDrawingTest, APictureThatIsForeseenIsPreparedByTheNextLoadsWarmUpWhichShowsNothing) {
    // Counts how often the renderer binds it, which shows use even when no pixel changes.
    struct CountedBinds : Texture {
        CountedBinds() : Texture(Bitmap(2, 2, kWhite)) {}
        void Bind(int unit) override {
            ++binds;
            Texture::Bind(unit);
        }
        int binds = 0;
    };
    Scenes::Register("Bare", [] {});
    Picture();
    // The baseline is taken from a load as well, so the later difference comes from the foreseen
    // picture alone.
    Scenes::Load("Bare", LoadMode::Additive);
    const Bitmap withNothingForeseen = Picture();
    const int drawsWithNothingForeseen = Renderer::Statistics().draws;

    const auto picture = std::make_shared<CountedBinds>();
    Graphic::Foresee(nullptr, picture);
    Picture();
    // Foreseeing a picture must not draw it by itself; that waits for the next load.
    EXPECT_EQ(picture->binds, 0);
    Scenes::Load("Bare", LoadMode::Additive);
    EXPECT_TRUE(Picture().pixels == withNothingForeseen.pixels);
    EXPECT_EQ(picture->binds, 1);
    EXPECT_EQ(Renderer::Statistics().draws, drawsWithNothingForeseen + 1);
    Picture();
    // The warm-up happens once, so an ordinary frame afterwards leaves the count alone.
    EXPECT_EQ(picture->binds, 1);
}

}  // namespace
