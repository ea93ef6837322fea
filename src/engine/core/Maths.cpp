/*
 * Vector, angle and rotation arithmetic on top of glm. Degenerate input gets a fixed answer in
 * place of a division by zero: zero vectors, equal bounds and lengths of zero or less are caught
 * first. Rotations are built from AngleAxis, and ToEuler takes them apart again through the matrix
 * columns.
 */
#include "engine/core/Maths.h"

namespace Engine {
namespace {

template <class Vector>
Vector StepTowards(const Vector& current, const Vector& target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when maxStep is negative: without it, a point already on its
    // target would divide by zero. Otherwise a negative step moves away from the target.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

/// Rounding leaves a zero angle a hair below zero, which must not read back as 360.
float ReadableAngle(float radians) {
    const float degrees = glm::degrees(radians);
    // A result of -0.0005 becomes 0, while -90 becomes 270.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // The bounds may be in descending order: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // The floor makes negative values wrap upwards, and the clamp catches rounding at either end,
    // so the result can equal length itself.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20. From 10 to 350 it is 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec2 MoveTowards(const Vec2& current, const Vec2& target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    return StepTowards(current, target, maxStep);
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3{};
}

float Angle(const Vec3& a, const Vec3& b) {
    // Neither vector needs unit length, since both arguments of atan2 scale alike. A zero vector
    // gives 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float YawOf(const Vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{} ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where +Z ends up, so this is the cosine of the pitch. A positive pitch
    // looks down; looking 30 degrees up reads as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ReadableAngle(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < 1e-4f) return {pitch, ReadableAngle(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, ReadableAngle(std::atan2(axes[2].x, axes[2].z)), ReadableAngle(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Reached when up is zero or parallel to forward. A substitute that cannot be parallel to z
    // takes its place: for z straight up it is -kForward, which makes x equal kRight.
    if (x == Vec3{}) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? kForward * -z.y + kUp * z.x : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat between = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to measure
    // the shorter turn.
    return glm::degrees(2 * std::atan2(glm::length(Vec3{between.x, between.y, between.z}), std::abs(between.w)));
}

}  // namespace Engine
