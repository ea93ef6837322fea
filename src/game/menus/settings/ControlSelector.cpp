/*
 * Settles whether the game is driven by touch or keyboard, and stores the answer under one key.
 * The bootstrapper applies a stored choice, picks touch on a phone without asking, and otherwise
 * opens the selector. In the selector a tap changes the highlighted choice; nothing is saved or
 * applied until `ApplySelected`, which also lets time run again.
 */
#include "game/menus/settings/ControlSelector.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "game/menus/settings/SavedSettings.h"
#include "game/profile/SaveManager.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;
using namespace Vrell::SavedSettings;

namespace Vrell::UI {

void ControlSelector::OnPushed() {
    VrellAnimatedView::OnPushed();
    if (popupPanel) popupPanel->SetActive(true);
    Time::SetScale(0);
    // With nothing saved, keyboard is highlighted, and applying without a tap stores it.
    SelectControl(SaveManager::GetInt(kControlTypeKey, kKeyboard));
}

void ControlSelector::SelectControl(int type) {
    selectedControl = type;
    UpdateUI();
}

void ControlSelector::ApplySelected() {
    SaveManager::SetInt(kControlTypeKey, selectedControl);
    ApplyControlType(selectedControl);
    if (popupPanel) popupPanel->SetActive(false);
    // Sets a configured value, not the scale found on opening, so an opener in a paused game must
    // set `timeScaleAfter` to 0 beforehand.
    Time::SetScale(timeScaleAfter);
    if (isInStack()) PopMe();
}

void ControlSelector::OnFirstFrame() {
    if (touchButton) touchButton->onClick.Subscribe(this, [this] { SelectControl(kTouch); });
    if (keyboardButton) keyboardButton->onClick.Subscribe(this, [this] { SelectControl(kKeyboard); });
    if (applyButton) applyButton->onClick.Subscribe(this, &ControlSelector::ApplySelected);
}

void ControlSelector::UpdateUI() {
    const auto tint = [this](const Button* button, int type) {
        auto* image = button ? button->GetComponent<Image>() : nullptr;
        if (image) image->SetColor(selectedControl == type ? selectedColor : normalColor);
    };
    tint(touchButton, kTouch);
    tint(keyboardButton, kKeyboard);
}

void ControlSelectorBootstrapper::InitializeControls() {
    if (SaveManager::HasKey(kControlTypeKey)) {
        ApplyControl(SaveManager::GetInt(kControlTypeKey, kTouch));
        // The selector stops time through this same scale, so a start that skips it makes sure
        // that time is running.
        Time::SetScale(1);
    } else if (Device::IsPhone()) {
        SetAndApply(kTouch);
    } else {
        ShowControlSelectorView();
    }
}

void ControlSelectorBootstrapper::ApplyControl(int type) {
    ApplyControlType(type);
    // Touch needs a layout as well, which the profile keeps separately by name. For the keyboard
    // the layout is left as it was.
    if (type == kTouch) ApplyMobileController(SaveManager::Data().controlType);
}

void ControlSelectorBootstrapper::SetAndApply(int type) {
    SaveManager::SetInt(kControlTypeKey, type);
    ApplyControl(type);
}

void ControlSelectorBootstrapper::ShowControlSelectorView() {
    if (controlSelectorView) {
        controlSelectorView->Owner().SetActive(true);
        // Called by hand, because no stack pushes a selector that stands in the scene; this is
        // what stops time and shows the saved choice.
        controlSelectorView->OnPushed();
    } else if (auto* screens = GlobalViewStack::Instance()) {
        ViewExtensions::Instant(screens->Push<ControlSelector>());
    } else {
        Log::Warning(
            "[ControlSelectorBootstrapper] Cannot show Control Selector View: No direct reference or GlobalViewStack "
            "found!");
    }
}

}  // namespace Vrell::UI
