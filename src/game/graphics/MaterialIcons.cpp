/*
 * Builds the name-to-glyph map once from a static table, whose strings must live as long as the
 * map because it holds mere views of them.
 */
#include "game/graphics/MaterialIcons.h"

namespace Vrell::UI::MaterialIcons {
namespace {

struct Entry {
    const char* name;
    const char* glyph;
};

constexpr Entry kEntries[] = {
#include <IconTable.inc>
};

}  // namespace

const std::unordered_map<std::string_view, std::string_view>& ICONS_MAP() {
    static const auto icons = [] {
        std::unordered_map<std::string_view, std::string_view> map(std::size(kEntries));
        // Of two entries with one name, the first stays.
        for (const Entry& entry : kEntries) map.emplace(entry.name, entry.glyph);
        return map;
    }();
    return icons;
}

}  // namespace Vrell::UI::MaterialIcons
