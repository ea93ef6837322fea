/*
 * Runs a chain of asynchronous steps: check dependencies, fetch, activate, then read the values
 * into members. OnSuccess links the steps after the fetch, going on to the next one only when the
 * last reported no failure. Until ReadValues has run, the daily reward flag stays false and the
 * parking variant empty.
 */
#include "game/services/RemoteConfigManager.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell {

// The answer is also empty when no instance exists.
std::optional<std::string> RemoteConfigManager::ParkingExperimentVariant() {
    return instance ? instance->parkingVariant : std::nullopt;
}

void RemoteConfigManager::OnCreate() {
    // A component that fails to claim the instance stops here, so it starts no second fetch.
    if (!Utils::ClaimInstance(instance, *this)) return;
    Owner().KeepAcrossScenes();
    InitializeRemoteConfig();
}

void RemoteConfigManager::InitializeRemoteConfig() {
    // Whatever the check finds, the fetch is worth a try.
    const auto fetch = [this](const Failure&) {
        Services().remoteConfig->Fetch(OnSuccess(&RemoteConfigManager::Activate));
    };
    Services().app->CheckDependencies({this, fetch});
}

Reply<Failure> RemoteConfigManager::OnSuccess(void (RemoteConfigManager::*nextStep)()) {
    const auto goOn = [this, nextStep](const Failure& failure) {
        if (failure) return Log::Error("Remote configuration failed: {}", *failure);
        (this->*nextStep)();
    };
    return {this, goOn};
}

void RemoteConfigManager::Activate() {
    Services().remoteConfig->Activate(OnSuccess(&RemoteConfigManager::ReadValues));
}

void RemoteConfigManager::ReadValues() {
    DailyRewardEnabled = Services().remoteConfig->GetBool("daily_reward_enabled");
    // This assignment fills the optional, which the log line below dereferences.
    parkingVariant = Services().remoteConfig->GetString("parking_level_experiment");
    Log::Info("Daily Reward Enabled: {}", DailyRewardEnabled ? "True" : "False");
    Log::Info("Parking Experiment Variant: {}", *parkingVariant);
}

}  // namespace Vrell
