#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Vrell {

/// Keeps the tracked preferences (`CloudSave`) in the player's cloud store: it restores them after a sign-in, and
/// uploads them when the game pauses or quits. It lives for the whole run.
class CloudSaveSystem_Tarn : public Engine::Component {
public:
    static constexpr const char* CLOUD_KEY = "FULL_SAVE";

    Engine::Signal<> onLoadDataFromCloudEvent;  ///< Before anything is read.

    static CloudSaveSystem_Tarn* Instance() { return instance; }

    /// Synchronises one second from now.
    void StartCloudSync();
    void SaveToCloud();
    /// Writes the preference store and never the profile. A damaged blob throws, and changes nothing.
    void LoadFromCloud();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPaused(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Synchronize();
    void OnSynchronized(bool success);

    static inline Engine::Ref<CloudSaveSystem_Tarn> instance;
};

}  // namespace Vrell
