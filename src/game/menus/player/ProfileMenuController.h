#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "game/events/SpriteSet.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Null without a set, and for an index outside it.
std::shared_ptr<Engine::Sprite> AvatarAt(const SpriteSet* avatars, int index);

/// One avatar to choose. A `TweenAnimation` on its object plays while it is the chosen one.
class ProfileButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> ButtonComponent;
    Engine::Ref<Engine::Image> BackgroundImage;
    Engine::Ref<Engine::Image> AvatarImage;

    void Setup(std::shared_ptr<Engine::Sprite> avatar, std::function<void()> onClick);
    void SetSelected(bool isSelected, const std::shared_ptr<Engine::Sprite>& selectedBackground,
                     const std::shared_ptr<Engine::Sprite>& unselectedBackground);
};

/// Edits the player's avatar, name and age. Nothing is stored until they save.
class ProfileMenuController : public VrellAnimatedView {
public:
    std::shared_ptr<SpriteSet> ProfileImages;
    Engine::Template profileButtonTemplate;
    Engine::Ref<Engine::Transform> profileButtonContainer;
    Engine::Ref<Engine::Image> PreviweImage;
    Engine::Ref<Engine::InputField> PlayerNameInput;
    Engine::Ref<Engine::InputField> PlayerAgeInput;
    Engine::Ref<Engine::Button> saveButton;
    Engine::Ref<Engine::Button> randomNameButton;
    Engine::Ref<Engine::Button> randomAgeButton;
    std::shared_ptr<Engine::Sprite> selectedbg;
    std::shared_ptr<Engine::Sprite> unselectedbg;

    Engine::Signal<> eventToCallWhenShowing;
    Engine::Signal<> eventToCallWhenHiding;
    Engine::Signal<> OnSaveButtonClicked;

    std::shared_ptr<Engine::Sprite> currentSprite;  ///< The avatar that was last saved.

    void OnPushed() override;
    void OnPopped() override;

    void ActivateProfilePanel();
    void profileButtonClicked(int index);
    /// An empty name is stored; an empty age keeps the old one.
    void saveProfileData();
    /// Draws from one list, wherever the player is.
    void AssignNameByCountry();
    void AssignRandomAge();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { GetCountry(); }
    void OnBecomeForeground() override;

private:
    void InstantiateProfileButtons();
    void AssignStaticButtonListeners();
    void disableEveryProfile();
    static void GetCountry();

    int profileIndex = 0;
    std::vector<Engine::Ref<ProfileButton>> spawnedProfileButtons;
};

}  // namespace Vrell::UI
