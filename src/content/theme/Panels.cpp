/*
 * Builds the layouts and surfaces that screens are put together from. Most functions add a child
 * to the given box, set its fields and return it as a widget, so that callers can go on adjusting
 * it. The larger ones stand on the smaller: Panel is a Fade, which is a Plate, with a column
 * layout added by AddLine. Card joins a Panel, a title, a body column and an Intro. Later calls
 * override earlier ones, so a preset must be applied before its exceptions.
 */
#include "content/theme/Panels.h"

#include <fmt/format.h>

#include "content/theme/Sprites.h"
#include "content/theme/Texts.h"
#include "game/views/VrellAnimatedView.h"
#include "game/views/animation/SequenceManager.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

constexpr Color kPanelTop = Color::Hex(0x1C2531, 0.95f);

// Puts the layout on the box's own object, not on a new child, so a panel arranges its children
// itself. Columns stretch their children across and start at the top, while rows leave the height
// of theirs alone and centre them.
template <class Line>
Line& AddLine(Box box, float gap, const Padding& padding = {}) {
    auto& line = box.Owner().AddComponent<Line>();
    line.spacing = gap;
    line.padding = padding;
    line.stretchAcross = std::is_same_v<Line, ColumnLayout>;
    line.childAlignment = line.stretchAcross ? Align::Top : Align::Centre;
    box.FitContent();
    return line;
}

// Whatever has no RowLayout counts as a column here, a plain box included. It asks the inside of
// the box, which for a Card is its body.
bool IsRow(Box box) {
    return box.Inside().GetComponent<RowLayout>() != nullptr;
}

/// Grows its object the last little way to its size whenever it appears.
class PopIn : public Component {
protected:
    // Runs at each enabling, not just the first. OutBack goes a little past full size before it
    // settles, and unscaled time lets it finish while the game's clock is slowed or stopped.
    void OnEnable() override {
        Tween::Scale(GetTransform(), Vec3(1), 0.24f).From(Vec3(0.92f)).SetEase(Ease::OutBack).Unscaled();
    }
};

void AddRim(RectangleGraphic& shape, const Color& color) {
    shape.outlineSize = 2;
    shape.outlineColor = color;
}

}  // namespace

// Components that the object already has are kept, so a second call adds no second canvas or
// group.
Widget<CanvasGroup> ViewRoot(Box view) {
    view.GetRect().Stretch();
    view.Owner().GetOrAddComponent<Canvas>();
    return view.Owner().GetOrAddComponent<CanvasGroup>();
}

Widget<CanvasGroup> Layer(Box parent, std::string name) {
    return Child<CanvasGroup>(parent, std::move(name)).Fill();
}

Widget<RowLayout> Row(Box parent, float gap) {
    return AddLine<RowLayout>(Area(parent, "Row"), gap);
}

Widget<ColumnLayout> Column(Box parent, float gap) {
    return AddLine<ColumnLayout>(Area(parent, "Column"), gap);
}

Widget<GridLayout> Grid(Box parent, const Vec2& cellSize, int columns, float gap) {
    auto grid = Child<GridLayout>(parent, "Grid");
    grid->cellSize = cellSize;
    grid->columns = columns;
    grid->spacing = Vec2(gap);
    grid.FitContent();
    return grid.Gather(Align::Top);
}

// Asks for no room of its own, so it adds nothing to a parent that fits its content and takes just
// what is left over.
void Spacer(Box parent) {
    Area(parent, "Spacer").Size(0, 0).Grow();
}

// The size counts along the parent's direction: 20 makes 20 by 0 in a row and 0 by 20 in a column.
void Spacer(Box parent, float size) {
    Area(parent, "Spacer").Size(IsRow(parent) ? size : 0, IsRow(parent) ? 0 : size);
}

// In a row it is an upright line, 2 by 40. In a column it starts as 2 by 2, and the column's
// stretching draws it out to the full width.
void Divider(Box parent) {
    Plate(parent, Theme::kLine, 0).Named("Divider").Size(2, IsRow(parent) ? 40 : 2);
}

// The base of the other shapes here. A radius of kRound or more asks for the greatest roundness
// instead of a number of pixels, so the ends stay round at whatever size. Callers that need the
// pointer must turn raycastTarget back on, as Panel does.
Widget<RectangleGraphic> Plate(Box parent, const Color& color, float radius) {
    auto plate = Child<RectangleGraphic>(parent, "Plate");
    plate->graphicColor = color;
    plate->roundnessInPixels = Vec4(radius);
    plate->useMaxRoundness = radius >= Theme::kRound;
    plate->raycastTarget = false;
    return plate;
}

Widget<RectangleGraphic> Frame(Box parent, const Color& color, float width, float radius) {
    auto frame = Plate(parent, color, radius).Named("Frame").Fill();
    frame->noFill = true;
    frame->frameWidth = width;
    frame->framePlacement = FramePlacement::Center;
    return frame;
}

// The plate's own colour is the top and gradientColor the bottom, so recolouring a Fade, as Card
// does, means setting both.
Widget<RectangleGraphic> Fade(Box parent, const Color& top, const Color& bottom, float radius) {
    auto fade = Plate(parent, top, radius);
    fade->gradientType = GradientType::Vertical;
    fade->gradientColor = bottom;
    return fade;
}

// Keeps 70% of the colour's alpha, so 0.5 becomes 0.35. Each call adds another modifier, so call
// it once for a shape.
GlowModifier& Glow(Box shape, const Color& color, float blur) {
    auto& glow = shape.Owner().AddComponent<GlowModifier>();
    glow.glowColor = color.WithAlpha(color.a * 0.7f);
    glow.blur = blur;
    return glow;
}

