/*
 * Builds the artwork for the screen covers and hands it to the transition effects, which run it.
 * BuildCovers makes one canvas with a SwipeTransitionManager and calls AddEffect for each effect;
 * AddEffect creates the effect's object and passes it to its Build function. That function makes
 * the panels, hidden, and stores them in the effect's fields. Children made later lie over earlier
 * ones, so the order of calls inside a Build function is also the order of the layers.
 */
#include "content/screens/Covers.h"

#include "content/screens/Interface.h"
#include "content/theme/Kit.h"

using namespace Engine;

// Every panel is laid out in fractions of the canvas, so that it covers a screen of any shape.
namespace Vrell::Content {
namespace {

constexpr Color kSteelTop = Color::Hex(0x26344A);
constexpr Color kSteelBottom = Color::Hex(0x10161F);
constexpr Color kDeepAccent = Color::Hex(0xE88A0A);
constexpr Color kMetal = Color::Hex(0xAAB4C0);

using Shape = Widget<UI::RectangleGraphic>;

// Anchors a shape between two points given as fractions of its parent, then adds extraSize in
// canvas units. Where from and to agree on an axis, the anchors give no size there and extraSize
// is the whole size: a hinge with equal points and {130, 44} is 130 by 44 on a canvas of any
// shape.
Shape Span(Shape shape, const Vec2& from, const Vec2& to, const Vec2& extraSize = {}) {
    shape.GetRect().SetAnchors(from, to);
    shape.GetRect().SetSizeDelta(extraSize);
    return shape;
}

// Fade's two colours run from top to bottom until the gradient is turned, so the first one ends up
// on the left.
Shape Sideways(Box parent, const Color& left, const Color& right, float radius = 0) {
    Shape shape = Fade(parent, left, right, radius);
    shape->gradientType = UI::GradientType::Horizontal;
    return shape;
}

/// Hidden until its effect runs. It overhangs by a little, so that no seam shows along an edge.
Widget<RectTransform> Sheet(Box parent, const Color& top = kSteelTop, const Color& bottom = kSteelBottom) {
    auto sheet = Area(parent, "Panel").Fill().Hidden();
    Fade(sheet, top, bottom).Fill(Padding::All(-2));
    return sheet;
}

// The sound plays as the panel is enabled, and panels start hidden, so it marks the start of the
// effect. An effect with several panels gives it to one of them, or it would be heard once for
// each.
void Sounding(Box panel, Sound sound = Sound::Swipe) {
    panel.Owner().AddComponent<SoundOnEnable>().sound = sound;
}

void Emblem(Box panel, const Color& truck = Theme::kAccent) {
    auto emblem = Column(panel, 0).At(Align::Centre).Gather(Align::Top);
    Icon(emblem, "truck_fast", 176, truck);
    Title(emblem, "HAULMERE").FontSize(96)->EditStyle().letterSpacing = 0.14f;
}

/// Upright bands just outside both sides, which lead and trail as the panel crosses the screen.
void EdgeBands(Box panel) {
    for (const Edge edge : {Edge::Left, Edge::Right}) {
        // An inset of -56 with a width of 56 lies against the outside of the edge. The thin band
        // runs from 104 to 84 units out, which leaves a gap of 28 between the two.
        for (const auto& [inset, width] : {std::pair{-56.0f, 56.0f}, {-104.0f, 20.0f}}) {
            Fade(panel, Theme::kAccent, kDeepAccent).Fill().GetRect().SetInsetFromEdge(edge, inset, width);
        }
    }
}

/// Corrugations: each rib is lit from the left.
void Ribs(Box panel, int count, float bottom, float top) {
    const float pitch = 1.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // A rib takes the middle half of its pitch, with a quarter left free on both sides. With a
        // count of 20 the pitch is 0.05, and the first rib runs from 0.0125 to 0.0375 of the
        // width.
        const float left = pitch * (static_cast<float>(i) + 0.25f);
        Span(Sideways(panel, kBlack.WithAlpha(0.3f), kWhite.WithAlpha(0.08f), 8), {left, bottom},
             {left + pitch / 2, top});
    }
}

/// A point to the right and a notch on the left, both outside the panel's own rectangle.
Widget<RectTransform> Chevron(Box parent, const Color& color) {
    auto sheet = Sheet(parent, color, color);
    for (const bool leading : {true, false}) {
        // The ends are painted in white and tinted, so they match the sheet, which has the same
        // colour at top and bottom. They let the pointer through.
        auto end = Child<Image>(sheet, "End").Fill().Tint(color);
        end->raycastTarget = false;
        end.GetRect().SetInsetFromEdge(leading ? Edge::Right : Edge::Left, -400, 400);
        end->SetSprite(Sprites::Painted(leading ? "Chevron point" : "Chevron notch", {256, 512}, [leading](Vec2 at) {
            // Signed distance from a pair of diagonal edges, measured from the middle of the
            // picture: zero at (128, 0) and at (-128, 256) and (-128, -256). Dividing by the root
            // of two makes it a distance square to the edge, so the coverage is equally soft along
            // it. The sign is swapped for the notch, which keeps exactly what the point leaves
            // out.
            const float beyond = (at.x + std::abs(at.y) - 128) / std::sqrt(2.0f);
            return kWhite.WithAlpha(Sprites::Coverage(leading ? beyond : -beyond));
        }));
    }
    return sheet;
}

void BuildBasicSwipe(Widget<BasicSwipeEffect> effect) {
    auto panel = Sheet(effect);
    EdgeBands(panel);
    Emblem(panel);
    Sounding(panel);
    effect->swipePanel = panel;
}

void BuildRacingStripe(Widget<TrailingRacingStripeEffect> effect) {
    // Made first, so that the accent sheet lies beneath the dark one that carries the emblem.
    effect->primaryPanel = Sheet(effect, Theme::kAccent, kDeepAccent);
    auto panel = Sheet(effect);
    for (const float height : {0.2f, 0.8f}) {
        Span(Plate(panel, Theme::kAccent, 0), {0, height}, {1, height}, {0, 40});
        // The thin line lies 14% of the way from the broad stripe to the middle: 0.2 gives 0.242
        // and 0.8 gives 0.758, so the two pairs mirror each other.
        const float inner = Lerp(height, 0.5f, 0.14f);
        Span(Plate(panel, Theme::kText, 0), {0, inner}, {1, inner}, {0, 12});
    }
    Emblem(panel);
    Sounding(panel);
    effect->secondaryPanel = panel;
}

void BuildChevrons(Widget<ChevronTripleLayerEffect> effect) {
    effect->primaryPanel = Chevron(effect, Theme::kAccent);
    effect->secondaryPanel = Chevron(effect, Theme::kLine);
    // The alpha is raised to 1 because this layer has to hide the screen. It is made last and lies
    // on top, so the emblem goes on it.
    effect->tertiaryPanel = Chevron(effect, Theme::kPanel.WithAlpha(1));
    Emblem(*effect->tertiaryPanel);
    Sounding(*effect->primaryPanel);
}

void BuildDiamond(Widget<AngularDiamondEffect> effect) {
    // The panel itself stays upright and only the shapes in it are turned, so the emblem reads
    // level. The square's diagonal is 3560 times 1.414, about 5034 units; a 32:9 screen 1080 units
    // high needs 3840 + 1080 = 4920.
    auto panel = Area(effect, "Panel").Fill().Hidden();
    // A square on its corner holds a screen whose width and height add up to its diagonal. A turned child cannot
    // follow both, so this one is large enough for 32:9.
    Shape diamond = Fade(panel, kSteelTop, kSteelBottom, 96).Size(3560, 3560);
    diamond->outlineSize = 64;
    diamond->outlineColor = Theme::kAccent;
    diamond->GetTransform().SetLocalEulerAngles({0, 0, 45});
    Frame(panel, Theme::kAccent, 10, 48)
        .At(Align::Centre)
        .Size(680, 680)
        ->GetTransform()
        .SetLocalEulerAngles({0, 0, 45});
    Emblem(panel);
    Sounding(panel);
    effect->diamondPanel = panel;
}

void BuildCurtains(Widget<CurtainPullEffect> effect) {
    // The edge passed in is the one where the curtain meets the other, so the left curtain has its
    // accent strip on the right.
    const auto curtain = [&](Edge meeting) {
        auto panel = Sheet(effect);
        Ribs(panel, 7, 0, 1);
        Fade(panel, Theme::kAccent, kDeepAccent).Along(meeting, 12);
        return panel;
    };
    effect->leftCurtain = curtain(Edge::Right);
    effect->rightCurtain = curtain(Edge::Left);
    Sounding(*effect->leftCurtain);
}

Widget<RectTransform> TrailerDoor(Box parent, bool left) {
    // Places are given from the hinge side, so one set of numbers serves both doors: 0.05 stays
    // 0.05 on the left door and becomes 0.95 on the right.
    const auto across = [left](float fromHinge) { return left ? fromHinge : 1 - fromHinge; };
    auto door = Sheet(parent, Color::Hex(0xE3E8EE), Color::Hex(0xA9B3BF));
    Frame(door, Color::Hex(0x2A323D), 28, 0);
    for (const float height : {0.14f, 0.38f, 0.62f, 0.86f}) {
        const Vec2 hinge(across(0.05f), height);
        Span(Fade(door, Color::Hex(0x6B7686), Color::Hex(0x39424F), 8), hinge, hinge, {130, 44});
    }
    for (const float place : {0.55f, 0.84f}) {
        const float x = across(place);
        Span(Sideways(door, kMetal, Color::Hex(0x4B5563)), {x, 0}, {x, 1}, {22, 0});
        for (const float height : {0.06f, 0.5f, 0.94f}) {
            Span(Plate(door, Color::Hex(0x39424F), 6), {x, height}, {x, height}, {60, 36});
        }
        // The offset is taken off before mirroring, so that the lever points towards the hinge on
        // both doors: for the rod at 0.84 it is centred at 0.77 on the left door and at 0.23 on
        // the right.
        const Vec2 lever(across(place - 0.07f), 0.3f);
        Span(Fade(door, Theme::kAccent, kDeepAccent, 10), lever, lever, {170, 24});
    }
    return door;
}

void BuildTrailerDoors(Widget<CargoTrailerDoorsEffect> effect) {
    effect->leftDoor = TrailerDoor(effect, true);
    effect->rightDoor = TrailerDoor(effect, false);
    Sounding(*effect->leftDoor);
}

void BuildContainer(Widget<HeavyContainerDropEffect> effect) {
    const Color rail = Color::Hex(0x7A2A16);
    auto panel = Sheet(effect, Color::Hex(0xD4562E), Color::Hex(0x9C3519));
    // The ribs stop 7% short of the top and the bottom to leave room for the rails.
    Ribs(panel, 20, 0.07f, 0.93f);
    // Wide enough to hide the screen's edge while the container rattles.
    Frame(panel, rail, 120, 0);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
        Span(Plate(panel, rail.Shaded(0.7f), 12), corner, corner, {220, 200});
    }
    Emblem(panel, Theme::kText);
    Sounding(panel);
    effect->containerPanel = panel;
}

