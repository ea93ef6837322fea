/*
 * No flag is kept: the button's own sprite is the state, and a click reads it, swaps it and sets
 * the target to match.
 */
#include "game/menus/widgets/ShowHideToggleButton.h"

#include "engine/ui/widgets/Button.h"

using namespace Engine;

namespace Vrell {

void ShowHideToggleButton::ToggleVisibility() {
    if (!buttonImage) return;
    // Any sprite but showSprite makes the click hide the target.
    const bool show = buttonImage->GetSprite() == showSprite;
    buttonImage->SetSprite(show ? hideSprite : showSprite);
    if (targetObject) targetObject->SetActive(show);
}

void ShowHideToggleButton::OnFirstFrame() {
    buttonImage = GetComponent<Image>();
    if (auto* button = GetComponent<Button>()) button->onClick.Subscribe(this, &ShowHideToggleButton::ToggleVisibility);
}

}  // namespace Vrell
