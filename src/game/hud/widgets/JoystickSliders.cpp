/*
 * Runs the sliders that return to zero on release. Each frame, both kinds first report a far push
 * to the tutorial and then spring back. The slider's own value carries the state, so the fills
 * follow it through its change signal. The two-sided kind also shows a label while in use, and the
 * one-sided kind can be turned to another direction.
 */
#include "game/hud/widgets/JoystickSliders.h"

#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

using LevelArchitecture::MissionSystem::Tutorial::TutorialRegistry;

void SpringSlider::SpringBack() const {
    if (isPointerDown) return;
    const float value = Slider().Value();
    // At a spring speed of 10 and a frame of 0.02 s, 0.5 becomes 0.4. A value within 0.001 of zero
    // snaps to it, which Lerp alone would not reach.
    Slider().SetValue(std::abs(value) > 0.001f ? Lerp(value, 0.0f, Time::Delta() * springSpeed) : 0);
}

void BidirectionalJoystickSlider::UpdateFills(float val) const {
    if (positiveFillImage) positiveFillImage->SetFillAmount(std::max(val, 0.0f));
    if (negativeFillImage) negativeFillImage->SetFillAmount(std::max(-val, 0.0f));
}

void BidirectionalJoystickSlider::OnCreate() {
    Slider().onValueChanged.Subscribe(this, &BidirectionalJoystickSlider::UpdateFills);
    // Sets the fills for the value that the slider already has, before any change is heard.
    UpdateFills(Slider().Value());
}

void BidirectionalJoystickSlider::OnFrame() {
    // Checked before SpringBack, which could pull a released slider below the threshold before it
    // was seen.
    if (Slider().Value() >= kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialMaxID);
    if (Slider().Value() <= -kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialMinID);
    SpringBack();
    if (labelContainerObject && disableLabelDelay > 0) UpdateLabel();
}

void BidirectionalJoystickSlider::UpdateLabel() {
    const bool inUse = isPointerDown || std::abs(Slider().Value()) > 0.01f;
    // An empty text neither shows the label nor renews its timer, even in use. A visible label
    // then counts down and hides.
    if (inUse && labelText && !labelText->GetText().empty()) {
        labelContainerObject->SetActive(true);
        _labelDisableTimer = disableLabelDelay;
    } else if (labelContainerObject->IsActiveSelf()) {
        _labelDisableTimer -= Time::Delta();
        if (_labelDisableTimer <= 0) labelContainerObject->SetActive(false);
    }
}

void JoystickSlider::Setup(SlideDirection dir, const std::shared_ptr<Sprite>& sprite) {
    // Setup may run before OnCreate, and the places must be captured before the lines below move
    // them.
    CaptureOriginalPositions();
    Slider().direction = dir;
    Slider().SetRange(Slider().MinValue(), Slider().MaxValue());  // Moves the handle to the new resting end.
    for (Image* image : imagesToChangeSprite) {
        if (image && sprite) image->SetSprite(sprite);
    }
    if (!tutorialStart || !tutorialEnd) return;
    const bool reversed = Slider().IsReversed();
    // Taken from the captured pair instead of swapped in place, so repeated calls with one
    // direction give the same result.
    tutorialStart->SetAnchoredPosition(reversed ? originalEndPos : originalStartPos);
    tutorialEnd->SetAnchoredPosition(reversed ? originalStartPos : originalEndPos);
}

void JoystickSlider::CaptureOriginalPositions() {
    if (hasOriginalPositions || !tutorialStart || !tutorialEnd) return;
    originalStartPos = tutorialStart->AnchoredPosition();
    originalEndPos = tutorialEnd->AnchoredPosition();
    hasOriginalPositions = true;
}

void JoystickSlider::OnFrame() {
    if (std::abs(Slider().Value()) >= kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialEndID);
    SpringBack();
}

}  // namespace Vrell::UI::GamePlay::HUD
