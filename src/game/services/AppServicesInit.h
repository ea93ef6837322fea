#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Vrell {

/// Starts the app services on its first frame, and lives for the whole run.
class AppServicesInit : public Engine::Component {
public:
    Engine::Signal<> OnInitialized;

    static bool IsInitialized() { return instance && instance->initialized; }
    void InitializeAppServices();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static inline Engine::Ref<AppServicesInit> instance;
    bool initialized = false;
};

}  // namespace Vrell
