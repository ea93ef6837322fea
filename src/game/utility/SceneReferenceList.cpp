/*
 * Looks up scene names by label or by position, and answers with an empty optional when nothing
 * matches.
 */
#include "game/utility/SceneReferenceList.h"

#include "engine/core/Maths.h"

using namespace Engine;

namespace Vrell {

std::optional<std::string> SceneReferenceList::GetSceneNameByLabel(std::string_view sceneLabel) const {
    for (const SceneReference& scene : scenes) {
        if (scene.label == sceneLabel) return scene.SceneName();
    }
    return std::nullopt;
}

std::optional<std::string> SceneReferenceList::GetSceneNameByIndex(int index) const {
    // Must come before the subscript, which does no bounds check.
    if (!HasIndex(scenes, index)) return std::nullopt;
    return scenes[index].SceneName();
}

}  // namespace Vrell
