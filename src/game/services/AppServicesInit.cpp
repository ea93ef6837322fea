/*
 * Checks the app services' dependencies and announces when they are ready. Only the instance that
 * claimed the slot starts the check on its first frame.
 */
#include "game/services/AppServicesInit.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell {

void AppServicesInit::OnCreate() {
    if (Utils::ClaimInstance(instance, *this)) Owner().KeepAcrossScenes();
}

void AppServicesInit::OnFirstFrame() {
    if (instance == this) InitializeAppServices();
}

void AppServicesInit::InitializeAppServices() {
    const auto onChecked = [this](const Failure& failure) {
        if (failure) return Log::Error("[AppServicesInit] The dependencies are not available: {}", *failure);
        // Set before OnInitialized is raised, so listeners already see IsInitialized as true. A
        // failed check returns above and raises nothing.
        initialized = true;
        Log::Info("[AppServicesInit] The app services are ready.");
        Services().app->SetAnalyticsCollection(true);
        OnInitialized.Raise();
    };
    Services().app->CheckDependencies({this, onChecked});
}

}  // namespace Vrell
