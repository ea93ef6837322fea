/*
 * Tests the view stack: which view is on top, which views are seen, which one takes input and in
 * what order they are drawn. Views are pushed, popped, moved and replaced, and the tests read the
 * result from canvases, canvas groups and the callbacks a view receives. Plain panels change at
 * once, while animated pages need time and may change behind a swipe cover, so many tests
 * interrupt a transition and then wait for it to settle. The last tests look at the animations
 * inside a view and at a dialog's slide.
 */
#include "engine/scene/Time.h"
#include "game/views/GlobalViewStack.h"
#include "game/views/VrellAnimatedView.h"
#include "game/views/animation/SequenceManager.h"
#include "game/views/covers/SwipeTransitionManager.h"
#include "game/views/modal/DialogView.h"
#include "tests/game/views/ViewTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;
using testing::ElementsAre;

namespace {

class Panel : public BaseView {
public:
    bool pinned = false;
    // Callbacks are noted in order, so a test can see a missing one as well as one that came
    // twice.
    std::vector<std::string> trace;

    void OnPushed() override { trace.emplace_back("pushed"); }
    void OnPopped() override { trace.emplace_back("popped"); }
    bool CanPop() const override { return !pinned; }
    void OnBecomeForeground() override { trace.emplace_back("foreground"); }
    void OnBecomeBackground() override { trace.emplace_back("background"); }
};
class FullPanel : public Panel {
public:
    // A view with this flag hides the views below it for as long as it lies over them.
    FullPanel() { cullWindowsBehind = true; }
};
class Page : public VrellAnimatedView {
public:
    Page() { cullWindowsBehind = true; }
};
class InstantPage : public Page {
public:
    InstantPage() { isInstantView = true; }
};

bool TakesInput(const BaseView* view) {
    // Both flags have to be set: one lets the controls respond, the other lets the view catch
    // pointer hits.
    return view->canvasGroup()->interactable && view->canvasGroup()->blocksRaycasts;
}

bool IsSeen(const BaseView* view) {
    // Full opacity is required, so a view that is still fading does not count as seen.
    return view->canvas()->IsEnabled() && view->canvasGroup()->alpha == 1;
}

class ViewStackTest : public ViewTest {
protected:
    ViewStackTest() {
        Offer<FullPanel>();  // Before its base, which must still be found by its own type.
        Offer<Panel>();
        Offer<Page>();
        Offer<InstantPage>();
    }

