#pragma once

#include "engine/core/Maths.h"

namespace Engine {

/// An upright rectangle. +Y is up, so `min` is its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 At(const Vec2& fraction) const { return min + Size() * fraction; }

    /// Also true when a side is not a number.
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(const Vec2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// Room left free inside the edges of a rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding All(float size) { return {size, size, size, size}; }
    static constexpr Padding Sides(float horizontal, float vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

enum class Edge { Left, Right, Top, Bottom };

/// The nine places in a rectangle where something can be anchored or aligned.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Align align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

}  // namespace Engine