Widget<RectangleGraphic> Panel(Box parent, std::string name) {
    auto panel = Fade(parent, kPanelTop, Theme::kPanel, Theme::kRadius).Named(name);
    // Plate turned this off. A panel takes the pointer, so that clicks between its controls don't
    // reach what lies behind it.
    panel->raycastTarget = true;
    AddRim(*panel, Theme::kLine.WithAlpha(0.9f));
    panel->shadowSize = 4;
    panel->shadowBlur = 24;
    panel->shadowColor = kBlack.WithAlpha(0.5f);
    AddLine<ColumnLayout>(panel, Theme::kGap, Padding::All(Theme::kMargin));
    return panel;
}

Widget<RectangleGraphic> RaisedPanel(Box parent, std::string name) {
    auto panel = Fade(parent, Theme::kRaised.Shaded(1.15f), Theme::kRaised, Theme::kRadius).Named(name);
    AddLine<ColumnLayout>(panel, Theme::kGap, Padding::All(24));
    return panel;
}

Widget<RectangleGraphic> HudPanel(Box parent, std::string name, float radius) {
    auto panel = Plate(parent, Theme::kPanel.WithAlpha(0.74f), radius).Named(name);
    AddRim(*panel, kWhite.WithAlpha(0.2f));
    AddLine<RowLayout>(panel, Theme::kGap, Padding::Sides(24, 12));
    return panel;
}

Widget<Image> Backdrop(Box parent, float darkness) {
    return Child<Image>(parent, "Backdrop").Fill().Tint(Theme::kInk.WithAlpha(darkness));
}

Widget<Graphic> Wallpaper(Box parent) {
    auto wallpaper = Child<Image>(parent, "Wallpaper").Fill();
    wallpaper->SetSprite(Sprites::Wallpaper());
    return *wallpaper;
}

// The panel holds the title and, below it, a body column. The widget returned has the title as its
// component, the card as its outer rectangle and the body as its inside. Resizing it therefore
// affects the card, while children added to it land in the body.
Widget<Text> Card(Box parent, std::string_view title, float width, const Color& accent) {
    auto card = Panel(parent, "Card").At(Align::Centre).Pad({48, 48, 36, 48}).Gap(24);
    if (width > 0) card.Width(width);
    // Panel's top colour lets 5% through. Both ends are made opaque here, so that nothing behind a
    // card shows.
    card->graphicColor = kPanelTop.WithAlpha(1);
    card->gradientColor = Theme::kPanel.WithAlpha(1);
    Glow(Plate(card, accent, Theme::kRound).Size(200, 6).At(Align::Top, {0, -4}), accent, 14);
    auto heading = Title(card, title).Named("Title").FontSize(56).Aligned(Align::Centre);
    auto body = Column(card, 24).Named("Body").Grow();
    // Comes after the title and the body, so the flash is a later child than they are.
    Intro(card, accent);
    return {*heading, Box(card.GetRect(), body.GetRect())};
}

// The panel must already stand below its view, because the view is looked up through its parents
// now and not later. Without an animated view the panel still pops in, but nothing here registers
// the flash to be played. Call it once for a panel, as each call adds another pop and another
// flash.
void Intro(Box panel, const Color& light) {
    panel.Owner().AddComponent<PopIn>();

    auto flash = Child<ScaleFadeFillSeq>(panel.Owner(), "Intro").Fill();
    // Pictures are cached by name, so the name carries what the painting depends on. Alpha is left
    // out because the painting replaces it.
    const auto name = fmt::format("Intro {} {} {}", light.r, light.g, light.b);
    flash->spriteToAssign = Sprites::Painted(name, {128, 128}, [light](Vec2 point) {
        // An oval of light around the middle of the top edge. Its alpha is 0.25 there, about 0.05
        // at the centre of the picture, and 0 from 90 pixels down or 62 to the side.
        const float distance = glm::length((point - Vec2(0, 64)) / Vec2(62, 90));
        return light.WithAlpha(0.25f * (1 - glm::smoothstep(0.0f, 1.0f, distance)));
    });
    flash->targetScale = Vec3(1);
    flash->targetFillAmount = 1;
    flash->fadeDuration = 0.7f;

    if (auto* view = panel.Owner().GetComponentInParent<VrellAnimatedView>()) {
        // Panels of one view share one manager, and each adds its own flash to the list.
        view->sequenceManager = view->Owner().GetOrAddComponent<SequenceManager>();
        view->sequenceManager->playRewindables.emplace_back(*flash);
    }
}

Widget<RectangleGraphic> Picture(Box parent, std::shared_ptr<Texture> texture, float radius) {
    auto picture = Plate(parent, kWhite, radius).Named("Picture");
    picture->texture = texture;
    return picture;
}

Widget<Image> SpriteImage(Box parent, std::shared_ptr<Sprite> sprite, float size) {
    auto image = Child<Image>(parent, "Image").Size(size, size);
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    return image;
}

// There are three cases. A radius of 0 sets no sprite and leaves a plain rectangle. One below
// kRound takes a sliced sprite, whose corners keep their size as the block grows. From kRound on
// it is a whole disc, stretched with the block, so a square block gives a circle.
Widget<Image> Block(Box parent, const Color& color, float radius) {
    auto block = Child<Image>(parent, "Block").Tint(color);
    const bool round = radius >= Theme::kRound;
    if (radius > 0) block->SetSprite(round ? Sprites::Disc() : Sprites::Rounded(radius));
    if (radius > 0 && !round) block->SetType(Image::Type::Sliced);
    block->raycastTarget = false;
    return block;
}

}  // namespace Vrell::Content
