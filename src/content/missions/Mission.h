#pragma once

#include <string>

#include "content/missions/Route.h"
#include "game/mission/MissionDirector.h"

namespace Engine {
class Trailer;
}

namespace Vrell::Content {

/// A level's mission while its template is being built. The player's truck does not exist yet.
class Mission {
public:
    using Director = LevelArchitecture::MissionSystem::MissionDirector;
    using Step = LevelArchitecture::MissionSystem::MissionStep;

    Director& director;            ///< Add-ons go on its object.
    Engine::SceneObject& scenery;  ///< At the world's origin, and there for the whole level.
    /// The one that the steps so far leave on the truck, if any.
    Engine::Ref<Engine::Trailer> trailer;
    /// Set by a kind of step that adds several, when its "text" belongs to another than the last.
    Engine::Ref<Step> titled;

    explicit Mission(Director& root) : director(root), scenery(root.Owner().AddChild("Scenery")) {}

    /// Appends a step on an object of its own at the world's origin. Its children are there only while it plays.
    /// The name gets the step's number, because the checklist gives steps of one name a single row.
    template <class T>
    T& AddStep(std::string name) {
        name += " " + std::to_string(director.steps->size() + 1);
        T& step = director.Owner().AddChild(std::move(name)).template AddComponent<T>();
        director.steps->emplace_back(step);
        return step;
    }
    /// Likewise for a step that is done by driving that way.
    template <class T>
    T& AddStep(std::string name, const Route& route) {
        T& step = AddStep<T>(std::move(name));
        step.Owner().template AddComponent<StepRoute>().route = route;
        return step;
    }
    Step& LastStep() const { return *director.steps->back(); }
};

}  // namespace Vrell::Content
