/*
 * Takes the game from one scene to the next behind a loading view: raise the start event, push the
 * view, wait in real time, load. The scene system's signal then finishes the job, by lifting the
 * view and raising the closing events. A timed variant shows and lifts the same view without a
 * load.
 */
#include "game/views/loading/LoadingManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/utility/FirstInstance.h"
#include "game/views/GlobalViewStack.h"
#include "game/views/loading/LoadingView.h"

using namespace Engine;

namespace Vrell {

void LoadingManager::StartLoading(int sceneIndex, bool /*showAfterLoadingEndScreen*/) {
    // Without a manager only the load itself takes place, with no event, view or change of time
    // scale.
    if (!instance) {
        Scenes::Load(sceneIndex);
        return;
    }
    Time::SetScale(1);
    instance->onStartLoading->Raise();
    instance->sceneToLoad = sceneIndex;
    instance->ShowLoadingView();
    instance->StartRoutine(instance->LoadRoutine());
}

void LoadingManager::ScenelessLoading(int delay) {
    if (!instance) return Log::Warning("[LoadingManager] There is no manager to show the loading view.");
    instance->ShowLoadingView();
    instance->StartRoutine(instance->DisableLoadingScreenRoutine(delay));
}

void LoadingManager::OnCreate() {
    if (Utils::ClaimInstance(instance, *this)) Owner().KeepAcrossScenes();
}

void LoadingManager::OnFirstFrame() {
    Scenes::loaded.Subscribe(this, &LoadingManager::OnSceneLoaded);
}

void LoadingManager::ShowLoadingView() {
    UI::GlobalViewStack* stack = UI::GlobalViewStack::Instance();
    // Without a view stack the load still goes ahead, only with nothing to cover it.
    if (!stack) return;
    currentLoadingView = stack->Push<UI::LoadingView>();
    if (currentLoadingView) currentLoadingView->ShowStartScreen();
}

void LoadingManager::PopLoadingView() {
    // The field is cleared before the pop, so a second call does nothing. The view may also have
    // left the stack by itself, through its continue button.
    UI::LoadingView* view = std::exchange(currentLoadingView, nullptr);
    if (view && view->isInStack()) view->PopMe();
}

void LoadingManager::OnSceneLoaded(Scene* /*scene*/, LoadMode mode) {
    // The old scene played on behind the loading view, and a failure there stops game time again.
    if (mode == LoadMode::Single) Time::SetScale(1);
    // The view goes first, so listeners of both events find it already lifted.
    PopLoadingView();
    onEndSceneClosed->Raise();
    onSceneLoadedEvent->Raise();
}

Routine LoadingManager::LoadRoutine() {
    // Waits in real time, so a change of the game's time scale cannot hold up the load.
    co_await RealSeconds(loadingDelay);
    Scenes::Load(sceneToLoad);
}

Routine LoadingManager::DisableLoadingScreenRoutine(int delay) {
    const Ref<UI::LoadingView> timed = currentLoadingView;
    co_await RealSeconds(static_cast<float>(delay));
    // A load may have lifted that view early, and another may be showing its own by now.
    if (timed) PopLoadingView();
}

}  // namespace Vrell
