/*
 * Signs the player in and passes success on to the cloud save. The claimed instance subscribes in
 * OnEnable before OnFirstFrame asks for the sign-in, so the answer reaches OnStatusChanged; a
 * manual request is answered there too.
 */
#include "game/services/AuthManager_Tarn.h"

#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "game/services/AchievementSystem_Tarn.h"
#include "game/services/CloudSaveSystem_Tarn.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell {

void AuthManager_Tarn::OnCreate() {
    if (Utils::ClaimInstance(instance, *this)) Owner().KeepAcrossScenes();
}

void AuthManager_Tarn::OnEnable() {
    if (instance == this) Services().signIn->statusChanged.Subscribe(this, &AuthManager_Tarn::OnStatusChanged);
}

void AuthManager_Tarn::OnFirstFrame() {
    if (instance == this) Services().signIn->Authenticate(false);
}

void AuthManager_Tarn::OnDisable() {
    Services().signIn->statusChanged.UnsubscribeAll(this);
}

void AuthManager_Tarn::ManualSignIn() {
    Services().signIn->Authenticate(true);
}

bool AuthManager_Tarn::IsSignedIn() const {
    return Services().signIn->IsAuthenticated();
}

void AuthManager_Tarn::showAchievements() {
    AchievementSystem_Tarn::ShowAchievementsUI();
}

void AuthManager_Tarn::OnStatusChanged(SignInStatus status, const Failure& failure) {
    // A failure ends it whatever the status says, so no synchronisation follows.
    if (failure) return Log::Info("Auth failed: {}", *failure);
    if (status != SignInStatus::Authenticated) return;
    Log::Info("Signed in successfully");
    // Without a cloud component the sign-in still stands, and no synchronisation is started.
    if (auto* cloud = CloudSaveSystem_Tarn::Instance()) cloud->StartCloudSync();
}

}  // namespace Vrell
