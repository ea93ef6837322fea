/*
 * Builds single controls from the kit and works them with a pointer, checking what the player sees
 * and hears. Colours and bounds are read after a short run or some frames, once the change has
 * taken effect.
 */
#include "content/theme/Kit.h"
#include "engine/audio/AudioSource.h"
#include "tests/support/UiTest.h"

using namespace Engine;
namespace Kit = Vrell::Content;

namespace {

using KitTest = UiTest;

TEST_F(KitTest, AButtonHasFourLooksAndIsHeardWhileTheGameIsPaused) {
    Ref<Button> button;
    Build([&] { button = Kit::Button(Root(), "<icon=home> MAIN MENU").At(Align::BottomRight); });
    // With time stopped, both the colour changes and the click must still work.
    Time::SetScale(0);
    EXPECT_EQ(button->Name(), "MAIN MENU");

    std::vector<Color> looks;
    // Each look is compared with all earlier ones, so idle, hovered, pressed and disabled must
    // differ from one another.
    const auto expectNewLook = [&] {
        RunFor(0.2f);
        const Color look = Kit::LookOf(*button).face->graphicColor;
        EXPECT_THAT(looks, testing::Not(testing::Contains(look)));
        looks.push_back(look);
    };
    expectNewLook();
    Move(PointOn(*button));
    expectNewLook();
    Press(PointOn(*button));
    expectNewLook();
    Release();
    const auto isClicking = [](AudioSource* source) {
        return source->IsPlaying() && source->clip == Kit::Clip(Kit::Sound::Click);
    };
    EXPECT_EQ(std::ranges::count_if(FindAll<AudioSource>(), isClicking), 1);
    button->SetInteractable(false);
    expectNewLook();
}

TEST_F(KitTest, ACardGrowsDownwardsAroundALongMessage) {
    Ref<RectTransform> card;
    Ref<Text> message;
    Ref<Button> button;
    Build([&] {
        auto made = Kit::Card(Root(), "TITLE", 800);
        card = made;
        message = Kit::Body(made, "Short.");
        button = Kit::PrimaryButton(Kit::Row(made), "OK");
    });
    RunFor(0.5f);
    const Rect before = card->ScreenBounds();
    // One word of 300 letters offers no space to break at, yet the card must keep its width of 800
    // and grow in height.
    message->SetText(std::string(300, 'm'));
    Frames();
    const Rect after = card->ScreenBounds();
    EXPECT_FLOAT_EQ(after.Width(), 800);
    EXPECT_GT(after.Height(), before.Height() + 200);
    EXPECT_GT(button->GetRect().ScreenBounds().min.y, after.min.y);
    EXPECT_FALSE(button->GetRect().ScreenBounds().Overlaps(message->GetRect().ScreenBounds()));
}

}  // namespace
