#include "game/hud/screens/ContinueWithRewardUI.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/mission/GameOverUI.h"
#include "game/mission/MissionDirector.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::UI::GamePlay {

void ContinueWithRewardUI::OnContinueClicked() {
    Time::SetScale(1);
    GameEventSystem::TriggerVehicleRepaired();
    if (auto* screens = GlobalViewStack::Instance()) screens->Pop(this);
    Log::Info("[ContinueWithRewardUI] Revived! Vehicle repaired.");
}

void ContinueWithRewardUI::OnNoThanksClicked() {
    auto* screens = GlobalViewStack::Instance();
    if (screens) screens->Pop(this);
    if (auto* director = FindFirst<LevelArchitecture::MissionSystem::MissionDirector>()) {
        director->FailMission();
    } else if (screens) {
        ViewExtensions::Instant(screens->Push<GameOverUI>());
    }
    Log::Info("[ContinueWithRewardUI] Declined revive. Failing mission.");
}

void ContinueWithRewardUI::SetupCallbacks() {
    PausingView::SetupCallbacks();
    if (continueButton) continueButton->onClick.Subscribe(this, &ContinueWithRewardUI::OnContinueClicked);
    if (noThanksButton) noThanksButton->onClick.Subscribe(this, &ContinueWithRewardUI::OnNoThanksClicked);
}

}  // namespace Vrell::UI::GamePlay
