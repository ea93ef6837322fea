/*
 * Measures lines of points, places things along them, spaces their points evenly and rounds their
 * corners. Headings come from the YawOf a side, and Spot turns a heading and a local offset back
 * into a world point. LengthOf and SpotsOf accept an empty line; the others read its points
 * straight away.
 */
#include "content/props/Spot.h"

using namespace Engine;

namespace Vrell::Content {

float LengthOf(const std::vector<Vec3>& line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

Spot SpotAlong(const std::vector<Vec3>& line, float metres) {
    for (std::size_t i = 1;; ++i) {
        const float length = glm::distance(line[i - 1], line.at(i));
        // The last side takes whatever is left, so the loop ends even for a distance beyond the
        // line. With sides of 3 and 4, 5 metres leave 2 for the second side, which is halfway
        // along it.
        if (metres <= length || i + 1 == line.size()) {
            return {Lerp(line[i - 1], line[i], InverseLerp(0, length, metres)), YawOf(line[i] - line[i - 1])};
        }
        metres -= length;
    }
}

std::vector<Spot> SpotsOf(const std::vector<Vec3>& line) {
    std::vector<Spot> spots;
    spots.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec3 in = Normalized(line[i] - line[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(line[std::min(i + 1, line.size() - 1)] - line[i]);
        // Both have unit length, so a short side counts as much as a long one.
        spots.push_back({line[i], YawOf(in + out)});
    }
    return spots;
}

std::vector<Vec3> Resampled(const std::vector<Vec3>& line, float step) {
    const float length = LengthOf(line);
    // A length of 10 and a step of 3 give 3 steps of 3.33.
    const int steps = std::max(1, static_cast<int>(std::lround(length / step)));
    std::vector<Vec3> even{line.front()};
    std::size_t next = 1;
    float passed = 0;
    for (int i = 1; i < steps; ++i) {
        // Taken from the whole length each time, so that rounding errors do not add up.
        const float wanted = length * i / steps;
        while (next + 1 < line.size() && passed + glm::distance(line[next - 1], line[next]) < wanted) {
            passed += glm::distance(line[next - 1], line[next]);
            ++next;
        }
        even.push_back(MoveTowards(line[next - 1], line[next], wanted - passed));
    }
    even.push_back(line.back());
    return even;
}

std::vector<Vec3> Filleted(const std::vector<Vec3>& line, float radius) {
    constexpr float kDegreesPerPoint = 1.5f;
    std::vector<Vec3> rounded{line.front()};
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const Vec3 in = line[i] - line[i - 1];
        const Vec3 out = line[i + 1] - line[i];
        const float turn = DeltaAngle(YawOf(in), YawOf(out));
        // So slight a corner is left out, point and all, since a slope near nought would be
        // divided by below.
        if (std::abs(turn) < 0.1f) continue;

        // A side between two corners is shared by their arcs.
        const float room = std::min(glm::length(in) * (i == 1 ? 1 : 0.5f),  //
                                    glm::length(out) * (i + 2 == line.size() ? 1 : 0.5f));
        const float slope = std::tan(glm::radians(turn) / 2);
        const float reach = std::min(radius * std::abs(slope), room - 0.01f);
        // A right angle with a radius of 5 has a slope of 1: the arc begins 5 before the corner,
        // its centre 5 to the side. The sign of the turn picks the side, and a shortened reach
        // shrinks the radius too.
        const float toCentre = reach / slope;
        const Spot centre = Spot{line[i], YawOf(in)}.Moved(toCentre, -reach);
        const int steps = static_cast<int>(std::ceil(std::abs(turn) / kDegreesPerPoint));
        for (int step = 0; step <= steps; ++step) {
            rounded.push_back(centre.Moved(0, 0, turn * step / steps).ToWorld({-toCentre, 0, 0}));
        }
    }
    rounded.push_back(line.back());
    return rounded;
}

}  // namespace Vrell::Content
