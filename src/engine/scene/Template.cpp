/*
 * Turns a stored recipe into a live object hierarchy by running its builder on a newly created
 * object inside Build.
 */
#include "engine/scene/Template.h"

namespace Engine {

SceneObject& Template::Instantiate(Transform* parent) const {
    // Checked before the object is created, so an unset template leaves nothing half made.
    const Recipe& checked = Checked();
    SceneObject* instance = nullptr;
    Build([&] {
        instance = &SceneObject::Create(checked.name, parent);
        checked.build(*instance);
    });
    return *instance;
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation, Transform* parent) const {
    SceneObject* instance = nullptr;
    // This outer Build encloses the inner one, which holds the creation hooks back until the
    // placement is set.
    Build([&] {
        instance = &Instantiate(parent);
        instance->GetTransform().SetPositionAndRotation(position, rotation);
    });
    return *instance;
}

const Template::Recipe& Template::Checked() const {
    if (!recipe) throw AbsentError("the template is unset");
    return *recipe;
}

}  // namespace Engine
