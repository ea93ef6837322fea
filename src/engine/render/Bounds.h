#pragma once

#include "engine/core/Maths.h"

namespace Engine {

/// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }

    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest box that holds this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return {};
        const Vec3 half = Size() * 0.5f;
        const Vec3 centre = matrix * Vec4(Centre(), 1);
        const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {centre - reach, centre + reach};
    }
};

}  // namespace Engine
