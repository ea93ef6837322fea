#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A recipe for an object hierarchy: a name, the type of the component on its root, and a builder. It is a cheap
/// value, and a default-made one is "no template".
class Template {
public:
    /// Each instance is a new object with a `Root` component, which `builder` completes as under `Build`. With
    /// `SceneObject` as the root type the builder gets the bare object.
    template <class Root>
    static Template Of(std::string name, std::function<void(Root&)> builder) {
        Template made;
        auto build = [complete = std::move(builder)](SceneObject& object) {
            if constexpr (std::is_same_v<Root, SceneObject>) {
                complete(object);
            } else {
                complete(object.AddComponent<Root>());
            }
        };
        made.recipe =
            std::make_shared<Recipe>(Recipe{std::move(name), &typeid(Root), &ThrowPointer<Root>, std::move(build)});
        return made;
    }

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const { return Checked().name; }

    template <class T>
    bool RootIsExactly() const {
        return recipe && *recipe->rootType == typeid(T);
    }
    /// Whether the root component is a `T` or derives from it. Slow; try `RootIsExactly` first.
    template <class T>
    bool RootIsA() const {
        // A handler is the one place where C++ tests a base class against a type known only at run time.
        try {
            if (recipe) recipe->throwRootPointer();
        } catch (T*) {  // NOLINT(misc-throw-by-value-catch-by-reference)
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

    /// Builds and activates an instance, as the last child of `parent` if there is one. Throws for no template.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    /// Likewise, placed in the world before its creation hooks run.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation, Transform* parent = nullptr) const;

private:
    struct Recipe {
        std::string name;
        const std::type_info* rootType;
        void (*throwRootPointer)();
        std::function<void(SceneObject&)> build;
    };

    template <class Root>
    static void ThrowPointer() {
        throw static_cast<Root*>(nullptr);  // NOLINT(misc-throw-by-value-catch-by-reference)
    }
    const Recipe& Checked() const;

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Engine
