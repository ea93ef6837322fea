#pragma once

#include <vector>

#include "engine/core/Maths.h"

namespace Engine {

struct SplineSample {
    Vec3 position;
    Vec3 forward = kForward;

    /// Upright, looking along the path.
    Quat Rotation() const { return LookRotation(forward); }
};

/// A smooth line through points. A place on it is a fraction of its length, so equal steps are equal distances.
class SplinePath {
public:
    SplinePath() = default;
    explicit SplinePath(std::vector<Vec3> through, bool isClosed = false);

    float Length() const { return stations.empty() ? 0 : stations.back().distance; }
    bool IsClosed() const { return closed; }
    /// The fraction is clamped to 0..1.
    SplineSample Evaluate(double fraction) const;
    /// The fraction of the place nearest to a point.
    double Project(const Vec3& point) const;

private:
    /// A measured place. There are the same number between any two points.
    struct Station {
        Vec3 position;
        float distance;
    };

    /// `place` counts points: 1.5 lies between the second and the third.
    SplineSample At(float place) const;
    Vec3 Point(int index) const;
    Vec3 Velocity(int index) const;

    std::vector<Vec3> points;
    std::vector<Station> stations;
    bool closed = false;
};

}  // namespace Engine
