#pragma once

#include <string>

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/events/GameEnums.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Offers the modes. Each leads to its list of levels.
class ModeSelectionUI : public VrellAnimatedView {
public:
    Engine::Ref<Engine::Button> freeRoamButton;
    Engine::Ref<Engine::Button> careerButton;
    Engine::Ref<Engine::Button> containerPortButton;
    Engine::Ref<Engine::Button> easyParkingButton;
    Engine::Ref<Engine::Button> hardParkingButton;
    Engine::Ref<Engine::Button> stuntsButton;

    Engine::Signal<std::string> onDirectModeLaunched;  ///< For a mode without a list, of which there is none.
    Engine::Signal<ModeType> onLevelBasedModeSelected;

    void NavigateToLevelSelection(ModeType modeName);

protected:
    void OnCreate() override { SetupButtonCallbacks(); }
    void OnBecomeForeground() override;

private:
    void SetupButtonCallbacks();
};

/// Three looks for a mode's button, for content to switch between.
class ModeButtonUi : public Engine::Component {
public:
    Engine::Ref<Engine::Button> ModeButton;
    Engine::Ref<Engine::SceneObject> FramGlow;
    Engine::Ref<Engine::SceneObject> BottomGlow;  ///< Carries a graphic, as does `fram`.
    Engine::Ref<Engine::SceneObject> lockImage;
    Engine::Ref<Engine::SceneObject> fram;
    Engine::Ref<Engine::Text> status;
    Engine::Ref<Engine::Text> leveltext;
    Engine::Color SelectedColor = Engine::kClear;
    Engine::Color Unselectedcolor = Engine::kClear;
    Engine::Color LockedColor = Engine::kClear;

    void Selected() { Show("Selected", SelectedColor, true, false); }
    void UnSelected() { Show("Unlocked", Unselectedcolor, false, false); }
    void locked() { Show("Locked", LockedColor, false, true); }

private:
    void Show(std::string_view text, const Engine::Color& color, bool isSelected, bool isLocked);
};

}  // namespace Vrell::UI
