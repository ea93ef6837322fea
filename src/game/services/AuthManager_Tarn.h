#pragma once

#include "engine/scene/Component.h"
#include "engine/services/PlayerServices.h"

namespace Vrell {

/// Signs the player in, silently on its first frame or on request, and then starts the cloud synchronisation. It lives
/// for the whole run.
class AuthManager_Tarn : public Engine::Component {
public:
    static AuthManager_Tarn* Instance() { return instance; }

    void ManualSignIn();
    bool IsSignedIn() const;
    void showAchievements();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnStatusChanged(Engine::SignInStatus status, const Engine::Failure& failure);

    static inline Engine::Ref<AuthManager_Tarn> instance;
};

}  // namespace Vrell
