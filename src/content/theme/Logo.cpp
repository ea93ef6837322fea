/*
 * Paints the badge in code and lays it out beside the game's name. DrawBadge runs on a FlatArt,
 * filling one shape after another, and both Logo and LogoBadge hand it over, so a change to it
 * shows in both. Fills cover what was filled before them, so their order is part of the picture.
 */
#include "content/theme/Logo.h"

#include "content/theme/FlatArt.h"
#include "content/theme/Kit.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

/// A road shield: straight shoulders, and sides that curve in to a point.
float Shield(const FlatArt& art) {
    // Taking the absolute x mirrors one side onto the other. Capping y at 0.1 keeps the sides
    // straight above that height, at x = 0.83, since 0.83 + 0.3 - 1.13 is 0.
    const Vec2 folded(std::abs(art.at.x), std::min(art.at.y, 0.1f));
    const float sides = glm::distance(folded, Vec2(-0.3f, 0.1f)) - 1.13f;
    const float top = art.at.y - 0.98f + 0.2f * folded.x;
    return std::max(sides, top);
}

void DrawTruckFront(FlatArt& art, const Color& body, const Color& gaps) {
    art.Fill(art.Box({0.43f, 0.42f}, {0.035f, 0.24f}, 0.02f), body);  // Stacks.
    art.Fill(art.Box({0.53f, 0.26f}, {0.035f, 0.1f}, 0.025f), body);  // Mirrors.
    art.Fill(art.Box({0.44f, 0.24f}, {0.1f, 0.012f}, 0), body);
    art.Fill(art.Box({0.28f, -0.42f}, {0.08f, 0.13f}, 0.035f), body);  // Tyres.
    art.Fill(art.Box({0, 0.17f}, {0.365f, 0.43f}, 0.1f), body);
    art.Fill(art.Box({0, -0.14f}, {0.43f, 0.15f}, 0.05f), body);
    // Slightly larger than the bumper and filled before it, which leaves a thin rim in the gap
    // colour.
    art.Fill(art.Box({0, -0.37f}, {0.46f, 0.08f}, 0.04f), gaps);
    art.Fill(art.Box({0, -0.37f}, {0.45f, 0.055f}, 0.03f), body);  // Bumper.
    art.Fill(art.Box({0.155f, 0.32f}, {0.14f, 0.115f}, 0.03f), gaps);
    for (const float x : {0.0f, 0.12f, 0.24f}) art.Fill(art.Oval({x, 0.515f}, Vec2(0.022f)), gaps);
    for (const float y : {0.08f, -0.015f, -0.11f, -0.205f}) art.Fill(art.Box({0, y}, {0.19f, 0.022f}, 0.02f), gaps);
    art.Fill(art.Oval({0.315f, -0.16f}, Vec2(0.062f)), kWhite);
}

void DrawBadge(FlatArt& art) {
    const float shield = Shield(art);
    const Color gold = Lerp(Color::Hex(0xF58A07), Color::Hex(0xFFD35E), art.at.y * 0.55f + 0.5f);
    art.Fill(shield, gold);
    // A line along the shield's edge, from 0.057 to 0.093 inside it.
    art.Fill(std::abs(shield + 0.075f) - 0.018f, Theme::kInk);
    DrawTruckFront(art, Theme::kInk, gold);
    art.Fill(art.Box({0, -0.64f}, {0.022f, 0.09f}, 0.02f), Theme::kInk);  // The road's centre line.
}

}  // namespace

Widget<RowLayout> Logo(Box parent, float height) {
    auto logo = Row(parent, height * 0.04f).Named("Logo");
    SpriteImage(logo, FlatArt::Sprite("Logo", 512, DrawBadge), height);
    // The negative gap pulls the tagline up towards the name, by about 15 at a height of 256.
    auto words = Column(logo, -height * 0.06f).Pad({.bottom = height * 0.1f}).Gather(Align::Centre);
    HudText(words, "HAUL<color=#FFB020>MERE</color>", height * 0.62f)->EditStyle().letterSpacing = 0.01f;
    HudText(words, "Drive · Park · Lift", std::max(height * 0.15f, Theme::kCaptionSize))->EditStyle().letterSpacing =
        0.5f;
    return logo;
}

Bitmap LogoBadge(int size) {
    return FlatArt::Picture(size, DrawBadge);
}

}  // namespace Vrell::Content
