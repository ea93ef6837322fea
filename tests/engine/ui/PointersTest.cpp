/*
 * Drives pointers over buttons, sliders and canvases, and checks who gets the events and in what
 * order. AddButton makes a button that logs down, up and click into the fixture's shared list,
 * which the tests compare with the sequence they expect. Other tests ask Pointers directly what
 * lies under a point or which controls can be reached, and one lets a scripted player do the
 * waiting and clicking.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "tests/support/UiTest.h"
#include "tools/playtest/driver/Player.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class PointersTest : public UiTest {
protected:
    /// A button that writes what happens to it into `heard`.
    Button& AddButton(RectTransform& rect) {
        // The button and the relay sit on the same object, so both hear the same press; on
        // release, "up" is logged before "click". The listeners hold `this`, so the fixture has to
        // outlive the button.
        auto& button = rect.Owner().AddComponent<Button>();
        button.onClick.Wire([this] { heard.emplace_back("click"); });
        auto& relay = rect.Owner().AddComponent<PointerRelay>();
        relay.onPointerDown.Wire([this] { heard.emplace_back("down"); });
        relay.onPointerUp.Wire([this] { heard.emplace_back("up"); });
        return button;
    }

    std::vector<std::string> heard;
};

TEST_F(PointersTest, AClickNeedsTheReleaseOnTheButtonAndItsLookFollows) {
    using State = Selectable::State;
    auto& rect = Box(Root(), {100, 100}, {200, 100});
    Box(rect, {}, {50, 50});
    std::vector<State> looks;
    AddButton(rect).onStateChanged.Wire([&](State state) { looks.push_back(state); });

    // The press lands on the small child box and the release on the bare button beside it. The
    // click still counts, because what matters is the button that both points belong to, not the
    // graphic that was hit.
    Drag({110, 110}, {250, 150});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
    Drag({250, 150}, {900, 900});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click", "down", "up"));
    // The second press starts where the pointer already hovers, so no further Hover comes before
    // Pressed. Letting go outside leads straight to Normal.
    EXPECT_THAT(looks, ElementsAre(State::Hover, State::Pressed, State::Hover, State::Pressed, State::Normal));
}

TEST_F(PointersTest, OneThumbSteersWhileTheOtherHoldsAPedal) {
    auto& steering = Box(Root(), {0, 0}, {400, 100}).Owner().AddComponent<Slider>();
    AddButton(Box(Root(), {1500, 0}, {200, 200}));

    Press({1600, 100}, 0);
    Press({100, 50}, 1);
    Move({300, 500}, 1);
    // The finger has left the track, which is 100 high, but a held slider keeps following it: x
    // 300 of 400 is 0.75.
    EXPECT_FLOAT_EQ(steering.Value(), 0.75f);
    Release(1);
    Click({1650, 150}, 1);
    EXPECT_THAT(heard, ElementsAre("down")) << "a second finger neither presses nor releases a held pedal";
    Release(0);
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointersTest, AHeldControlIsReleasedHoweverItIsTakenAway) {
    // The ways to lose a control during a press. Each gets the view that holds the button, or the
    // button itself, and after a destroying one neither reference may be used again.
    const std::map<std::string, std::function<void(SceneObject&, Button&)>> ways{
        {"hidden", [](SceneObject& view, Button&) { view.SetActive(false); }},
        {"destroyed", [](SceneObject& view, Button&) { view.Destroy(); }},
        {"culled", [](SceneObject& view, Button&) { view.Require<Canvas>().SetEnabled(false); }},
        {"gated", [](SceneObject& view, Button&) { view.Require<CanvasGroup>().interactable = false; }},
        {"switched off", [](SceneObject&, Button& button) { button.SetInteractable(false); }},
    };
    for (const auto& [name, takeAway] : ways) {
        auto& view = Root().AddChild(name).Stretch();
        view.Owner().AddComponent<Canvas>();
        view.Owner().AddComponent<CanvasGroup>();
        Button& button = AddButton(Box(view, {}, {100, 100}));
        // The list is shared by all passes, so it must be emptied before the next press.
        heard.clear();

        Press({50, 50});
        takeAway(view.Owner(), button);
        // The frame lets the loss be noticed. "up" must come from that, without a click, and
        // neither the real release nor a later click may add to it.
        Frames();
        EXPECT_THAT(heard, ElementsAre("down", "up")) << name;
        Release();
        Click({50, 50});
        EXPECT_THAT(heard, ElementsAre("down", "up")) << name;
    }
}

TEST_F(PointersTest, AButtonMayDestroyItsScreenOrThrow) {
    auto& button = AddButton(Box(Root(), {}, {100, 100}));
    // Wired after the logging listener from AddButton, so "click" is already in the list when this
    // one destroys the whole tree in the middle of the event and throws.
    button.onClick.Wire([&] {
        Root().Owner().DestroyNow();
        throw std::runtime_error("broken listener");
    });
    Click({50, 50});
    // The exception must not escape from Click; it is found among the reported errors instead.
    EXPECT_TRUE(TakeError("broken listener"));
    Click({50, 50});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointersTest, HitsFollowSortingGroupsAndMasks) {
    // Dereferences the result, so it may be called only while something lies under the point.
    const auto hit = [] { return &Pointers::HitAt({80, 80})->GetRect(); };
    auto& first = Box(Root(), {}, {100, 100});
    auto& holder = Root().AddChild("Holder").Place(Align::BottomLeft, {}, {60, 60});
    auto& second = Box(holder, {}, {100, 100});
    EXPECT_EQ(hit(), &second);

    auto& mask = holder.Owner().AddComponent<Mask>();
    // The point at 80 is within `second` but outside its 60 by 60 holder, so the mask cuts the hit
    // as it would cut the picture.
    EXPECT_EQ(hit(), &first);
    mask.SetEnabled(false);
    auto& group = holder.Owner().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(hit(), &first);
    group.blocksRaycasts = true;

    auto& nested = first.Owner().AddComponent<Canvas>();
    nested.sortingOrder = 5;
    // A nested canvas keeps its place in the tree until overrideSorting is set; the order of 5 has
    // no effect before that.
    EXPECT_EQ(hit(), &second);
    nested.overrideSorting = true;
    EXPECT_EQ(hit(), &first);
    auto& cover = Box(Canvas::Create("Cover", 6).GetRect(), {}, {100, 100});
    EXPECT_EQ(hit(), &cover);
}

TEST_F(PointersTest, OnlyControlsThatAPlayerCanPressAreReachable) {
    AddButton(Box(Root(), {0, 0}, {100, 100}));
    auto& halfCovered = AddButton(Box(Root(), {200, 0}, {100, 100}));
    Box(Root(), {0, 0}, {260, 100});
    AddButton(Box(Root(), {2000, 0}, {100, 100}));
    AddButton(Box(Root(), {400, 0}, {100, 100})).SetInteractable(false);
    AddButton(Box(Root(), {600, 0}, {100, 100})).Owner().AddComponent<CanvasGroup>().alpha = 0;

    // In order, the others are fully covered, beyond the right edge of the screen, switched off,
    // and invisible.
    EXPECT_THAT(Pointers::ReachableControls(), ElementsAre(&halfCovered));
    // The button's centre at x 250 lies under the cover, which ends at 260, so the click has to
    // find the strip that is still free.
    Click(halfCovered);
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointersTest, AScriptedPlayerWaitsForAButtonToSlideIn) {
    auto& button = AddButton(Box(Root(), {-500, 0}, {50, 50}));
    button.Owner().name = "PLAY";
    UiTween::MoveX(button.GetRect(), 1800, 0.4f);

    Playtest::Player player(Game());
    player.Click("PLAY");
    // The button starts off the screen, so the click can land only if the player lets frames pass
    // until the tween has brought it in.
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
    EXPECT_THROW(player.WaitFor("QUIT", 1), Playtest::Blocked);
}

TEST_F(PointersTest, ACanvasInTheWorldIsHitThroughTheCamera) {
    auto& camera = Spawn<Camera>();
    auto& sign = Spawn<Canvas>([](Canvas& canvas) { canvas.renderMode = RenderMode::WorldSpace; });
    sign.GetTransform().SetPositionAndRotation({1, 0, 10}, Euler(0, 40, 0));
    sign.GetRect().SetSize({4, 2});
    auto& slider = Box(sign.GetRect(), {}, {4, 2}).Owner().AddComponent<Slider>();

    Click(Vec2(camera.WorldToScreen(sign.GetTransform().PointToWorld({1, 0, 0}))));
    // The slider spans -2 to 2 on the sign, so local x 1 is three quarters along. The sign's turn
    // of 40 degrees makes this fail unless the screen point is cast as a ray onto the tilted
    // plane.
    EXPECT_NEAR(slider.Value(), 0.75f, 0.001f);

    camera.GetTransform().SetRotation(Euler(0, 180, 0));
    EXPECT_EQ(Pointers::HitAt({1050, 540}), nullptr);
}

}  // namespace
