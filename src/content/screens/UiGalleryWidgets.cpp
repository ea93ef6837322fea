/*
 * Fills the gallery's page of small menu widgets with nine samples. BuildWidgetsPage makes a
 * captioned panel for each and passes the row inside it to a builder, which adds the widget's
 * component and connects it to the images, texts and buttons that it drives. The samples share
 * nothing but their cell size and the vehicle pictures, so one can be changed or removed without
 * touching the others.
 */
#include "content/screens/UiGalleryWidgets.h"

#include <array>

#include <fmt/format.h>

#include "content/theme/Kit.h"
#include "game/menus/widgets/ScrollPageButton.h"
#include "game/menus/widgets/ScrollingUVsRawImage.h"
#include "game/menus/widgets/ShowHideToggleButton.h"
#include "game/menus/widgets/SpawnAnimateCoins.h"
#include "game/menus/widgets/SpriteChangeTween.h"
#include "game/menus/widgets/SpriteChanger.h"
#include "game/menus/widgets/TextImageChanger.h"
#include "game/menus/widgets/TweenSliderVal.h"
#include "game/menus/widgets/TypewriterTextSequence.h"
#include "game/menus/widgets/toggle_color.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr Vec2 kCell{440, 268};
// The 48 is the padding of 24 on both sides of a Sample panel, which leaves 440 - 48 = 392. Change
// the two together.
constexpr float kInnerWidth = kCell.x - 48;

/// A captioned panel. Its inside is a row in the middle.
Widget<RowLayout> Sample(Box grid, std::string_view title) {
    auto panel = Panel(grid, std::string(title)).Pad(Padding::All(24)).Gap(8).Size(kCell.x, kCell.y);
    Label(panel, title).Tint(Theme::kQuiet).FontSize(24);
    return Row(panel, 24).Grow();
}

std::vector<Sprites::Shared> Vehicles() {
    return {Sprites::Icon("truck"), Sprites::Icon("forklift"), Sprites::Icon("crane")};
}

void BuildTypewriter(Box sample) {
    auto& sequence = sample.Owner().AddComponent<TypewriterTextSequence>();
    sequence.toAnimateText = Heading(sample, "");
    sequence.toShow = {"Hitch the trailer", "Mind the cones", "Back into the bay"};
    sequence.multiplier = 0.04f;
    sequence.delayBetween = 2;
    sequence.looping = true;
}

void BuildLoadingBar(Box sample) {
    // A sample is a row, so the column is what puts the percentage under the bar and not beside
    // it.
    auto column = Column(sample, 0);
    auto bar = SliderBar(column, "PROGRESS", kInnerWidth);
    auto& fill = sample.Owner().AddComponent<TweenSliderVal>();
    fill.theSlider = bar;
    fill.timeToFill = 5;
    fill.LoadingPercentText = Heading(column, "").Aligned(Align::Centre);
}

void BuildStrip(Box sample) {
    auto strip = Child<RawImage>(sample, "Strip").Size(kInnerWidth, 56);
    strip->texture = Texture::Painted(64, 64, [](Vec2 uv) {
        // Signed distance to a stripe, negative inside it. The stripe takes the middle half of
        // each tile, from 0.25 to 0.75, and the `uv.y / 2` slants it by half a tile over the full
        // height.
        const float fromStripe = std::abs(Repeat(uv.x - uv.y / 2, 1) - 0.5f) - 0.25f;
        return Lerp(Theme::kInk, Theme::kAccent, Sprites::Coverage(fromStripe * 48));
    });
    // Seven tiles across a width of 392 are 56 each, which equals the strip's height, so the
    // pattern isn't stretched.
    strip->SetUvRect({{0, 0.01f}, {7, 0.99f}});
    strip.Owner().AddComponent<ScrollingUVsRawImage>().theRenderer = strip;
}

void BuildTabs(Box sample) {
    constexpr std::array kPages{"cab", "engine", "wheels"};
    auto column = Column(sample, 0);
    auto tabs = Row(column, 8);
    // Each page is as wide as the list and there is no gap or padding, so that a whole page fits
    // the view at every stop.
    auto list = ScrollList(column, "Parts", Scroll::Sideways).Size(kInnerWidth, 88).Gap(0).Pad({});
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        Body(list, fmt::format("All about the {}", kPages[i])).Width(kInnerWidth).Aligned(Align::Centre);

        auto face = Block(tabs, kWhite).Named(kPages[i]).Size(124, Theme::kTouchSize);
        face->raycastTarget = true;
        auto& tab = face.Owner().AddComponent<ScrollPageButton>();
        tab.sliderToMove = list->scrollbar;
        tab.background = face;
        tab.textDesc = Label(face, kPages[i]).FontSize(26).Aligned(Align::Centre).Fill();
        tab.selectedSprite = Sprites::Rounded(Theme::kRadius, Theme::kAccent);
        tab.deselectedSprite = Sprites::Rounded(Theme::kRadius, Theme::kLine);
        tab.selectedColor = Theme::kOnAccent;
        // Three pages stop at 0, 0.5 and 1. The divisor is the number of pages less one, so it has
        // to change when a page is added.
        tab.movePos = static_cast<float>(i) / 2;
        // A quarter to either side makes the ranges meet: the middle tab holds from 0.25 to 0.75,
        // and its neighbours take the rest. This too follows from a spacing of 0.5.
        tab.selectPosMin = tab.movePos - 0.25f;
        tab.selectPosMax = tab.movePos + 0.25f;
        tab.startAsThis = i == 0;
        // Comes last, once the sprites and colours for both states are in place.
        tab.Deselect();
    }
}

