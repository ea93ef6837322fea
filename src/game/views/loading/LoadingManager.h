#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/events/GameEvent.h"

namespace Vrell {

namespace UI {
class LoadingView;
}

/// The one road by which the game changes scenes. It lives for the whole run.
class LoadingManager : public Engine::Component {
public:
    float loadingDelay = 2;  ///< Seconds of real time between showing the loading view and loading.
    // All three must be set. The last two follow every load, additive ones too.
    std::shared_ptr<GameEvent> onStartLoading;
    std::shared_ptr<GameEvent> onSceneLoadedEvent;
    std::shared_ptr<GameEvent> onEndSceneClosed;

    static LoadingManager* Instance() { return instance; }

    /// Resumes game time, shows the loading view and loads the scene after the delay; at once when there is no manager.
    /// The loading view's end screen is never shown, whatever is asked.
    static void StartLoading(int sceneIndex, bool showAfterLoadingEndScreen = true);
    /// Shows the loading view for some seconds of real time, and loads nothing.
    static void ScenelessLoading(int delay);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowLoadingView();
    void PopLoadingView();
    void OnSceneLoaded(Engine::Scene* scene, Engine::LoadMode mode);
    Engine::Routine LoadRoutine();
    Engine::Routine DisableLoadingScreenRoutine(int delay);

    static inline Engine::Ref<LoadingManager> instance;
    int sceneToLoad = 0;
    Engine::Ref<UI::LoadingView> currentLoadingView;
};

}  // namespace Vrell
