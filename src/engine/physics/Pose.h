#pragma once

#include <LinearMath/btTransform.h>

#include "engine/scene/Transform.h"

// This header and the others that name Bullet are for the inside of this folder.
namespace Engine {

/// A position and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    static Pose Of(const Transform& transform) { return {transform.Position(), transform.Rotation()}; }

    Vec3 operator*(const Vec3& local) const { return position + rotation * local; }
    Pose operator*(const Pose& local) const { return {*this * local.position, rotation * local.rotation}; }
    Vec3 ToLocal(const Vec3& point) const { return glm::conjugate(rotation) * (point - position); }

    /// Equal but for the rounding that a change of parent brings.
    bool IsNear(const Pose& other) const {
        const Quat turn = glm::conjugate(rotation) * other.rotation;
        return glm::distance(position, other.position) < 3e-4f && glm::length(Vec3{turn.x, turn.y, turn.z}) < 1e-5f;
    }
};

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), glm::normalize(Quat(turn.w(), turn.x(), turn.y(), turn.z()))};
}

}  // namespace Engine