void BuildBlinds(Widget<VenetianBlindsEffect> effect) {
    constexpr int kSlats = 8;
    for (int i = 0; i < kSlats; ++i) {
        // Unlike a Sheet, a slat is not stretched over the effect here; its two children follow
        // whatever size it is given.
        auto slat = Area(effect, "Slat").Hidden();
        Sideways(slat, kSteelTop, kSteelBottom).Fill(Padding::All(-2));
        Plate(slat, Theme::kAccent, 0).Along(Edge::Left, 4);
        effect->blindSlices.emplace_back(*slat);
    }
    // The first slat sounds for all eight. The list must not be empty here, so kSlats has to be at
    // least 1.
    Sounding(*effect->blindSlices.front());
}

// The effect's type is deduced from the builder's parameter, and the object is named after that
// class. It is stretched over the canvas before the builder runs, so that the fractions used
// inside are fractions of the whole screen.
template <class Effect>
Effect& AddEffect(Box canvas, void (*build)(Widget<Effect>)) {
    auto effect = Child<Effect>(canvas, ClassName(typeid(Effect))).Fill();
    build(effect);
    return *effect;
}

}  // namespace

SwipeTransitionManager& BuildCovers() {
    Canvas& canvas = Canvas::Create("Covers", SortingOrder::kCovers);
    auto& manager = canvas.Owner().AddComponent<SwipeTransitionManager>();
    manager.swipeDuration = 0.3f;
    // The plain swipe is the one set as the default; the other effects are just added under the
    // same canvas.
    manager.defaultEffect = AddEffect(canvas, BuildBasicSwipe);
    AddEffect(canvas, BuildRacingStripe);
    AddEffect(canvas, BuildChevrons);
    AddEffect(canvas, BuildDiamond);
    AddEffect(canvas, BuildCurtains);
    AddEffect(canvas, BuildTrailerDoors);
    AddEffect(canvas, BuildContainer);
    AddEffect(canvas, BuildBlinds);
    return manager;
}

}  // namespace Vrell::Content
