#pragma once

#include <algorithm>
#include <utility>

namespace Vrell::UI {

/// The owner of some `StyleProperty` members.
class Styled {
public:
    virtual ~Styled() = default;
    virtual void OnStyleChanged() = 0;
};

/// A field that tells its owner of every write, and may keep its value within limits.
template <class T>
class StyleProperty {
public:
    using Limit = T (*)(T);

    explicit StyleProperty(Styled* holder, T initial = {}, Limit limiter = nullptr)
        : owner(holder), limit(limiter), value(std::move(initial)) {}
    StyleProperty(const StyleProperty&) = delete;
    ~StyleProperty() = default;

    StyleProperty& operator=(const T& wanted) {
        value = limit ? limit(wanted) : wanted;
        owner->OnStyleChanged();
        return *this;
    }
    /// Takes the value alone, so that a whole record of properties can be copied from one owner to another.
    StyleProperty& operator=(const StyleProperty& other) {
        if (this != &other) *this = other.value;
        return *this;
    }

    const T& Get() const { return value; }
    operator const T&() const { return value; }

private:
    Styled* owner;
    Limit limit;
    T value;
};

inline float NotNegative(float value) {
    return std::max(value, 0.0f);
}

/// For a value that is divided by, or is an exponent.
inline float AboveZero(float value) {
    return std::max(value, 0.01f);
}

}  // namespace Vrell::UI
