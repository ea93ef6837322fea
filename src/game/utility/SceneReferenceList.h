/*
 * Pairs labels with scene names in an ordered list that is filled on construction and then handed
 * out read-only. The lookups return a copy of the name, so a result may outlive the list.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"

namespace Vrell {

/// The name of a scene, under a label.
class SceneReference {
public:
    SceneReference(std::string sceneLabel, std::string scene)
        : label(std::move(sceneLabel)), sceneName(std::move(scene)) {}

    // Nothing keeps labels unique; a repeated one can still be reached by index.
    std::string label;

    const std::string& SceneName() const { return sceneName; }
    // Tells that a name was given, not that such a scene exists.
    bool IsValid() const { return !sceneName.empty(); }

private:
    std::string sceneName;
};

class SceneReferenceList : public Engine::Asset {
public:
    explicit SceneReferenceList(std::vector<SceneReference> entries = {}) : scenes(std::move(entries)) {}

    const std::vector<SceneReference>& Scenes() const { return scenes; }
    int Count() const { return static_cast<int>(scenes.size()); }
    /// Of the first entry with exactly that label.
    std::optional<std::string> GetSceneNameByLabel(std::string_view sceneLabel) const;
    std::optional<std::string> GetSceneNameByIndex(int index) const;

private:
    std::vector<SceneReference> scenes;
};

// A separate type with the same constructors and lookups.
class PlayModeBypassList : public SceneReferenceList {
public:
    using SceneReferenceList::SceneReferenceList;
};

}  // namespace Vrell
