/*
 * Pushes the gameplay HUD without a transition, sets it up with or without the minimap, and
 * completes at once.
 */
#include "game/steps/flow/SetupGameplayHUDStep.h"

#include "engine/core/Log.h"
#include "game/hud/CoreGameplayHUDView.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void SetupGameplayHUDStep::StartStep() {
    MissionStep::StartStep();
    auto* screens = UI::GlobalViewStack::Instance();
    if (!screens) {
        Log::Warning("SetupGameplayHUDStep: GlobalViewStack is missing. Cannot push Core Gameplay HUD.");
    } else if (auto* hud = UI::ViewExtensions::Instant(screens->Push<UI::GamePlay::HUD::CoreGameplayHUDView>())) {
        hud->SetupHUD(showMinimap);
    }
    // Outside the branches, so a missing HUD does not hold up the mission.
    CompleteStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
