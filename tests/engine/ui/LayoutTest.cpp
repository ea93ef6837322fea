/*
 * Checks where UI rectangles land on the screen once the window, the hierarchy or the contents
 * change. The tests build small trees under Root(), let Frames() or a direct Rebuild run the
 * layout, and compare pixel edges or sizes with figures worked out by hand. Screen y grows
 * upwards, and the window is 1920 by 1080 until a test sets another size.
 */
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

class LayoutTest : public UiTest {
protected:
    /// Left, bottom, right and top on the screen, in whole pixels.
    static std::vector<long> Edges(const RectTransform& rect) {
        // Scaling can leave fractions in the edges, so they are rounded to let ElementsAre compare
        // them exactly.
        const Rect bounds = rect.ScreenBounds();
        return {std::lround(bounds.min.x), std::lround(bounds.min.y), std::lround(bounds.max.x),
                std::lround(bounds.max.y)};
    }
};

using testing::ElementsAre;

TEST_F(LayoutTest, TheReferenceAreaFitsAnyWindowAndCornersFollowIt) {
    auto& corner = Root().AddChild("Corner").Place(Align::TopRight, {-30, -30}, {300, 150});
    auto& inside = corner.AddChild("Inside").Stretch(Padding::All(15));

    Screen::SetSize({2560, 1080});
    Frames();
    EXPECT_EQ(Root().Size(), Vec2(2560, 1080));
    // The corner's right edge is 2560 - 30 = 2530 and its left edge 2530 - 300 = 2230; the padding
    // of 15 brings these in to 2515 and 2245.
    EXPECT_THAT(Edges(inside), ElementsAre(2245, 915, 2515, 1035));

    Screen::SetSize({1024, 768});
    Frames();
    // 1024 / 1920 is the tighter ratio, so the scale is 0.533 and the root is 768 / 0.533 = 1440
    // units high. The margin of 30 then covers 16 pixels and the width of 300 covers 160, hence
    // 848 to 1008.
    EXPECT_NEAR(Root().Size().y, 1440, 0.01f);
    EXPECT_THAT(Edges(corner), ElementsAre(848, 672, 1008, 752));
}

TEST_F(LayoutTest, MovingTheTransformMovesTheRectangleForGood) {
    auto& hand = Root().AddChild("Hand").Place(Align::TopLeft, {}, {100, 100});
    hand.GetTransform().SetPosition({200, 1000, 0});
    Screen::SetSize({2560, 1080});
    Frames();
    // Height 1000 is 80 below the top edge at 1080. The move has to be stored as an anchored
    // position, or the layout after the resize would put the rectangle back in the corner.
    EXPECT_EQ(hand.AnchoredPosition(), Vec2(200, -80));
}

TEST_F(LayoutTest, ANewParentKeepsEitherThePlaceOrTheAnchoring) {
    auto& panel = Box(Root(), {500, 500}, {400, 200});
    auto& kept = Box(Root(), {10, 10}, {50, 50});
    auto& stretched = Root().AddChild("Stretched").Stretch();
    kept.GetTransform().SetParent(&panel.GetTransform(), Keep::World);
    stretched.GetTransform().SetParent(&panel.GetTransform(), Keep::Local);
    EXPECT_THAT(Edges(kept), ElementsAre(10, 10, 60, 60));
    EXPECT_EQ(Edges(stretched), Edges(panel));
}

