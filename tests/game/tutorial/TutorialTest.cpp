/*
 * Checks the tap hint that darkens the screen around one control and points a hand at it while a
 * mission step runs. The constructor ties the hint "horn" to the step, and ShowScreen offers hints
 * for two buttons, so only the matching one may appear. Step and screen can come in either order.
 */
#include "content/screens/Tutorials.h"
#include "content/theme/Kit.h"
#include "game/mission/MissionStep.h"
#include "game/tutorial/LocalTutorialView.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;
namespace Content = Vrell::Content;

namespace {

class TutorialTest : public UiTest {
protected:
    TutorialTest() { Content::ShowHintDuring(step.Owner(), "horn"); }

    void ShowScreen() {
        Build([&] {
            auto screen = Content::Area(Root(), "Screen").Fill();
            horn = Content::Tile(screen, "HORN", {200, 100}).At(Align::BottomLeft, {300, 400});
            wipers = Content::Tile(screen, "WIPERS", {200, 100}).At(Align::TopRight);
            Content::OfferTapHint(screen, "horn", *horn);
            Content::OfferTapHint(screen, "wipers", *wipers);
            view = screen;
        });
    }
    bool IsShowing() const { return view->tutorialVisuals->IsActiveInHierarchy(); }

    // Member initialisers run before the constructor's body, so the step already exists when the
    // hint is tied to it.
    MissionStep& step = Spawn<MissionStep>();
    Ref<Button> horn;
    Ref<Button> wipers;
    Ref<Tutorial::LocalTutorialView> view;
};

TEST_F(TutorialTest, FramesTheControlOnceItIsOnScreenUntilItIsUsed) {
    step.StartStep();
    RunFor(1);
    ShowScreen();
    // The wait of about half a second starts when the control appears; the second spent without a
    // screen does not count.
    RunFor(0.4f);
    EXPECT_FALSE(IsShowing());
    RunFor(0.2f);
    ASSERT_TRUE(IsShowing());
    // The horn covers x 300 to 500 and y 400 to 500. The opening leaves 16 on each side, hence
    // 284, 384 and 516, and the hand sits at the centre, 400, 450.
    EXPECT_EQ(view->tutorialSpotlight->topPanel->ScreenBounds(), (Rect{{0, 516}, {1920, 1080}}));
    EXPECT_EQ(view->tutorialSpotlight->leftPanel->ScreenBounds(), (Rect{{0, 384}, {284, 516}}));
    EXPECT_EQ(Vec2(view->handAnimator->GetTransform().Position()), Vec2(400, 450));

    Click(*wipers);
    EXPECT_TRUE(IsShowing());
    Click(*horn);
    EXPECT_FALSE(IsShowing());
    view->SetEnabled(false);
    view->SetEnabled(true);
    RunFor(1);
    EXPECT_FALSE(IsShowing()) << "once in each run of the step";
}

TEST_F(TutorialTest, EndsWithItsStepWhetherWaitingOrShowing) {
    ShowScreen();
    // At 0.2 seconds the hint is still waiting, so ending the step must also cancel it. The second
    // round shows that a restarted step may hint again.
    for (const float seconds : {0.2f, 1.0f}) {
        step.StartStep();
        RunFor(seconds);
        EXPECT_EQ(IsShowing(), seconds > 0.5f);
        step.EndStep();
        RunFor(1);
        EXPECT_FALSE(IsShowing());
    }
}

}  // namespace