    RectTransform& AddCover() {
        Canvas& canvas = Canvas::Create("Covers");
        auto& effect = canvas.Owner().AddComponent<BasicSwipeEffect>();
        effect.swipePanel = canvas.GetRect().AddChild("Panel").Stretch();
        // The panel starts hidden, and the tests read its active state to tell whether the cover
        // is showing.
        effect.swipePanel->Owner().SetActive(false);
        canvas.Owner().AddComponent<SwipeTransitionManager>().defaultEffect = effect;
        return *effect.swipePanel;
    }
};

TEST_F(ViewStackTest, OnlyTheTopViewTakesInputAndOrderFollowsPosition) {
    // The offset is added to the position in the stack, so three views get the orders 10, 11 and
    // 12. Once the middle one goes, the top one moves down to 11.
    stack._orderOffset = 10;
    int changes = 0;
    stack.OnStateChanged.Subscribe([&] { ++changes; });
    auto* bottom = stack.Push<Panel>();
    auto* middle = stack.Push<Panel>();
    const Ref<Panel> top = stack.Push<Panel>();
    EXPECT_EQ(typeid(*bottom), typeid(Panel));
    EXPECT_FALSE(TakesInput(middle));
    EXPECT_EQ(top->canvas()->sortingOrder, 12);

    middle->PopMe();
    EXPECT_EQ(top->canvas()->sortingOrder, 11);
    // Removing a view below the top one must not send it to the foreground a second time.
    EXPECT_THAT(top->trace, ElementsAre("pushed"));
    EXPECT_FALSE(TakesInput(bottom));

    stack.Pop();
    Frames();
    EXPECT_FALSE(top);
    EXPECT_TRUE(TakesInput(bottom));
    // The bottom view hears of the background once, when it is first covered, and not again for
    // the third view.
    EXPECT_THAT(bottom->trace, ElementsAre("pushed", "background", "foreground"));
    // Three pushes and two pops make five changes.
    EXPECT_EQ(changes, 5);
}

TEST_F(ViewStackTest, AViewThatArrivesUnderAnotherTakesInputOnlyOnceItIsOnTop) {
    enum class Arrival { CoveredOnItsWayIn, ReplacingALowerOne, ReplacingALowerOneAtOnce };
    for (const Arrival arrival :
         {Arrival::CoveredOnItsWayIn, Arrival::ReplacingALowerOne, Arrival::ReplacingALowerOneAtOnce}) {
        const int label = static_cast<int>(arrival);
        stack.ClearInstant();
        BaseView* arrived = nullptr;
        if (arrival == Arrival::CoveredOnItsWayIn) {
            // The page is covered while it is still animating in. When its animation ends, it must
            // not switch its input on under the panel.
            arrived = stack.Push<Page>();
            stack.Push<Panel>();
        } else {
            auto* below = stack.Push<Panel>();
            stack.Push<Panel>();
            // The two calls return different pointer types, so the cast gives both branches the
            // common base type.
            arrived = arrival == Arrival::ReplacingALowerOne ? static_cast<BaseView*>(stack.Replace<Page>(below))
                                                             : stack.Replace<Panel>(below);
        }
        // Two seconds let any animation finish, since a late callback is what could wrongly turn
        // the input on.
        RunFor(2);
        EXPECT_FALSE(TakesInput(arrived)) << label;
        EXPECT_TRUE(TakesInput(stack.top())) << label;
        stack.Pop();
        EXPECT_TRUE(TakesInput(arrived)) << label;
    }
}

TEST_F(ViewStackTest, ViewsBehindAFullScreenOneStayHiddenUntilAPopOrAMove) {
    auto* bottom = stack.Push<Panel>();
    auto* full = stack.Push<FullPanel>();
    EXPECT_FALSE(IsSeen(bottom));
    // Moving the bottom view up leaves the full-screen one beneath it, where it no longer hides
    // it.
    stack.MoveToTop(bottom);
    EXPECT_TRUE(IsSeen(bottom));
    stack.MoveToTop<FullPanel>();
    EXPECT_FALSE(IsSeen(bottom));

    full->pinned = true;
    stack.Pop();
    EXPECT_EQ(Logged("Top window may not be popped."), 1);
    // A pinned view refuses a pop but not a replacement. The new panel hides nothing itself, yet
    // the bottom view comes back only with the next pop.
    stack.Replace<Panel>();
    EXPECT_FALSE(full->isInStack());
    EXPECT_FALSE(IsSeen(bottom));
    stack.Pop();
    EXPECT_TRUE(IsSeen(bottom));
}

TEST_F(ViewStackTest, ReplacingALowerViewKeepsItsPlaceAndClearingDestroysNothing) {
    auto* bottom = stack.Push<Panel>();
    const Ref<Panel> top = stack.Push<Panel>();
    const Ref<FullPanel> replacement = stack.ReplaceOrPush<FullPanel>(bottom);
    EXPECT_EQ(replacement->canvas()->sortingOrder, 0);
    // The replacement is derived from Panel too, but it lies lower, and the search must return the
    // upper view.
    EXPECT_EQ(stack.FindWindow<Panel>(), top.Get());

    stack.Clear();
    Frames();
    EXPECT_EQ(stack.Count(), 0);
    // Both views can still be asked a frame later, so clearing took them off the stack without
    // destroying them.
    EXPECT_FALSE(top->isInStack() || replacement->isInStack());
}

TEST_F(ViewStackTest, RequestsThatCannotBeMetAreLoggedAndSkipped) {
    stack.Pop();
    EXPECT_TRUE(TakeError("No windows to pop."));
    EXPECT_EQ(stack.Push(Template{}), nullptr);
    EXPECT_TRUE(TakeError("template is null"));
    // No template was offered for this type, so the push yields null, and the helper has to pass
    // that on.
    EXPECT_EQ(ViewExtensions::Instant(stack.Push<DialogView>()), nullptr);
    EXPECT_TRUE(TakeError("type DialogView"));
    stack.MoveToTop(&Spawn<Panel>());
    EXPECT_TRUE(TakeError("not in the stack"));

    const Ref<GlobalViewStack> second = Spawn<GlobalViewStack>();
    Frames();
    // A second stack removes itself and leaves the first one as the shared instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(GlobalViewStack::Instance(), &stack);
}

TEST_F(ViewStackTest, AScreenChangesBehindTheCoverEvenWhileTheGameIsPaused) {
    const RectTransform& cover = AddCover();
    // Scaled time stands still from here on, so the transitions have to run on unscaled time to
    // finish at all.
    Time::SetScale(0);
    auto* first = ViewExtensions::Instant(stack.Push<Page>());
    Frames();
    EXPECT_TRUE(IsSeen(first) && TakesInput(first));

    const Ref<Page> second = stack.Push<Page>();
    // At 0.36 s the cover is showing and the new page is still hidden behind it. By 0.96 s the
    // page is seen and the cover has gone, but input follows only after the page's own animation,
    // by 1.26 s.
    RunFor(0.36f);
    EXPECT_TRUE(cover.Owner().IsActiveSelf());
    EXPECT_FALSE(IsSeen(second));
    RunFor(0.6f);
    EXPECT_TRUE(IsSeen(second));
    EXPECT_FALSE(cover.Owner().IsActiveSelf() || first->canvas()->IsEnabled() || TakesInput(second));
    RunFor(0.3f);
    EXPECT_TRUE(TakesInput(second));

    second->PopMe();
    RunFor(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(IsSeen(first) && TakesInput(first));
    EXPECT_FALSE(cover.Owner().IsActiveSelf());
}

TEST_F(ViewStackTest, AViewPoppedOnItsWayInLeavesTheOneBelowVisible) {
    const RectTransform& cover = AddCover();
    auto* below = stack.Push<InstantPage>();
    // The page is popped at once, after a few frames, and at two later moments, so that different
    // stages of its arrival are interrupted. The three-frame case also passes true to the pop.
    for (const int frames : {0, 3, 25, 50}) {
        RunFor(1);
        const Ref<Page> leaving = stack.Push<Page>();
        Frames(frames);
        leaving->PopMe(frames == 3);
        RunFor(2);
        EXPECT_FALSE(leaving);
        EXPECT_TRUE(IsSeen(below) && TakesInput(below)) << frames;
        EXPECT_FALSE(cover.Owner().IsActiveSelf()) << frames;
    }
}

TEST_F(ViewStackTest, GoingBackTwiceInAHurryNeverShowsTheScreenBetween) {
    AddCover();
    stack.Push<Page>();
    RunFor(2);
    const Ref<Page> between = stack.Push<Page>();
    RunFor(2);
    stack.Push<Page>();
    RunFor(2);
    stack.Pop();
    RunFor(0.2f);
    stack.Pop();
    // The second pop comes 0.2 s into the first. The page between is checked on each frame until
    // it is destroyed, when the Ref turns false and ends the loop.
    for (; between; Frames()) ASSERT_EQ(between->canvasGroup()->alpha, 0);
}

TEST_F(ViewStackTest, PanelSequencesPlayWhenTheirViewShowsAndResetWhenItIsCovered) {
    auto* page = stack.Push<InstantPage>();
    auto& sequence =
        page->Require<RectTransform>().AddChild("Panel").Owner().AddComponent<ScaleFadeFillSeq>([](auto& made) {
            made.profile = std::make_shared<ScaleFadeFillProfile>();
            made.profile->targetAlpha = 0;
            made.profile->useGroupFillEffect = true;
            // The sequence must not start by itself, so whatever plays is started through the
            // page's sequence manager.
            made.playOnEnable = false;
        });
    page->sequenceManager = page->Owner().AddComponent<SequenceManager>();
    // The panel has to exist as a child before this call, or the manager would not find its
    // sequence.
    page->sequenceManager->CollectFromChildren();
    const Image& wipe = sequence.Require<Image>();
    const Image& sheet = sequence.GetTransform().Find("GeneratedImage")->Owner().Require<Image>();

    // At 0.9 s the wipe has not begun, and by 2.1 s it is complete and the generated sheet has
    // faded to the target alpha of 0.
    RunFor(0.9f);
    EXPECT_EQ(wipe.FillAmount(), 0);
    RunFor(1.2f);
    EXPECT_EQ(wipe.FillAmount(), 1);
    EXPECT_EQ(sheet.GetColor().a, 0);

    stack.Push<Page>();
    RunFor(1);
    // Covering the page puts both images back to their starting values, ready for the next
    // showing.
    EXPECT_EQ(wipe.FillAmount(), 0);
    EXPECT_EQ(sheet.GetColor().a, 1);
}

TEST_F(ViewStackTest, AGroupWipeComesFromTheSideOppositeItsPicture) {
    RectTransform& panel = Canvas::Create("Panel").GetRect().AddChild("Card").Place(Align::Centre, {}, {100, 100});
    Image& wipe = panel.Owner().AddComponent<Image>();
    auto& sequence = panel.Owner().AddComponent<ScaleFadeFillSeq>([](auto& made) {
        made.fadeFrom = ScaleFadeFillSeq::FadeSide::Right;
        made.useGroupFillEffect = true;
        made.playOnEnable = false;
    });
    Image& sheet = sequence.GetTransform().Find("GeneratedImage")->Owner().Require<Image>();
    const auto left = [](Image& image) {
        // The card is 100 wide and centred, so it runs from -50 to 50. Half filled from the right
        // it starts at 0, and half filled from the left it starts at -50.
        image.SetFillAmount(0.5f);
        return std::ranges::min(image.GetMesh().vertices, {}, [](const UiVertex& v) { return v.position.x; })
            .position.x;
    };
    EXPECT_NEAR(left(sheet), 0, 0.01f) << "the picture fills from the right";
    EXPECT_NEAR(left(wipe), -50, 0.01f) << "the wipe from the left";
}

TEST_F(ViewStackTest, ADialogSlidesInFromTheLeftAndOutToTheRight) {
    // The dialog needs a content rectangle, because that is what slides while the canvas group
    // fades.
    Offer<DialogView>([](DialogView& view) { view._content = view.Require<RectTransform>().AddChild("Content"); });
    Time::SetScale(0);
    const Ref<DialogView> dialog = stack.Push<DialogView>();
    EXPECT_EQ(dialog->_content->AnchoredPosition().x, -100);
    // Halfway through the arrival the alpha is 0.5, and by 0.22 s the dialog is fully there
    // although game time is stopped.
    RunFor(0.1f);
    EXPECT_NEAR(dialog->canvasGroup()->alpha, 0.5f, 0.01f);
    RunFor(0.12f);
    EXPECT_TRUE(IsSeen(dialog) && TakesInput(dialog));

    dialog->PopMe();
    RunFor(0.1f);
    // The content leaves on the other side: it came from -100, and 0.1 s after the pop it is at
    // about +50. By 0.22 s the dialog has been destroyed.
    EXPECT_NEAR(dialog->_content->AnchoredPosition().x, 50, 1);
    RunFor(0.12f);
    EXPECT_FALSE(dialog);
}

}  // namespace
