#pragma once

#include "content/theme/Widget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/graphics/GlowModifier.h"

// Arrangement and surfaces. Whatever holds a layout is as large as its content, unless it is told otherwise.
namespace Vrell::Content {

/// Makes an object a view's root: a canvas and a canvas group, stretched over the parent.
Widget<Engine::CanvasGroup> ViewRoot(Box view);
/// Covers its parent, and can be faded or shut off with all that it holds.
Widget<Engine::CanvasGroup> Layer(Box parent, std::string name);

/// Children side by side, centred.
Widget<Engine::RowLayout> Row(Box parent, float gap = Theme::kGap);
/// Children from the top down, each as wide as the column.
Widget<Engine::ColumnLayout> Column(Box parent, float gap = Theme::kGap);
/// With 0 columns, as many as fit.
Widget<Engine::GridLayout> Grid(Box parent, const Engine::Vec2& cellSize, int columns, float gap = Theme::kGap);
/// Takes the room that is left over in a row or column.
void Spacer(Box parent);
/// A fixed piece of room.
void Spacer(Box parent, float size);
/// A thin line across a row or column.
void Divider(Box parent);

/// A plain rounded shape, which pointers pass through.
Widget<UI::RectangleGraphic> Plate(Box parent, const Engine::Color& color, float radius = Theme::kRadius);
/// Only its rim, as for marking a selection. Covers its parent.
Widget<UI::RectangleGraphic> Frame(Box parent, const Engine::Color& color, float width = 4,
                                   float radius = Theme::kRadius);
/// Fades from one colour at the top to another at the bottom, as behind a caption on a picture.
Widget<UI::RectangleGraphic> Fade(Box parent, const Engine::Color& top, const Engine::Color& bottom, float radius = 0);
/// Lights the surroundings of a shape.
UI::GlowModifier& Glow(Box shape, const Engine::Color& color = Theme::kAccent, float blur = 28);

/// A column on the theme's panel, with a rim and a soft shadow.
Widget<UI::RectangleGraphic> Panel(Box parent, std::string name = "Panel");
/// A lighter column, for use inside a panel.
Widget<UI::RectangleGraphic> RaisedPanel(Box parent, std::string name = "Panel");
/// A compact see-through row, for read-outs over the road. Pointers pass through it.
Widget<UI::RectangleGraphic> HudPanel(Box parent, std::string name = "Panel", float radius = Theme::kRadius);

/// Dims all that lies behind, and takes the pointer from it.
Widget<Engine::Image> Backdrop(Box parent, float darkness = 0.72f);
/// An opaque background for a screen with no scene behind it.
Widget<Engine::Graphic> Wallpaper(Box parent);

/// A panel in the middle of its parent, with an intro. Its component is the title, and its children make a column
/// below that. With a width of 0 it is as wide as they ask.
Widget<Engine::Text> Card(Box parent, std::string_view title, float width = 840,
                          const Engine::Color& accent = Theme::kAccent);
/// Makes a panel pop in when it appears, and flash with light from above whenever its animated view is shown.
void Intro(Box panel, const Engine::Color& light = Theme::kAccent);

/// A texture with rounded corners, cropped to fit.
Widget<UI::RectangleGraphic> Picture(Box parent, std::shared_ptr<Engine::Texture> texture,
                                     float radius = Theme::kRadius);
/// A sprite that keeps its proportions. Pointers pass through it.
Widget<Engine::Image> SpriteImage(Box parent, std::shared_ptr<Engine::Sprite> sprite, float size);
/// A rounded block that is an `Image`, for game code that tints one or swaps its sprite. Pointers pass through it.
Widget<Engine::Image> Block(Box parent, const Engine::Color& color, float radius = Theme::kRadius);

}  // namespace Vrell::Content
