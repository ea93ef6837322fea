#pragma once

#include "content/theme/Widget.h"
#include "engine/ui/text/Text.h"

// All of these understand <icon=name>, start at the left and are as large as their text.
namespace Vrell::Content {

/// Upper case in the heading font, from the largest down. They stay on one line, and shrink when short of room.
Widget<Engine::Text> Title(Box parent, std::string_view text);
Widget<Engine::Text> Heading(Box parent, std::string_view text);
Widget<Engine::Text> Label(Box parent, std::string_view text);
/// A centred label with a shadow, to be read against the scene.
Widget<Engine::Text> HudText(Box parent, std::string_view text, float size = Theme::kLabelSize);

/// Running text, which wraps at the width that it is given.
Widget<Engine::Text> Body(Box parent, std::string_view text);
/// Small and quiet.
Widget<Engine::Text> Caption(Box parent, std::string_view text);

/// One glyph of the icon font, such as "truck", centred in a square.
Widget<Engine::Text> Icon(Box parent, std::string_view icon, float size = 40,
                          const Engine::Color& color = Theme::kText);

/// A label without its markup: the name of the widget that shows it.
std::string NameFrom(std::string_view label);

}  // namespace Vrell::Content
