#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Json.h"

// Level files name what they want by a key, and a table says which function reads it.
namespace Vrell::Content {

/// A kind of step or of course piece. `read` gets the whole object, which may also hold the `options`.
template <class Target>
struct Kind {
    std::string_view name;
    void (*read)(const Engine::Json& entry, Target& target);
    std::vector<std::string_view> options;
};

/// Null when no row of the table has that name.
template <class Table>
const typename Table::value_type* FindRow(const Table& table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &Table::value_type::name);
    return found == table.end() ? nullptr : &*found;
}

/// The names of a table's rows, for an error.
template <class Table>
std::string NamesIn(const Table& table) {
    std::string names;
    for (const auto& row : table) names += fmt::format("{}{}", names.empty() ? "" : ", ", row.name);
    return names;
}

/// The row that a text in a file names.
template <class Table>
const typename Table::value_type& RowNamed(const Table& table, const Engine::Json& name) {
    const auto* row = FindRow(table, name.As<std::string>());
    if (!row) name.Fail("expected one of " + NamesIn(table));
    return *row;
}

/// The first kind in the table whose name is a key of `entry`. Any other key must be an option or pass `isCommon`.
template <class Target, class IsCommon>
const Kind<Target>& KindOf(const Engine::Json& entry, const std::vector<Kind<Target>>& table, IsCommon isCommon) {
    const auto kind = std::ranges::find_if(table, [&](const auto& row) { return entry.Find(row.name).has_value(); });
    if (kind == table.end()) entry.Fail("expected one of the keys " + NamesIn(table));
    for (const auto& [key, value] : entry.Members()) {
        if (key == kind->name || std::ranges::count(kind->options, key) > 0 || isCommon(key)) continue;
        value.Fail(fmt::format("does not go with '{}'", kind->name));
    }
    return *kind;
}

inline float NumberIn(const Engine::Json& value, float least, float most) {
    const auto number = value.As<float>();
    if (number < least || number > most) value.Fail(fmt::format("expected a number from {} to {}", least, most));
    return number;
}

/// Likewise for a member that may be left out.
inline float NumberIn(const Engine::Json& entry, std::string_view key, float fallback, float least, float most) {
    const auto value = entry.Find(key);
    return value ? NumberIn(*value, least, most) : fallback;
}

}  // namespace Vrell::Content
