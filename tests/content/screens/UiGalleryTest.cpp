/*
 * Opens the widget gallery scene and uses its pages as a player would, checking windows, stacked
 * views, tabs, control sizes and drawing cost. The gallery's buttons write to the log, and
 * counting those lines shows how often an answer was taken. One fixture template opens the gallery
 * over either base: the plain engine test for behaviour, the drawing test for counting draw calls.
 * Every case starts from a freshly loaded gallery and reaches its page by clicking.
 */
#include "content/scenes/Install.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/menus/widgets/ScrollPageButton.h"
#include "game/views/GlobalViewStack.h"
#include "game/views/modal/ModalWindow.h"
#include "tests/support/DrawingTest.h"
#include "tools/playtest/driver/Player.h"

using namespace Engine;
using Playtest::Player;

namespace {

template <class Fixture>
class InGallery : public Fixture {
protected:
    InGallery() {
        Vrell::Content::Install();
        Scenes::Load("UiGallery");
    }

    // The base depends on the template parameter, so Game has to be called through this to be
    // found.
    Player player{this->Game()};
};

using UiGalleryTest = InGallery<EngineTest>;
using UiGalleryPictureTest = InGallery<DrawingTest>;

TEST_F(UiGalleryTest, AWindowShutsOffTheScreenUntilItIsAnsweredOnce) {
    player.Click("DIALOGS");
    player.Click("QUESTION");
    // The place is noted before the first click, because the button may be gone by the second.
    // Clicking a point, not a name, still delivers that second click.
    const Vec2 yes = Player::PointOn(player.WaitFor("Yes"));
    EXPECT_FALSE(Player::Reachable("SHAPES"));
    player.Click(yes);
    player.Click(yes);
    EXPECT_EQ(Logged("Yes was pressed"), 1);
}

TEST_F(UiGalleryTest, OnlyAClickBesideTheCardDismissesAWindow) {
    player.Click("DIALOGS");
    player.Click("SIMPLE");
    player.WaitFor("OK");
    const auto& window = *FindFirst<Vrell::SimpleModalWindow>();
    // A click on the text lands on the card itself and must not count as one beside it.
    player.Click(window.bodyText->GetRect().ScreenBounds().Centre());
    EXPECT_TRUE(window.Visible());
    player.Click(Vec2(5, 5));
    EXPECT_FALSE(window.Visible());
}

TEST_F(UiGalleryTest, TheInputWindowTakesTypingAtOnce) {
    player.Click("DIALOGS");
    player.Click("INPUT");
    // Typed without clicking the field first, so the window must have given it the focus on
    // opening.
    player.Type("Bertha");
    player.Click("OK");
    EXPECT_EQ(Logged("The name is Bertha."), 1);
}

TEST_F(UiGalleryTest, EveryViewComesAndGoesByItsButtons) {
    player.Click("DIALOGS");
    for (const auto& [opener, closer] :
         {std::pair{"MODAL VIEW", "CLOSE"}, {"TOAST VIEW", "OK"}, {"DIALOG VIEW", "OK"}, {"FULL SCREEN", "BACK"}}) {
        player.Click(opener);
        // The gallery itself is the one view always on the stack, so an open view makes two and
        // closing it must return to one.
        EXPECT_EQ(Vrell::UI::GlobalViewStack::Instance()->Count(), 2) << opener;
        player.Click(closer);
        EXPECT_EQ(Vrell::UI::GlobalViewStack::Instance()->Count(), 1) << opener;
    }
}

TEST_F(UiGalleryTest, ATabScrollsItsListAndTakesTheSelectionFromTheOthers) {
    player.Click("WIDGETS");
    player.Wait(1);
    const auto tabs = FindAll<Vrell::ScrollPageButton>();
    player.Click(tabs.back()->background->GetRect().ScreenBounds().Centre());
    player.Wait(1);
    // Position 1 is the end of the list, where the last tab leads.
    EXPECT_NEAR(FindFirst<ScrollView>()->Position(), 1, 0.01f);
    // Compares two truths for each tab: the last one must wear the selected sprite and the others
    // must not.
    for (const auto* tab : tabs) EXPECT_EQ(tab->background->GetSprite() == tab->selectedSprite, tab == tabs.back());
}

TEST_F(UiGalleryTest, ControlsAreLargeEnoughAndOnScreensOfEveryShape) {
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), {1280, 720}, {2560, 1080}}) {
        Screen::SetSize(size);
        for (const char* page : {"CONTROLS", "DIALOGS"}) {
            player.Click(page);
            player.Frames(2);
            for (const Selectable* control : FindAll<Selectable>()) {
                const Rect bounds = control->GetRect().ScreenBounds();
                // Cutting the bounds to the screen leaves them unchanged only if the control lies
                // wholly inside it.
                EXPECT_EQ(bounds.Intersection({{}, size}), bounds) << control->Name();
                // The height comes from the control's own rectangle and not from its bounds on the
                // screen, so the same limit serves all three sizes.
                EXPECT_THAT(control->GetRect().Size().y, testing::Gt(87.9f)) << control->Name();
            }
        }
    }
}

TEST_F(UiGalleryPictureTest, ABusyScreenTakesFewDrawCalls) {
    player.Wait(2);
    // The statistics are read after this picture has been drawn.
    Picture();
    EXPECT_LE(Renderer::Statistics().draws, 16);
}

}  // namespace
