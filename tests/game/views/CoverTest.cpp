/*
 * Runs screen transitions on a canvas and checks that they cover the screen, take the expected
 * time and leave no panel behind. Effects are components that are handed their panels and
 * registered with a manager, which finds them by type or falls back on a default. Coverage is
 * judged by testing sample points against the active panels, so it does not depend on how an
 * effect moves or shapes them.
 */
#include "engine/ui/Canvas.h"
#include "game/views/covers/SwipeTransitionManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

class CoverTest : public EngineTest {
protected:
    TransitionEffectBase::Panel Panel() {
        RectTransform& panel = canvas.GetRect().AddChild("Panel").Stretch();
        // Panels start inactive because the helpers below look only at active ones.
        panel.Owner().SetActive(false);
        return panel;
    }

    int PanelsShown() const {
        // The canvas's own rectangle is in the list too, so one is taken off.
        return static_cast<int>(canvas.Owner().GetComponentsInChildren<RectTransform>().size()) - 1;
    }

    bool IsScreenCovered() const {
        const auto panels = canvas.Owner().GetComponentsInChildren<RectTransform>();
        // Points near both edges and on either side of the middle catch panels that stop short or
        // halves that do not meet. Each point may be covered by a different panel, and only the
        // row y = 360 is sampled.
        return std::ranges::all_of(std::array{5.0f, 300.0f, 630.0f, 650.0f, 1275.0f}, [&](float x) {
            // The first entry is the canvas itself, which would contain every point, so the search
            // starts after it.
            return std::any_of(panels.begin() + 1, panels.end(), [&](auto* panel) {
                return panel->ContainsScreenPoint({x, 360});
            });
        });
    }

    template <class Effect>
    void ExpectCoverAndUncover(float seconds, const std::function<void(Effect&)>& setPanels) {
        SCOPED_TRACE(ClassName(typeid(Effect)));
        manager.registeredEffects.emplace_back(canvas.Owner().AddComponent<Effect>(setPanels));
        const Tween cover = manager.SwipeIn<Effect>();
        EXPECT_NEAR(cover.Duration(), seconds, 1e-4f);
        EXPECT_FALSE(IsScreenCovered());
        // The screen has to be covered at the moment the cover tween ends. Nothing here asks for
        // the uncovering, so the panels must go by themselves within the same time again.
        ASSERT_TRUE(RunUntil([&] { return !cover.IsActive(); }));
        EXPECT_TRUE(IsScreenCovered());
        RunFor(seconds + 0.1f);
        EXPECT_EQ(PanelsShown(), 0);
    }

    Canvas& canvas = Canvas::Create("Covers");
    SwipeTransitionManager& manager = canvas.Owner().AddComponent<SwipeTransitionManager>();
};

TEST_F(CoverTest, EveryEffectCoversTheScreenAndThenLeavesByItself) {
    Frames();
    // Effects stay registered from one call to the next, so the manager must pick the right one by
    // type from a growing list.
    ExpectCoverAndUncover<BasicSwipeEffect>(0.4f, [&](auto& effect) { effect.swipePanel = Panel(); });
    ExpectCoverAndUncover<AngularDiamondEffect>(0.4f, [&](auto& effect) { effect.diamondPanel = Panel(); });
    ExpectCoverAndUncover<HeavyContainerDropEffect>(0.4f, [&](auto& effect) { effect.containerPanel = Panel(); });
    ExpectCoverAndUncover<CurtainPullEffect>(0.4f, [&](auto& effect) {
        effect.leftCurtain = Panel();
        effect.rightCurtain = Panel();
    });
    ExpectCoverAndUncover<CargoTrailerDoorsEffect>(0.4f, [&](auto& effect) {
        effect.leftDoor = Panel();
        effect.rightDoor = Panel();
    });
    ExpectCoverAndUncover<TrailingRacingStripeEffect>(0.5f, [&](auto& effect) { effect.secondaryPanel = Panel(); });
    ExpectCoverAndUncover<ChevronTripleLayerEffect>(0.6f, [&](auto& effect) {
        effect.primaryPanel = Panel();
        effect.tertiaryPanel = Panel();
    });
    ExpectCoverAndUncover<VenetianBlindsEffect>(0.55f, [&](auto& effect) {
        effect.blindSlices = {Panel(), Panel(), Panel(), Panel()};
    });
}

TEST_F(CoverTest, BlindsShareTheWidthAndOnlyTheDefaultEffectLiftsAtOnce) {
    Frames();
    auto& blinds = canvas.Owner().AddComponent<VenetianBlindsEffect>([&](auto& effect) {
        effect.blindSlices = {Panel(), Panel(), Panel(), Panel()};
    });
    manager.registeredEffects.emplace_back(blinds);
    const float width = canvas.GetRect().Size().x;
    manager.SwipeIn<VenetianBlindsEffect>();
    for (int i = 0; i < 4; ++i) {
        // Positions are measured from the middle. At a width of 1280 the four blinds are 320 wide
        // and centred at -480, -160, 160 and 480.
        EXPECT_NEAR(blinds.blindSlices[i]->AnchoredPosition().x, width * (static_cast<float>(i) - 1.5f) / 4, 0.01f);
        EXPECT_NEAR(blinds.blindSlices[i]->Size().x, width / 4, 0.01f);
    }
    EXPECT_NEAR(manager.SwipeOut<VenetianBlindsEffect>(0).Duration(), 0.55f, 1e-4f);
    // Cover and uncover take 0.55 s each, so 1.2 s is enough for both to finish.
    RunFor(1.2f);

    auto& swipe = canvas.Owner().AddComponent<BasicSwipeEffect>([&](auto& effect) { effect.swipePanel = Panel(); });
    manager.defaultEffect = swipe;
    manager.SwipeIn();
    RunFor(0.1f);
    // The uncover is asked for a quarter of the way into a 0.4 s cover. One frame later the panel
    // is already hidden and parked two widths to the right.
    manager.SwipeOut(0);
    Frames();
    EXPECT_FALSE(swipe.swipePanel->Owner().IsActiveSelf());
    EXPECT_NEAR(swipe.swipePanel->AnchoredPosition().x, 2 * width, 0.01f);
}

TEST_F(CoverTest, AMissingEffectWarnsForCoverAndUncoverAndHoldsNobodyUp) {
    const Tween cover = manager.SwipeIn<CurtainPullEffect>();
    Frames();
    EXPECT_FALSE(cover.IsActive());
    // One warning belongs to the cover and one to the uncover that follows it.
    EXPECT_EQ(Logged("No transition effect of type CurtainPullEffect found!"), 2);
}

}  // namespace
