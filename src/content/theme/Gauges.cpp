/*
 * Builds read-outs by laying filled images over a track, or text on a small panel. `FillOver` is
 * the step that the bars, ring and stars share: its widget has the fill as component and the track
 * as box, so game code sets the amount on one while layout moves the other. The text read-outs
 * follow the same split between label and panel.
 */
#include "content/theme/Gauges.h"

#include "content/theme/Panels.h"
#include "content/theme/Sprites.h"
#include "content/theme/Texts.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

/// A filled image over the whole of `under`, which stays the part to be placed.
Widget<Image> FillOver(Box under, Sprites::Shared sprite, const Color& color,
                       Image::Fill fill = Image::Fill::LeftToRight) {
    auto image = Child<Image>(under, "Fill").Fill().Tint(color);
    image->SetSprite(std::move(sprite));
    image->SetFill(fill);
    // Keeps the fill from catching pointers meant for what lies under it.
    image->raycastTarget = false;
    return {*image, under};
}

/// The fill's picture has the bar's proportions, so that its round ends stay round.
Sprites::Shared BarSprite(float width, float height) {
    // Only the ratio counts: 400 by 20 and 200 by 10 both ask for a capsule of 20.
    return Sprites::Capsule(width / height);
}

}  // namespace

Widget<Image> ProgressBar(Box parent, float width, float height, const Color& color) {
    auto track = Plate(parent, Theme::kInk.WithAlpha(0.85f), Theme::kRound).Named("Bar").Size(width, height);
    track->outlineSize = 2;
    track->outlineColor = Theme::kLine.WithAlpha(0.8f);
    return FillOver(track, BarSprite(width, height), color);
}

void ForeseeProgressBar(float width, float height) {
    // Goes through `BarSprite`, as `ProgressBar` does, so that both ask for the same picture. A
    // size with another ratio would prepare one that the bar does not use.
    Graphic::Foresee(nullptr, BarSprite(width, height)->texture);
}

Widget<Image> RingGauge(Box parent, float diameter, const Color& color) {
    auto track = SpriteImage(parent, Sprites::Ring(), diameter).Named("Ring").Tint(kWhite.WithAlpha(0.16f));
    return FillOver(track, Sprites::Ring(), color, Image::Fill::Clockwise);
}

Widget<Image> Stars(Box parent, float starSize, int count) {
    // A column would stretch the images themselves.
    auto holder = Area(parent, "Stars").Size(starSize * static_cast<float>(count), starSize);
    // `SpriteImage` takes a single size, so the width is then set to that of the whole row, for
    // example 3 * 48 = 144.
    auto empty = SpriteImage(holder, Sprites::Stars(count), starSize).Width(holder->Size().x).Tint(Theme::kLine);
    // Hands out the holder and not the empty stars as the box, so that a column stretches the
    // holder and leaves the pictures in proportion.
    return {*FillOver(empty, Sprites::Stars(count), Color::Hex(0xFFC23A)), holder};
}

StatBarParts StatBar(Box parent, std::string_view label, float width) {
    auto whole = Column(parent, 8).Named(NameFrom(label));
    auto line = Row(whole);
    auto name = Label(line, label).FontSize(26).Grow();
    auto amount = Label(line, "").FontSize(26).Tint(Theme::kQuiet);
    auto maximum = ProgressBar(whole, width, 16, Theme::kLine);
    // Added before the current value's fill, which is made in the return statement and so covers
    // it. With the current value at 0.5 and the next at 0.7, the stretch from 0.5 to 0.7 shows as
    // the gain. Both reuse the track's sprite, so their outlines match.
    auto next = FillOver(maximum, maximum->GetSprite(), Theme::kGood);
    next->SetFillAmount(0);
    return {name, amount, FillOver(maximum, maximum->GetSprite(), Theme::kAccent), next, maximum, whole};
}

Widget<Text> CoinPill(Box parent, std::string_view amount) {
    auto pill = HudPanel(parent, "Coins", Theme::kRound).Pad({10, 28, 10, 10}).Gap(12);
    pill->graphicColor = Theme::kInk.WithAlpha(0.8f);
    pill->outlineColor = Theme::kLine;
    SpriteImage(pill, Sprites::Coin(), 44);
    return {*Label(pill, amount).FontSize(34), pill};
}

Widget<Text> Tag(Box parent, std::string_view text, const Color& color) {
    auto tag = HudPanel(parent, "Tag", Theme::kRound).Pad(Padding::Sides(14, 4));
    tag->graphicColor = color;
    tag->outlineSize = 0;
    return {*Label(tag, text).FontSize(Theme::kCaptionSize).Tint(Theme::kOnAccent), tag};
}

Widget<Text> Badge(Box parent, std::string_view text) {
    // `Tag` returns its text as the component, so this tint replaces the text's colour and leaves
    // the pill red.
    auto badge = Tag(parent, text, Theme::kBad).Named("Badge").Pad(Padding::Sides(10, 0)).Tint(kWhite);
    // An equal minimum both ways keeps a single character in a circle, while longer text widens it
    // to a pill.
    badge.Wishes().minSize = Vec2(36);
    return badge.At(Align::TopRight, Vec2(-12));
}

}  // namespace Vrell::Content
