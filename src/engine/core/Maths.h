#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +X right, +Y up, +Z forward. Angles are in degrees. Vectors start as zero, quaternions and
// matrices as the identity.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kKmhPerMetrePerSecond = 3.6f;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

/// The short way from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);

/// The share of a remaining distance to cover in `seconds` when closing it at `rate` per second, at any frame rate.
inline float Damping(float rate, float seconds) {
    return 1.0f - std::exp(-rate * seconds);
}

/// A unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);
/// The vector without its height.
inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}
/// In 0..180.
float Angle(const Vec3& a, const Vec3& b);
/// The heading of a direction, clockwise from +Z seen from above, in -180..180.
float YawOf(const Vec3& direction);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns about Z, then X, then Y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
/// The rotation whose +Z is `forward`; the identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// In 0..180.
float Angle(const Quat& a, const Quat& b);

/// The nearest `int`; do sums in 64 bits and pass them through this.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}

/// Whether `index` names an element of `list`.
template <class List>
constexpr bool HasIndex(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(list);
}

}  // namespace Engine
