/*
 * Turns a press on a mode's button into that mode's level list, and draws the states of a single
 * mode button. All the buttons share one handler and differ only in the `ModeType` bound to them.
 */
#include "game/menus/levels/ModeSelectionUI.h"

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/levels/LevelSelectionUI.h"

using namespace Engine;

namespace Vrell::UI {

void ModeSelectionUI::SetupButtonCallbacks() {
    const auto bind = [this](Button* button, ModeType mode) {
        // `mode` is captured by value because the parameter is gone by the time the button is
        // pressed.
        Parts::Bind(button, this, [this, mode] { NavigateToLevelSelection(mode); });
    };
    bind(freeRoamButton, ModeType::FreeRoam);
    bind(careerButton, ModeType::Career);
    bind(containerPortButton, ModeType::QDX);
    bind(easyParkingButton, ModeType::EasyParking);
    bind(hardParkingButton, ModeType::HardParking);
    bind(stuntsButton, ModeType::StuntMode);
}

void ModeSelectionUI::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("MODESELECTION");
}

void ModeSelectionUI::NavigateToLevelSelection(ModeType modeName) {
    Log::Info("[ModeSelectionUI] Selected Level-Based Mode: {}. Navigating to LevelSelection.", ToString(modeName));
    GameEventSystem::TriggerLevelBasedModeSelected(modeName);
    onLevelBasedModeSelected.Raise(modeName);
    // Opened last, so listeners to both notifications have heard of the mode before its list is
    // pushed.
    LevelSelectionUI::Open(parentStack(), modeName);
}

void ModeButtonUi::Show(std::string_view text, const Color& color, bool isSelected, bool isLocked) {
    Parts::SetInteractable(ModeButton, !isLocked);
    if (BottomGlow) Parts::SetColor(BottomGlow->GetComponent<Graphic>(), color);
    // A locked button keeps its colour in the bottom glow only; the frame and the status text turn
    // white.
    if (fram) Parts::SetColor(fram->GetComponent<Graphic>(), isLocked ? kWhite : color);
    Parts::SetShown(lockImage, isLocked);
    Parts::SetShown(FramGlow, isSelected);
    Parts::SetShown(leveltext, !isLocked);
    Parts::SetText(status, text);
    Parts::SetColor(status, isSelected ? color : kWhite);
    GetTransform().SetLocalScale(Vec3(isSelected ? 1.05f : 1));
}

}  // namespace Vrell::UI
