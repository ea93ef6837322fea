#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace Engine {

/// A loaded scene. Its objects are destroyed when a scene is loaded in its place.
struct Scene : Object {
    static constexpr int kNoIndex = -1;

    std::string name;
    int buildIndex = kNoIndex;
    bool isBuilt = false;  ///< Stays false when its builder throws.
};

enum class LoadMode { Single, Additive };

/// Thrown for a scene that was never registered.
class UnknownScene : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A requested load, to be polled.
class SceneLoad {
public:
    explicit SceneLoad(std::shared_ptr<const bool> flag) : done(std::move(flag)) {}
    bool IsDone() const { return *done; }

private:
    std::shared_ptr<const bool> done;
};

namespace Scenes {

/// Raised when a scene's objects have been created and enabled, before their first frame.
inline StaticSignal<Scene*, LoadMode> loaded;

/// The builder creates the scene's objects, as under `Build`. A later registration of the name replaces this one.
void Register(std::string name, std::function<void()> builder, int buildIndex = Scene::kNoIndex);

/// Runs once, before the first scene is loaded.
void AddStartupHook(std::function<void()> hook);

/// Asks for a load, which happens at the start of the next frame.
SceneLoad Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneLoad Load(int buildIndex, LoadMode mode = LoadMode::Single);

/// Carries out the requested loads. The frame loop calls it; a test may too, between frames.
void FinishLoads();

/// The loaded scene of that name, if any.
Scene* Find(std::string_view name);
/// Game time since a scene was last loaded alone.
float SecondsSinceLoad();

/// The scene that receives new objects and supplies the lighting: the last one loaded alone, unless another is set.
Scene& Active();
void SetActive(Scene& scene);

}  // namespace Scenes
}  // namespace Engine