void BuildSlideshow(Box sample) {
    auto& show = sample.Owner().AddComponent<SpriteChangeTween>();
    show.allSprites = Vehicles();
    // Starts fully transparent, so the picture isn't seen until its alpha is raised.
    show.image = SpriteImage(sample, show.allSprites.front(), 128).Tint(kWhite.WithAlpha(0));
    show.logoImage = SpriteImage(show.image->Owner(), Sprites::Icon("steering"), 128).Tint(Theme::kAccent).Fill();
}

void BuildAnnouncement(Box sample) {
    auto& changer = sample.Owner().AddComponent<TextImageChanger>();
    changer.logoSprite = SpriteImage(sample, Sprites::Icon("gift"), 72).Tint(Theme::kGood);
    changer.spritePro = Sprites::Icon("trophy");
    changer.textProBody = Body(sample, "A surprise is waiting.").Width(180).Owner().AddComponent<Typewriter>();
    changer.textBody = "You are driver of the month.";
    IconButton(sample, "OPEN", "play")->onClick.Wire(&changer, &TextImageChanger::ChangeImageAfterScale);
}

void BuildCoins(Box sample) {
    auto pay = SuccessButton(sample, "PAY");
    auto& flight = sample.Owner().AddComponent<SpawnAnimateCoins>();
    flight.destinationLocation = CoinPill(sample, "750");
    flight.toSpawnLocation = Area(sample, "Start").At(Align::Left, {64, 0});
    flight.coinsCount = 5;
    // A template and not an object, so that no coin stands in the sample before the first payment.
    flight.coinsIngleTemplate = Template::Of<SceneObject>(
        "Coin", [](SceneObject& coin) { SpriteImage(coin, Sprites::Coin(), 44).At(Align::Centre); });
    pay->onClick.Wire(&flight, &SpawnAnimateCoins::SpawnCoins);
}

void BuildShowAndHide(Box sample) {
    auto eye = SpriteImage(sample, Sprites::Icon("eye_off"), Theme::kTouchSize).Named("HIDE");
    eye->raycastTarget = true;
    // Qualified because a plain `Button` here means the kit's function that builds one.
    eye.Owner().AddComponent<Engine::Button>();
    auto& toggle = eye.Owner().AddComponent<ShowHideToggleButton>();
    toggle.showSprite = Sprites::Icon("eye");
    // The crossed eye is the picture the button starts with, matching a code that is visible at
    // first.
    toggle.hideSprite = eye->GetSprite();
    // The slot keeps its 200 by 56 in the row while the code inside it is hidden, so the eye
    // doesn't move.
    toggle.targetObject = Heading(Area(sample, "Slot").Size(200, 56), "Gate 4711").Named("Code").Fill();
}

void BuildSwitches(Box sample) {
    // Has no sprite of its own; its pictures are in the changer's list. Both components below sit
    // on this one image, so the picture and its colour change independently.
    auto picture = SpriteImage(sample, nullptr, 112).Named("Vehicle");
    auto& changer = picture.Owner().AddComponent<SpriteChanger>();
    changer.imagesList = Vehicles();
    IconButton(sample, "NEXT", "chevron_right")->onClick.Wire(&changer, &SpriteChanger::NextImage);

    auto& paint = picture.Owner().AddComponent<toggle_color>();
    paint.color2 = Theme::kAccent;
    IconButton(sample, "PAINT", "palette")->onClick.Wire(&paint, &toggle_color::modify_color);
}

}  // namespace

void BuildWidgetsPage(Box page) {
    auto grid = Grid(page, kCell, 3, Theme::kMargin);
    BuildTypewriter(Sample(grid, "Typewriter"));
    BuildLoadingBar(Sample(grid, "Loading bar"));
    BuildStrip(Sample(grid, "Scrolling strip"));
    BuildTabs(Sample(grid, "Tabs"));
    BuildSlideshow(Sample(grid, "Slideshow"));
    BuildAnnouncement(Sample(grid, "Announcement"));
    BuildCoins(Sample(grid, "Flying coins"));
    BuildShowAndHide(Sample(grid, "Show and hide"));
    BuildSwitches(Sample(grid, "Picture and colour"));
}

}  // namespace Vrell::Content
