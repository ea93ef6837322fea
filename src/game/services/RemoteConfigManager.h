#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Reply.h"

namespace Vrell {

/// Fetches the remote configuration once, when it is created, and lives for the whole run.
class RemoteConfigManager : public Engine::Component {
public:
    static RemoteConfigManager* Instance() { return instance; }
    /// Nothing until the values have arrived.
    static std::optional<std::string> ParkingExperimentVariant();

    /// A step that fails is logged and ends it.
    void InitializeRemoteConfig();

protected:
    void OnCreate() override;

private:
    Engine::Reply<Engine::Failure> OnSuccess(void (RemoteConfigManager::*nextStep)());
    void Activate();
    void ReadValues();

    static inline Engine::Ref<RemoteConfigManager> instance;
    bool DailyRewardEnabled = false;
    std::optional<std::string> parkingVariant;
};

}  // namespace Vrell
