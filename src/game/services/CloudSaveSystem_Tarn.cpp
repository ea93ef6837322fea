/*
 * Moves the saved preferences between the device and the cloud store. StartCloudSync, called after
 * a sign-in, leads to Synchronize and, by way of the store's signal, to OnSynchronized, which
 * either restores the cloud copy or uploads the first one. Pausing and quitting upload again
 * through SaveToCloud.
 */
#include "game/services/CloudSaveSystem_Tarn.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "game/profile/CloudSave.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell {

void CloudSaveSystem_Tarn::OnCreate() {
    if (Utils::ClaimInstance(instance, *this)) Owner().KeepAcrossScenes();
}

void CloudSaveSystem_Tarn::OnEnable() {
    if (instance == this) Services().cloud->synchronized.Subscribe(this, &CloudSaveSystem_Tarn::OnSynchronized);
}

void CloudSaveSystem_Tarn::OnDisable() {
    Services().cloud->synchronized.UnsubscribeAll(this);
}

void CloudSaveSystem_Tarn::StartCloudSync() {
    CallLater("Synchronize", &CloudSaveSystem_Tarn::Synchronize, 1);
}

void CloudSaveSystem_Tarn::Synchronize() {
    Log::Info("[CLOUD] Starting cloud synchronization...");
    Services().cloud->Synchronize();
}

void CloudSaveSystem_Tarn::OnSynchronized(bool success) {
    Log::Info("[CLOUD] Sync completed | Success: {}", success ? "True" : "False");
    if (!success) return;
    // An existing cloud copy wins over the local preferences; local data goes up here only when
    // the key is absent.
    if (Services().cloud->HasKey(CLOUD_KEY)) {
        Log::Info("[CLOUD] Cloud data found. Loading...");
        LoadFromCloud();
    } else {
        Log::Info("[CLOUD] No cloud data found. Saving first time...");
        SaveToCloud();
    }
}

void CloudSaveSystem_Tarn::LoadFromCloud() {
    // Raised ahead of the checks, so listeners hear it even when there turns out to be nothing to
    // load.
    onLoadDataFromCloudEvent.Raise();
    const CloudStore& cloud = *Services().cloud;
    // Tested again because this method is public and can be called without OnSynchronized.
    if (!cloud.HasKey(CLOUD_KEY)) return Log::Warning("[CLOUD LOAD] No cloud data found!");
    const std::string json = cloud.GetString(CLOUD_KEY);
    if (json.empty()) return Log::Warning("[CLOUD LOAD] Cloud data empty!");

    CloudSave::LoadFromJson(json);
    // Reached only if the blob was read without a throw.
    Preferences::Flush();
    Log::Info("[CLOUD LOAD] Loaded cloud data successfully, JSON size: {}", json.size());
}

void CloudSaveSystem_Tarn::SaveToCloud() {
    // Pause and quit come here whether or not the player is signed in.
    if (!Services().signIn->IsAuthenticated()) return Log::Warning("[CLOUD SAVE] User not signed in → skipped");
    const std::string json = CloudSave::SaveToJson();
    Services().cloud->SetString(CLOUD_KEY, json);
    Services().cloud->Synchronize();
    Log::Info("[CLOUD SAVE] Saved {} characters to cloud", json.size());
}

void CloudSaveSystem_Tarn::OnApplicationPaused(bool paused) {
    if (!paused) return;
    Log::Info("[CLOUD] App paused → Saving");
    SaveToCloud();
}

void CloudSaveSystem_Tarn::OnApplicationQuit() {
    Log::Info("[CLOUD] App quitting → Saving");
    SaveToCloud();
}

}  // namespace Vrell
