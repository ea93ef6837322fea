#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/tutorial/TutorialRegistry.h"

namespace Vrell::UI::GamePlay::HUD {

using TutorialTarget = LevelArchitecture::MissionSystem::Tutorial::TargetPtr;

/// A control pushed this far counts as used, for a tutorial.
constexpr float kFullyPushed = 0.95f;

/// Makes the slider on its object run back to 0, in game time, whenever it is not held. The slider's listeners hear
/// every step of the way.
class SpringSlider : public Engine::Component, public Engine::PressHandler {
public:
    float springSpeed = 10;  ///< Per second.
    /// Set while something other than a pointer, such as a key, holds the slider.
    bool isPointerDown = false;

    Engine::Slider& Slider() const { return Require<Engine::Slider>(); }

    void OnPointerDown(const Engine::PointerEvent& /*event*/) override { isPointerDown = true; }
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { isPointerDown = false; }

protected:
    void SpringBack() const;
};

/// The slider of a machine's axis. Give the slider the range -1 to 1.
class BidirectionalJoystickSlider : public SpringSlider {
public:
    // Places for a tutorial's hand: the rest, the positive end and the negative end.
    Engine::Ref<Engine::RectTransform> tutorialBase;
    Engine::Ref<Engine::RectTransform> tutorialMax;
    Engine::Ref<Engine::RectTransform> tutorialMin;
    // The hints that reaching either end clears.
    TutorialTarget tutorialMaxID;
    TutorialTarget tutorialMinID;

    // Each is optional.
    Engine::Ref<Engine::Image> positiveFillImage;
    Engine::Ref<Engine::Image> negativeFillImage;
    Engine::Ref<Engine::Text> labelText;
    Engine::Ref<Engine::SceneObject> labelContainerObject;
    float disableLabelDelay = 2;  ///< Idle seconds before the label hides. With 0 or less it is left alone.

    void UpdateFills(float val) const;

protected:
    void OnCreate() override;
    void OnEnable() override { _labelDisableTimer = disableLabelDelay; }
    void OnFrame() override;

private:
    void UpdateLabel();

    float _labelDisableTimer = 0;
};

/// The one-sided slider of an interactive animation.
class JoystickSlider : public SpringSlider {
public:
    // Places for a tutorial's hand, built for a slider that runs rightwards or upwards.
    Engine::Ref<Engine::RectTransform> tutorialStart;
    Engine::Ref<Engine::RectTransform> tutorialEnd;
    TutorialTarget tutorialEndID;  ///< The hint that a full drag clears.
    std::vector<Engine::Ref<Engine::Image>> imagesToChangeSprite;

    /// Without a sprite, the images keep theirs.
    void Setup(Engine::SlideDirection dir, const std::shared_ptr<Engine::Sprite>& sprite = nullptr);
    void CaptureOriginalPositions();

protected:
    void OnCreate() override { CaptureOriginalPositions(); }
    void OnFrame() override;

private:
    Engine::Vec2 originalStartPos;
    Engine::Vec2 originalEndPos;
    bool hasOriginalPositions = false;
};

}  // namespace Vrell::UI::GamePlay::HUD
