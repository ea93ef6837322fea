/*
 * A click only slides the scrollbar. The look follows from the scrollbar's value, which is tested
 * against the tab's range at each change, so dragging and clicking select the tab in the same way.
 */
#include "game/menus/widgets/ScrollPageButton.h"

#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr float kMoveSeconds = 0.5f;

}  // namespace

void ScrollPageButton::Select() {
    Show(selectedColor, selectedSprite);
    OnTabSelected.Raise();
}

void ScrollPageButton::Deselect() {
    Show(deselectedColor, deselectedSprite);
    OnTabDeselected.Raise();
}

void ScrollPageButton::Move() {
    if (sliderToMove) UiTween::Slide(*sliderToMove, movePos, kMoveSeconds);
}

void ScrollPageButton::ChangedSlidVal(float value) {
    // With a range of 0.25 to 0.75, exactly 0.25 deselects. The signals are raised at each change
    // of value, even when the state stays the same.
    if (value > selectPosMin && value < selectPosMax) {
        Select();
    } else {
        Deselect();
    }
}

void ScrollPageButton::OnFirstFrame() {
    if (startAsThis) Select();
    if (sliderToMove) sliderToMove->onValueChanged.Subscribe(this, &ScrollPageButton::ChangedSlidVal);
}

void ScrollPageButton::Show(const Color& color, const std::shared_ptr<Sprite>& sprite) {
    if (textDesc) textDesc->SetColor(color);
    if (icon) icon->SetColor(color);
    if (background) background->SetSprite(sprite);
}

}  // namespace Vrell
