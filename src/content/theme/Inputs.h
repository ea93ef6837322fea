#pragma once

#include "content/theme/Widget.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"

namespace Vrell::Content {

/// A line with a label at its left and an on/off switch at its right. All of it takes a click.
Widget<Engine::Toggle> Switch(Box parent, std::string_view label);

/// A strip of `Segment`s, of which one is on.
Widget<Engine::ToggleGroup> Segments(Box parent);
Widget<Engine::Toggle> Segment(const Widget<Engine::ToggleGroup>& strip, std::string_view label);

/// A track with a fill and a round handle. Its inside is the track.
Widget<Engine::Slider> SliderBar(Box parent, std::string name, float length = 400,
                                 Engine::SlideDirection direction = Engine::SlideDirection::LeftToRight);

Widget<Engine::InputField> TextField(Box parent, std::string name, std::string_view placeholder, float width = 480);

enum class Scroll { Down, Sideways };

/// A column or row that scrolls, with a scrollbar. Give it a size, or let it `Grow` or `Fill`.
Widget<Engine::ScrollView> ScrollList(Box parent, std::string name, Scroll way = Scroll::Down);
/// The same for a grid, with as many columns as fit or, sideways, with `rows` rows.
Widget<Engine::ScrollView> ScrollGrid(Box parent, std::string name, const Engine::Vec2& cellSize,
                                      Scroll way = Scroll::Down, int rows = 1);

}  // namespace Vrell::Content
