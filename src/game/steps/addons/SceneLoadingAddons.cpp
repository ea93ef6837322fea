/*
 * Loads scenes additively before the mission's steps run. Both add-ons share `AddScene`, which
 * waits for a load to end, and `HasLoadedWell`, which tells afterwards whether it worked. The
 * routines skip scenes that are already present, load the rest, and finish with
 * `BeginStepExecution` whatever the outcome. The level add-on collects its scene names in
 * `Initialize`, and so has them before the mission starts.
 */
#include "game/steps/addons/SceneLoadingAddons.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "game/profile/Selection.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Addons {
namespace {

/// Ends when the scene has been loaded, or has failed to.
Routine AddScene(const char* logName, std::string name) {
    Log::Info("[{}] Starting additive load of scene '{}'...", logName, name);
    // Stays empty when the load throws, which ends the wait below at once instead of leaving the
    // mission held.
    std::optional<SceneLoad> load;
    try {
        load = Scenes::Load(name, LoadMode::Additive);
    } catch (const UnknownScene& failure) {
        Log::Error("[{}] Failed to load scene '{}': {}", logName, name, failure.what());
    }
    while (load && !load->IsDone()) co_await NextFrame();
}

// `IsDone` only says that loading is over, so success is judged by whether the scene can be found
// and is built.
bool HasLoadedWell(const std::string& name) {
    const Scene* scene = Scenes::Find(name);
    return scene && scene->isBuilt;
}

}  // namespace

void LoadLevelEnvironmentsAddon::Initialize(MissionDirector& director) {
    MissionDirectorAddon::Initialize(director);
    ResolveScenesToLoad();
}

// The director's own level data takes precedence over the player's selection. Without either, the
// list stays empty and nothing is loaded.
void LoadLevelEnvironmentsAddon::ResolveScenesToLoad() {
    levelData = Director->levelData ? Director->levelData : Selection::Level();
    if (!levelData) return Log::Warning("[LoadLevelEnvironmentsAddon] Could not resolve LevelData.");
    // Drops empty names and repeats but keeps the order. A main scene "A" with additive scenes
    // "B", "" and "A" gives "A", "B".
    const auto add = [this](const std::string& name) {
        if (!name.empty() && std::ranges::count(scenesToLoad, name) == 0) scenesToLoad.push_back(name);
    };
    add(levelData->MainSceneName());
    std::ranges::for_each(levelData->AdditiveScenes(), add);
}

void LoadLevelEnvironmentsAddon::OnMissionStart() {
    if (!scenesToLoad.empty()) {
        StartRoutine(LoadScenesRoutine());
        return;
    }
    Log::Info("[LoadLevelEnvironmentsAddon] No scenes to load. Resuming mission steps.");
    Director->BeginStepExecution();
}

// Loads strictly in sequence: each scene has finished or failed before the next is looked at. A
// failure does not stop the ones after it.
Routine LoadLevelEnvironmentsAddon::LoadScenesRoutine() {
    for (const std::string& name : scenesToLoad) {
        if (Scenes::Find(name)) {
            Log::Info("[LoadLevelEnvironmentsAddon] Scene '{}' is already loaded. Skipping.", name);
            continue;
        }
        Routine loading = AddScene("LoadLevelEnvironmentsAddon", name);
        co_await loading;
    }
    // Decides only whether success is logged. The active scene is chosen and the steps begin even
    // if a scene is missing.
    if (std::ranges::all_of(scenesToLoad, HasLoadedWell)) {
        Log::Info("[LoadLevelEnvironmentsAddon] All level scenes loaded successfully. Setting active scene.");
    }
    ChooseActiveScene();
    Director->BeginStepExecution();
}

// Needs `levelData`, which is certain here: the routine starts only with a filled list, and that
// is filled from the level data.
void LoadLevelEnvironmentsAddon::ChooseActiveScene() const {
    const auto& additive = levelData->AdditiveScenes();
    // Empty names are passed over here too. With additive scenes "" and "B" the choice is "B";
    // with none but empty ones it is the main scene.
    const auto first = std::ranges::find_if_not(additive, &std::string::empty);
    const std::string& name = first != additive.end() ? *first : levelData->MainSceneName();
    Scene* scene = Scenes::Find(name);
    // There is no second choice: if the chosen scene failed to load, the active scene stays as it
    // was.
    if (!scene)
        return Log::Warning("[LoadLevelEnvironmentsAddon] Scene '{}' is not loaded, cannot set as active.", name);
    Scenes::SetActive(*scene);
    Log::Info("[LoadLevelEnvironmentsAddon] Set active scene to: {}", name);
}

Routine LoadSceneAdditiveAddon::LoadSceneRoutine() {
    if (sceneName.empty()) {
        Log::Warning("[LoadSceneAdditiveAddon] on '{}': Scene name is empty, skipping load.", Name());
    } else if (Scenes::Find(sceneName)) {
        Log::Info("[LoadSceneAdditiveAddon] Scene '{}' is already loaded. Resuming mission.", sceneName);
    } else {
        Routine loading = AddScene("LoadSceneAdditiveAddon", sceneName);
        co_await loading;
        // Separates a load that worked from one that ended without a usable scene; this affects
        // the log alone.
        if (HasLoadedWell(sceneName)) {
            Log::Info("[LoadSceneAdditiveAddon] Additive scene '{}' loaded successfully. Resuming mission steps.",
                      sceneName);
        } else {
            Log::Error(
                "[LoadSceneAdditiveAddon] Could not load scene '{}'. Make sure it is added to Build Settings! "
                "Resuming mission step execution anyway as fallback.",
                sceneName);
        }
    }
    // Reached from all three branches, so an empty name or a failed load cannot keep the steps
    // waiting.
    Director->BeginStepExecution();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Addons
