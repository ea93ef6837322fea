/*
 * Draws round driver portraits from a table of colours and features, with no image files. For a
 * point of the picture, the shape functions give a distance that is negative inside the shape, and
 * Fill paints where it is negative. Hence std::max keeps the overlap of two shapes, std::min joins
 * them, and a minus sign turns one inside out. Later fills cover earlier ones, so the order of the
 * calls is the order of the layers: ground, bust, face, hat, and last the round crop. Avatars runs
 * this once per driver and caches the set.
 */
#include "content/screens/menus/Avatars.h"

#include <array>

#include <fmt/format.h>

#include "content/theme/FlatArt.h"
#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

enum class Hair { Short, Long, Curly, Bun, Bald };
enum class Hat { None, Cap, Helmet, Beanie, Stetson };
enum class Extra { None, Beard, Moustache, Glasses, Shades };

/// Colours are 0xRRGGBB.
struct Driver {
    // The rows of kDrivers fill the fields by position, so a new field belongs at the end, with a
    // default.
    std::uint32_t ground, skin, hairColor, shirt;
    Hair hair;
    Extra extra;
    Hat hat = Hat::None;
    std::uint32_t hatColor = 0;
};

// The place of a row becomes the index of its sprite, so moving or removing a row gives saved
// players another face. Rows without a hat leave out the last two values.
constexpr std::array kDrivers{
    Driver{0x7FB2DE, 0xF0BE96, 0x5A3620, 0xE8861A, Hair::Short, Extra::Beard, Hat::Cap, 0x2C3E58},
    Driver{0xF2A93B, 0xC68A5E, 0x1E1714, 0x1F7A6B, Hair::Long, Extra::None},
    Driver{0x3DB88A, 0x7E4F33, 0x17110F, 0xF26A1B, Hair::Short, Extra::None, Hat::Helmet, 0xFFD21F},
    Driver{0x8E6BD8, 0xFAD5B8, 0xD2601F, 0x2B4C8C, Hair::Bun, Extra::Glasses},
    Driver{0xE5705C, 0xE8B088, 0xD9D9D4, 0x35527A, Hair::Short, Extra::Moustache, Hat::Stetson, 0x6B4226},
    Driver{0x43BFD1, 0x8F5B3A, 0x1A1210, 0xFFC23A, Hair::Curly, Extra::None},
    Driver{0x8797AB, 0xD9A273, 0x221A16, 0x1B1F26, Hair::Bald, Extra::Shades},
    Driver{0xE87FA8, 0xF7CDAA, 0xF0C85A, 0xF2F5F8, Hair::Long, Extra::None, Hat::Cap, 0x1C5FD8},
    Driver{0x93C24F, 0xF3C6A5, 0xB8501E, 0x8C2B2B, Hair::Short, Extra::Beard, Hat::Beanie, 0x24507A},
    Driver{0x5C78E0, 0xEBC398, 0x14161C, 0xF26A1B, Hair::Long, Extra::None, Hat::Helmet, 0xF5F5F2},
    Driver{0xD9B54A, 0xB87B50, 0x1C1613, 0x4A5058, Hair::Short, Extra::Glasses},
    Driver{0x2FA3A0, 0xA5693F, 0x2A1A14, 0xC2386A, Hair::Bun, Extra::Shades},
};
constexpr Color kDark = Color::Hex(0x1D1A1C);

// Box takes a centre and half sizes, so the head reaches from -0.43 to 0.51 in height.
float Head(const FlatArt& art) {
    return art.Box({0, 0.04f}, {0.37f, 0.47f}, 0.35f);
}

void DrawBust(FlatArt& art, const Driver& driver) {
    const Color hair = Color::Hex(driver.hairColor);
    const Color skin = Color::Hex(driver.skin);
    const Color shirt = Color::Hex(driver.shirt);
    // The hair behind the head comes first, so that shirt, neck and head cover its middle.
    if (driver.hair == Hair::Long) art.Fill(art.Box({0, -0.04f}, {0.5f, 0.66f}, 0.44f), hair);
    if (driver.hair == Hair::Curly) art.Fill(art.Oval({0, 0.22f}, {0.62f, 0.58f}), hair);
    if (driver.hair == Hair::Bun) art.Fill(art.Oval({0, 0.68f}, Vec2(0.19f)), hair);
    art.Fill(art.Box({0, -1}, {0.74f, 0.44f}, 0.38f), shirt);
    art.Fill(art.Oval({0, -0.6f}, {0.27f, 0.2f}), shirt.Shaded(0.72f));
    art.Fill(art.Box({0, -0.45f}, {0.17f, 0.27f}, 0.16f), skin.Shaded(0.84f));
    art.Fill(art.Oval({0.38f, 0}, {0.08f, 0.1f}), skin.Shaded(0.9f));
    art.Fill(Head(art), skin);
    // Must stay below the head and above the hairline, as a bald driver still needs the one and
    // not the other.
    if (driver.hair == Hair::Bald) return;
    // The top edge of this cut-out is the hairline. Its half height shrinks to the right: the edge
    // lies at 0.376 for x = -0.3, at 0.34 in the middle and at 0.304 for x = 0.3, which gives a
    // slanted parting.
    const float fringe = art.Box({0, -0.1f}, {0.33f, 0.44f - 0.12f * art.at.x}, 0.16f);
    // Keeps what is inside the oval, outside the cut-out and above 0.06, so the hair ends at the
    // sides of the face.
    art.Fill(std::max({art.Oval({0, 0.2f}, {0.42f, 0.42f}), -fringe, art.Above(0.06f)}), hair);
}

