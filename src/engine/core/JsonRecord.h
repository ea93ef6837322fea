#pragma once

#include <concepts>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

// Plain records to and from JSON. Slow to compile: include it from .cpp files only.
//
// A record takes part through a function beside it that names its fields in the order in which they are written:
//
//     void VisitFields(Engine::RecordOf<Lap> auto& lap, auto visit) { visit("seconds", lap.seconds); }
//
// A field is a `bool`, an `int`, a `float`, a string, a record, or a list of these.
namespace Engine {

/// `Record`, const or not.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

namespace JsonRecord {

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

/// Members that are left out keep what `value` holds, and unknown ones are ignored. A wrong type throws `JsonError`.
template <class T>
void Read(const Json& json, T& value) {
    if constexpr (Scalar<T>) {
        value = json.As<T>();
    } else if constexpr (std::ranges::range<T>) {
        value.clear();
        for (const Json& item : json.Items()) Read(item, value.emplace_back());
    } else {
        VisitFields(value, [&](const char* name, auto& field) {
            if (const auto member = json.Find(name)) Read(*member, field);
        });
    }
}

template <class T>
nlohmann::ordered_json ToTree(const T& value) {
    if constexpr (Scalar<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(ToTree(item));
        return array;
    } else {
        // Members have constant keys, so a list of them that grows copies whole subtrees: make room first.
        std::size_t count = 0;
        VisitFields(value, [&](const char*, const auto&) { ++count; });
        nlohmann::ordered_json::object_t members;
        members.reserve(count);
        VisitFields(value, [&](const char* name, const auto& field) { members.emplace_back(name, ToTree(field)); });
        return nlohmann::ordered_json(std::move(members));
    }
}

/// Indented by four blanks. Bytes that are not UTF-8 become U+FFFD, so that what is written can always be read.
template <class Tree>
std::string Print(const Tree& tree) {
    return tree.dump(4, ' ', false, Tree::error_handler_t::replace);
}

template <class T>
std::string Write(const T& record) {
    return Print(ToTree(record));
}

}  // namespace JsonRecord
}  // namespace Engine