TEST_F(LayoutTest, ScreenPointsConvertThroughRotationAndScale) {
    auto& wheel = Root().AddChild("Wheel");
    wheel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    wheel.GetTransform().SetLocalScale(Vec3(2));
    // The point is 80 pixels above the centre. Undoing the quarter turn lays that along local x,
    // and undoing the scale of 2 halves it to 40.
    EXPECT_LT(glm::distance(*wheel.ScreenToLocal({960, 620}), Vec2(40, 0)), 0.01f);

    // A zero scale has no inverse, so no local point exists and the test for containment must
    // answer false.
    wheel.GetTransform().SetLocalScale({0, 1, 1});
    EXPECT_FALSE(wheel.ContainsScreenPoint({960, 540}));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndFollowsItsChildren) {
    auto& row = Box(Root(), {}, {1000, 200});
    auto& layout = row.Owner().AddComponent<RowLayout>();
    layout.padding = Padding::All(10);
    layout.spacing = 20;
    layout.childAlignment = Align::Left;
    auto& first = Box(row, {}, {100, 40});
    auto& spring = Box(row, {}, {100, 40});
    spring.Owner().AddComponent<LayoutElement>().flexibleSize = {1, 1};
    auto& last = Box(row, {}, {200, 40});
    Frames();
    EXPECT_THAT(Edges(first), ElementsAre(10, 80, 110, 120));
    // Of 1000, padding takes 20, the two gaps 40 and the preferred widths 400. The spare 540 goes
    // to the one flexible child: 100 + 540 = 640, from 130 to 770.
    EXPECT_THAT(Edges(spring), ElementsAre(130, 10, 770, 190));

    first.Owner().SetActive(false);
    Frames();
    // A hidden child gives up its gap as well as its width: 980 - 20 - 200 = 760.
    EXPECT_THAT(Edges(spring), ElementsAre(10, 10, 770, 190));

    last.GetTransform().SetSiblingIndex(0);
    Frames();
    EXPECT_THAT(Edges(spring), ElementsAre(230, 10, 990, 190));

    row.SetSize({500, 200});
    Frames();
    EXPECT_THAT(Edges(spring), ElementsAre(230, 10, 490, 190));

    last.Owner().Destroy();
    Frames(2);
    EXPECT_THAT(Edges(spring), ElementsAre(10, 10, 490, 190));
}

TEST_F(LayoutTest, ACardGrowsAndShrinksWithItsWrappedText) {
    auto& card = Box(Root(), {}, {300, 10});
    card.Owner().AddComponent<ColumnLayout>().padding = Padding::All(20);
    card.Owner().AddComponent<ContentFitter>().fitWidth = false;
    auto& row = card.AddChild("Row");
    row.Owner().AddComponent<RowLayout>();
    Box(row, {}, {60, 10});
    auto& text = row.AddChild("Body").Owner().AddComponent<Text>();
    text.EditStyle().size = 30;

    text.SetText("Reverse the trailer into the bay");
    Frames();
    EXPECT_NEAR(text.GetRect().Size().x, 200, 0.01f);
    // Padding leaves 260 and the box takes 60, so the text wraps at 200 into three lines of 1.2 *
    // 30 = 36. Width has to be settled before height for this to come out.
    EXPECT_NEAR(card.Size().y, 40 + 3 * 36, 0.01f);

    text.SetText("Stop");
    Frames();
    EXPECT_NEAR(card.Size().y, 40 + 36, 0.01f);
}

TEST_F(LayoutTest, AGridWrapsToItsWidthOrFillsFixedRows) {
    auto& area = Box(Root(), {}, {320, 400});
    auto& grid = area.Owner().AddComponent<GridLayout>();
    grid.spacing = {10, 10};
    std::vector<RectTransform*> tiles(5);
    for (auto& tile : tiles) tile = &area.AddChild("Tile");
    Frames();
    // Three tiles of 100 with two gaps of 10 fill 320 exactly, so the fifth tile is second in the
    // second row.
    EXPECT_THAT(Edges(*tiles[4]), ElementsAre(110, 190, 210, 290));

    grid.rows = 2;
    Layout::Rebuild(area);
    // With fixed rows the tiles run down each column first, so the fifth one starts the third
    // column.
    EXPECT_THAT(Edges(*tiles[4]), ElementsAre(220, 300, 320, 400));
    EXPECT_EQ(Layout::WishOf(area, 0).preferred, 320);
}

}  // namespace
