#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// What stays as it is when a transform changes its parent.
enum class Keep { World, Local };

/// The placement of a scene object and its place in the hierarchy. Whatever is not called local is in world space.
class Transform final : public Object {
public:
    SceneObject& Owner() const { return owner; }
    /// The name of the object.
    const std::string& Name() const;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    /// Exact unless a stretched parent has a turned child.
    Vec3 Scale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& point, const Vec3& up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// From local to world space.
    const Mat4& Matrix() const;
    Vec3 PointToWorld(const Vec3& local) const { return Matrix() * Vec4(local, 1); }
    Vec3 PointToLocal(const Vec3& world) const;
    Vec3 DirectionToWorld(const Vec3& local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    /// Changes whenever the world placement may have: keep it to learn cheaply that nothing moved.
    std::uint32_t Version() const;

    /// Changes whenever an object anywhere below this one comes, goes or changes its place among its siblings.
    std::uint32_t HierarchyVersion() const { return hierarchyVersion; }

    Transform* Parent() const { return parent; }
    Transform& Root();
    /// In sibling order. Copy the list before a loop that changes it.
    const std::vector<Transform*>& Children() const { return children; }
    /// Becomes the last child. Throws when that would make a cycle.
    void SetParent(Transform* newParent, Keep keep = Keep::World);
    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    Transform* Find(std::string_view name) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

private:
    friend class SceneObject;
    friend class World;

    explicit Transform(SceneObject& object) : owner(object) {}
    void Invalidate();
    void Refresh() const;
    void Link(Transform* newParent);
    void NoteChildrenChanged();

    SceneObject& owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::uint32_t hierarchyVersion = 0;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    // Computed when read. When a transform is stale, so is everything below it.
    mutable Mat4 matrix;
    mutable Quat worldRotation;
    mutable std::uint32_t version = 0;
    mutable bool stale = true;
};

}  // namespace Engine
