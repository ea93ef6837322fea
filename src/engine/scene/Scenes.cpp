/*
 * Keeps a table of scene recipes and a queue of load requests, and later turns the requests into
 * live scenes. A request is checked against the table at once but carried out only by FinishLoads,
 * which builds the scene's objects while the world's receiving scene points at the new one. A lone
 * load first destroys what earlier scenes held; an additive one leaves it in place and then hands
 * the receiving role back.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include <malloc.h>

#include "engine/core/Service.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {
namespace {

struct Recipe {
    std::string name;
    std::function<void()> builder;
    int buildIndex;
};

struct Request {
    Recipe recipe;
    LoadMode mode;
    std::shared_ptr<bool> done;
};

struct State {
    std::vector<Recipe> recipes;
    std::vector<std::function<void()>> startupHooks;
    std::vector<Request> requests;
    // Held by pointer, so that the addresses given to the world and to listeners stay valid when
    // the list grows.
    std::vector<std::unique_ptr<Scene>> scenes;
    float loadTime = 0;
};

template <class Field, class Key>
SceneLoad RequestLoad(Field field, const Key& key, LoadMode mode) {
    auto& state = Service<State>();
    const auto recipe = std::ranges::find(state.recipes, key, field);
    if (recipe == state.recipes.end()) throw UnknownScene(fmt::format("there is no scene '{}'", key));
    // The request takes a copy of the recipe, so registering the name again does not alter a load
    // already queued. The flag is shared, so the caller can poll it after the request is gone.
    return SceneLoad(state.requests.emplace_back(Request{*recipe, mode, std::make_shared<bool>(false)}).done);
}

void UnloadAll(World& world, State& state) {
    // Whatever a destruction hook creates goes into the default scene, and with the next unload.
    world.receivingScene = &world.defaultScene;
    auto roots = world.Roots();
    std::erase_if(roots, [&](const SceneObject* root) { return &root->GetScene() == &world.persistentScene; });
    world.DestroyNow(roots);
    world.FinishFrame();
    // Roots refer to their scene, so the scenes go only after their objects have been destroyed.
    state.scenes.clear();
    state.loadTime = Time::Now();
    // What the old scenes held is free now. Within a level the allocator keeps freed memory for the next frame (see
    // the window), but between levels it goes back to the system: otherwise the process stays as large as the
    // largest level it has been through, in scattered free pieces.
    malloc_trim(0);
}

void Carry(const Request& request) {
    auto& state = Service<State>();
    auto& world = Service<World>();
    // Emptying the list first makes each hook run once; one added later runs before the next load.
    for (const auto& hook : std::exchange(state.startupHooks, {})) Guarded("a start-up hook", hook);
    if (request.mode == LoadMode::Single) UnloadAll(world, state);

    Scene* scene = state.scenes.emplace_back(std::make_unique<Scene>()).get();
    scene->name = request.recipe.name;
    scene->buildIndex = request.recipe.buildIndex;
    Scene* previous = std::exchange(world.receivingScene, scene);
    Guarded("the scene " + scene->name, [&] {
        world.Build(request.recipe.builder);
        scene->isBuilt = true;
    });
    if (request.mode == LoadMode::Additive) world.receivingScene = previous;

    *request.done = true;
    Guarded("a scene-loaded listener", [&] { loaded.Raise(scene, request.mode); });
}

}  // namespace

void Register(std::string name, std::function<void()> builder, int buildIndex) {
    auto& recipes = Service<State>().recipes;
    std::erase_if(recipes, [&](const Recipe& recipe) { return recipe.name == name; });
    recipes.push_back({std::move(name), std::move(builder), buildIndex});
}

void AddStartupHook(std::function<void()> hook) {
    Service<State>().startupHooks.push_back(std::move(hook));
}

SceneLoad Load(std::string_view name, LoadMode mode) {
    return RequestLoad(&Recipe::name, name, mode);
}

SceneLoad Load(int buildIndex, LoadMode mode) {
    // Scenes registered without an index hold -1, and a search for it would match the first of
    // them.
    if (buildIndex < 0) throw UnknownScene(fmt::format("there is no scene '{}'", buildIndex));
    return RequestLoad(&Recipe::buildIndex, buildIndex, mode);
}

void FinishLoads() {
    // The queue is emptied first, so a load requested by a builder or a listener waits for the
    // next call and does not disturb this loop.
    for (const Request& request : std::exchange(Service<State>().requests, {})) Carry(request);
}

Scene* Find(std::string_view name) {
    for (const auto& scene : Service<State>().scenes) {
        if (scene->name == name) return scene.get();
    }
    return nullptr;
}

float SecondsSinceLoad() {
    return Time::Now() - Service<State>().loadTime;
}

Scene& Active() {
    return *Service<World>().receivingScene;
}

void SetActive(Scene& scene) {
    Service<World>().receivingScene = &scene;
}

}  // namespace Engine::Scenes
