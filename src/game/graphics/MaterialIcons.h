#pragma once

#include <string_view>
#include <unordered_map>

namespace Vrell::UI::MaterialIcons {

/// From an icon's name, such as "truck_trailer", to its glyph in the icon font as UTF-8. Built on first use.
const std::unordered_map<std::string_view, std::string_view>& ICONS_MAP();

}  // namespace Vrell::UI::MaterialIcons
