#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"

namespace Engine {

/// Names the file and the field: "vehicles.json: trucks[3].price: expected a whole number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON document, which it keeps alive. Every reading is checked and throws `JsonError`.
///
///     const Json table = Json::Load(Folders::Assets() / "vehicles.json");
///     for (const Json& row : table["trucks"].Items()) Add(row["price"].As<int>(), row.Get("axles", 2));
class Json {
public:
    static Json Load(const std::filesystem::path& file);
    /// `source` is what errors call the text.
    static Json Parse(std::string_view text, std::string source);

    /// A member that must be there.
    Json operator[](std::string_view key) const;
    /// A member that may be left out. One that is null counts as left out.
    std::optional<Json> Find(std::string_view key) const;
    /// Catches misspelt optional members.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// The members of an object, in the order of their keys.
    std::vector<std::pair<std::string, Json>> Members() const;
    /// The elements of an array.
    std::vector<Json> Items() const;

    bool IsText() const;
    bool IsArray() const;
    /// A number written with no point and no exponent.
    bool IsInteger() const;

    /// For `bool`, `int`, `float`, `std::string`, `Vec2` (an array of two numbers), `Color` ("#RRGGBB" or
    /// "#RRGGBBAA") and vectors of these.
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// The value that goes with this text: `row["sky"].OneOf<Sky>({{"day", Sky::Day}, {"night", Sky::Night}})`.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto text = As<std::string>();
        for (const auto& [name, value] : choices) {
            if (name == text) return value;
        }
        Fail("'" + text + "' is not one of the choices");
    }

    /// For the caller's own checks.
    [[noreturn]] void Fail(std::string_view why) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> owner, const void* value, std::string place)
        : document(std::move(owner)), node(value), path(std::move(place)) {}
    Json Member(std::string_view key, const void* value) const;
    std::vector<float> Numbers(std::size_t count) const;

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(float& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vec2& value) const;
    void ReadInto(Color& value) const;
    template <class T>
    void ReadInto(std::vector<T>& list) const {
        for (const Json& item : Items()) list.push_back(item.As<T>());
    }

    std::shared_ptr<const Document> document;
    const void* node;  ///< The parser's own type, kept out of this header because it is slow to compile.
    std::string path;
};

}  // namespace Engine
