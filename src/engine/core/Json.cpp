/*
 * Wraps nlohmann's parser in checked handles. Each `Json` shares ownership of the document and
 * holds a pointer to one value inside it and the path that led there, which lookups extend on the
 * way down. Readings test type and range before they convert, and a value that does not fit ends
 * in `Fail`, which puts the source and path before the reason.
 */
#include "engine/core/Json.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace Engine {
namespace {

const nlohmann::json& ValueOf(const void* node) {
    return *static_cast<const nlohmann::json*>(node);
}

template <class Number>
bool Fits(const nlohmann::json& value) {
    using Limits = std::numeric_limits<Number>;
    // Compared as `double`, which holds the limits of `int` and `float` exactly. This has to come
    // before a conversion, as one that is out of range is undefined.
    return value.is_number() && value.get<double>() >= Limits::lowest() && value.get<double>() <= Limits::max();
}

}  // namespace

// `root` must stay unchanged once parsed: handles point straight into it, and changing it could
// leave them dangling.
struct Json::Document {
    std::string source;
    nlohmann::json root;
};

Json Json::Load(const std::filesystem::path& file) {
    try {
        return Parse(Files::Read(file), file.filename().string());
    } catch (const std::system_error& failure) {
        throw JsonError(failure.what());
    }
}

Json Json::Parse(std::string_view text, std::string source) {
    const auto parsed = std::make_shared<Document>();
    parsed->source = std::move(source);
    try {
        parsed->root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        throw JsonError(fmt::format("{}: {:.300}", parsed->source, failure.what()));  // It quotes the input.
    }
    return {parsed, &parsed->root, ""};
}

Json Json::operator[](std::string_view key) const {
    auto member = Find(key);
    // The null node only helps to carry the missing member's path into the message; `Fail` does
    // not read it.
    if (!member) Member(key, nullptr).Fail("is missing");
    return *std::move(member);
}

std::optional<Json> Json::Find(std::string_view key) const {
    const auto& object = ValueOf(node);
    if (!object.is_object()) Fail("expected an object");
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) return std::nullopt;
    return Member(key, &*member);
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        // Members that are null are checked too, although `Find` treats them as left out.
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("is not a known field");
    }
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!ValueOf(node).is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    // `value` refers to the element in the document, not to a copy, so its address outlives the
    // loop.
    for (const auto& [key, value] : ValueOf(node).items()) members.emplace_back(key, Member(key, &value));
    return members;
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("expected an array");
    std::vector<Json> items;
    for (const auto& value : ValueOf(node)) {
        // The size before the push is this element's index: the fourth of `trucks` becomes
        // `trucks[3]`.
        items.push_back({document, &value, fmt::format("{}[{}]", path, items.size())});
    }
    return items;
}

bool Json::IsText() const {
    return ValueOf(node).is_string();
}

bool Json::IsArray() const {
    return ValueOf(node).is_array();
}

bool Json::IsInteger() const {
    return ValueOf(node).is_number_integer();
}

void Json::Fail(std::string_view why) const {
    throw JsonError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", why));
}

Json Json::Member(std::string_view key, const void* value) const {
    return {document, value, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key)};
}

std::vector<float> Json::Numbers(std::size_t count) const {
    if (!IsArray() || ValueOf(node).size() != count) Fail(fmt::format("expected an array of {} numbers", count));
    return As<std::vector<float>>();
}

void Json::ReadInto(bool& value) const {
    if (!ValueOf(node).is_boolean()) Fail("expected true or false");
    value = ValueOf(node).get<bool>();
}

void Json::ReadInto(int& value) const {
    const auto& number = ValueOf(node);
    // 3.0 passes and 3.5 does not, while 3e9 is stopped by `Fits` before it could overflow.
    if (!Fits<int>(number) || number.get<int>() != number.get<double>()) Fail("expected a whole number of 32 bits");
    value = number.get<int>();
}

void Json::ReadInto(float& value) const {
    if (!Fits<float>(ValueOf(node))) Fail("expected a number");
    value = ValueOf(node).get<float>();
}

void Json::ReadInto(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = ValueOf(node).get<std::string>();
}

void Json::ReadInto(Vec2& value) const {
    const auto numbers = Numbers(2);
    value = {numbers[0], numbers[1]};
}

void Json::ReadInto(Color& value) const {
    auto text = As<std::string>();
    // #FF8000 becomes #FF8000FF and reads as 0xFF8000FF: the upper 24 bits are the colour, and the
    // low 8 give an alpha of 255 / 255 = 1.
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // `from_chars` stops at the first character that is not a hex digit, so it must have reached
    // the end. Eight digits just fill 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        Fail("expected a colour as #RRGGBB or #RRGGBBAA");
    }
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFFu) / 255);
}

}  // namespace Engine
