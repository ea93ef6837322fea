/*
 * Places objects in a tree, storing local position, rotation and scale and deriving the world
 * matrix and rotation from them on demand. A setter that changes something marks the transform and
 * everything below it stale, and the next read of a world value refreshes it, parents first. World
 * setters convert into the parent's space and go through the local ones. Reparenting can keep the
 * world placement by reading it first and writing it back under the new parent.
 */
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

const std::string& Transform::Name() const {
    return owner.name;
}

void Transform::SetLocalPosition(const Vec3& position) {
    // The exchange returns the old value, so setting an equal one leaves the cached matrix and the
    // version alone.
    if (std::exchange(localPosition, position) != localPosition) Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(localRotation, rotation) != localRotation) Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(localScale, scale) != localScale) Invalidate();
}

Quat Transform::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

Vec3 Transform::Scale() const {
    // Undoing the world rotation leaves the scale on the diagonal; what a stretched parent adds
    // off the diagonal is dropped.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(Matrix());
    return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes the parent's turn, as it is the inverse of a unit quaternion;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may refer to what the move changes.
    const Quat wanted = rotation;
    SetPosition(position);
    SetRotation(wanted);
}

const Mat4& Transform::Matrix() const {
    if (stale) Refresh();
    return matrix;
}

Vec3 Transform::PointToLocal(const Vec3& world) const {
    const glm::mat3 axes(Matrix());
    // A scale of zero on an axis leaves no inverse, so the answer is then the zero vector.
    return glm::determinant(axes) == 0 ? Vec3{} : glm::inverse(axes) * (world - Position());
}

std::uint32_t Transform::Version() const {
    // Only a refresh counts a pending change, so it has to happen before the version is read.
    if (stale) Refresh();
    return version;
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

void Transform::SetParent(Transform* newParent, Keep keep) {
    if (newParent == parent || owner.dying) return;
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument("'" + Name() + "' cannot be its own ancestor");
    if (newParent && newParent->owner.dying) throw AbsentError("the new parent of '" + Name() + "' is being destroyed");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    owner.scene = &owner.GetScene();  // Only a root's is kept up to date, and this may become one.
    Link(newParent);
    if (keep == Keep::World) {
        SetPositionAndRotation(position, rotation);
        // With a local scale of 1, Scale() reads what the parent passes on along the axes just
        // set, so the rotation has to come first. A world scale of 4 under an inherited 2 gives a
        // local 2; an inherited 0 is replaced by 1 to avoid dividing by zero.
        localScale = Vec3{1};
        Invalidate();
        const Vec3 inherited = Scale();
        SetLocalScale(scale / glm::mix(inherited, Vec3{1}, glm::equal(inherited, Vec3{})));
    }
    Service<World>().UpdateActivity(owner);
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : children) {
        if (child->Name() == name) return child;
        if (Transform* found = child->Find(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts without this child, which was just taken out: moving a to 2 in a, b, c, d
    // gives b, c, a, d.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->NoteChildrenChanged();
}

void Transform::Invalidate() {
    // If this one was already stale, so is everything below it, and the walk can stop here.
    if (std::exchange(stale, true)) return;
    for (Transform* child : children) child->Invalidate();
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    matrix = Mat4(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                  Vec4(localPosition, 1));
    worldRotation = localRotation;
    if (parent) {
        // Matrix() refreshes a stale parent, so this has to come before the direct read of its
        // worldRotation.
        matrix = parent->Matrix() * matrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    ++version;
    stale = false;
}

void Transform::Link(Transform* newParent) {
    if (parent) {
        std::erase(parent->children, this);
        parent->NoteChildrenChanged();
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        parent->NoteChildrenChanged();
    }
    Invalidate();
}

void Transform::NoteChildrenChanged() {
    for (Transform* each = this; each; each = each->parent) ++each->hierarchyVersion;
}

}  // namespace Engine