void DrawFace(FlatArt& art, const Driver& driver) {
    const Color hair = Color::Hex(driver.hairColor);
    if (driver.extra == Extra::Beard) {
        // The upper edge of the beard is at -0.17 in the middle and rises to -0.05 for x = 0.3 on
        // either side. The box is 0.005 wider than the head, so no rim of skin shows beside it.
        art.Fill(std::max(art.Box({0, -0.1f}, {0.375f, 0.42f}, 0.34f), art.Below(0.4f * std::abs(art.at.x) - 0.17f)),
                 hair);
    }
    art.Fill(art.Oval({0, -0.07f}, {0.055f, 0.045f}), Color::Hex(driver.skin).Shaded(0.82f));
    // The oval reaches from -0.3 to -0.1, and cutting it at -0.21 leaves a smile with a flat top.
    // It comes after the beard, which would otherwise cover it.
    art.Fill(std::max(art.Oval({0, -0.2f}, {0.13f, 0.1f}), art.Below(-0.21f)), kWhite);
    if (driver.extra == Extra::Moustache) art.Fill(art.Oval({0.09f, -0.17f}, {0.12f, 0.05f}), hair);
    art.Fill(art.Oval({0.155f, 0.06f}, {0.04f, 0.05f}), kDark);
    art.Fill(art.Box({0.16f, 0.185f}, {0.075f, 0.017f}, 0.015f), hair.Shaded(0.8f));

    if (driver.extra != Extra::Glasses && driver.extra != Extra::Shades) return;
    const float lens = art.Box({0.17f, 0.05f}, {0.125f, 0.095f}, 0.07f);
    // The bar runs across the whole head but is cut out where the lens is, so it does not cross
    // the glass.
    art.Fill(std::max(art.Box({0, 0.08f}, {0.37f, 0.014f}, 0), -lens), kDark);
    // Shades fill the lens and 0.015 around it. Glasses take the absolute distance, which leaves a
    // ring 0.03 wide along the edge, with the same outer size.
    art.Fill(driver.extra == Extra::Shades ? lens - 0.015f : std::abs(lens) - 0.015f, kDark);
}

void DrawHat(FlatArt& art, const Driver& driver) {
    const Color color = Color::Hex(driver.hatColor);
    // The upper half of an oval, from 0.28 to 0.7. It is a little larger than the hair on top of
    // the head, which ends at 0.62, and so hides it.
    const float dome = std::max(art.Oval({0, 0.28f}, {0.44f, 0.42f}), art.Above(0.28f));
    switch (driver.hat) {
        case Hat::None: break;
        case Hat::Cap:
            art.Fill(dome, color);
            art.Fill(art.Box({0, 0.48f}, {0.13f, 0.07f}, 0.03f), kWhite);
            art.Fill(art.Oval({0, 0.29f}, {0.47f, 0.075f}), color.Shaded(0.7f));
            break;
        case Hat::Helmet:
            art.Fill(dome, color);
            art.Fill(art.Box({0, 0.52f}, {0.07f, 0.21f}, 0.04f), color.Shaded(0.88f));
            art.Fill(art.Box({0, 0.29f}, {0.52f, 0.045f}, 0.04f), color.Shaded(0.88f));
            break;
        case Hat::Beanie:
            // The bobble is joined to the dome as one shape in one colour.
            art.Fill(std::min(dome, art.Oval({0, 0.74f}, Vec2(0.09f))), color);
            art.Fill(art.Box({0, 0.33f}, {0.44f, 0.085f}, 0.05f), color.Shaded(1.35f));
            break;
        case Hat::Stetson:
            art.Fill(art.Box({0.1f, 0.52f}, {0.23f, 0.22f}, 0.14f), color);
            art.Fill(art.Box({0, 0.41f}, {0.33f, 0.04f}, 0), kDark);
            // The centre height depends on x, which bends the oval: it is 0.31 in the middle and
            // 0.4 at x = 0.6, so the brim curls up at the sides.
            art.Fill(art.Oval({0, 0.31f + 0.25f * art.at.x * art.at.x}, {0.7f, 0.08f}), color.Shaded(1.2f));
            break;
    }
}

void DrawAvatar(FlatArt& art, const Driver& driver) {
    // A distance of -1 is inside everywhere, so this paints the whole square. The shade runs from
    // 0.78 at the bottom to 1.06 at the top.
    art.Fill(-1, Color::Hex(driver.ground).Shaded(0.92f + 0.14f * art.at.y));
    DrawBust(art, driver);
    DrawFace(art, driver);
    DrawHat(art, driver);
    // Comes last, because it trims all the layers, including the shirt that runs past the lower
    // edge.
    art.Crop(art.Oval({}, Vec2(0.99f)));
}

}  // namespace

std::shared_ptr<SpriteSet> Avatars() {
    return Resources::Cached("Sprites/Avatars", [] {
        auto set = std::make_shared<SpriteSet>();
        for (const Driver& driver : kDrivers) {
            // The size before the push is the index of the new sprite, so the first one is "Avatar
            // 0".
            const auto name = fmt::format("Avatar {}", set->Sprites.size());
            set->Sprites.push_back(FlatArt::Sprite(name, 256, [driver](FlatArt& art) { DrawAvatar(art, driver); }));
        }
        return set;
    });
}

}  // namespace Vrell::Content
