#pragma once

#include <memory>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/events/SpriteSet.h"

namespace Vrell::UI {

/// Stands above the menu's views with the player's avatar, name and coins, and leads back or to the profile.
class TopBarUI : public Engine::Component {
public:
    /// In characters, as the profile lets the player type it. The bar cuts a longer one from an edited file.
    static constexpr int kLongestName = 16;

    Engine::Ref<Engine::Image> profileImage;
    std::shared_ptr<SpriteSet> ProfileImages;
    Engine::Ref<Engine::Text> playerNameText;
    Engine::Ref<Engine::Text> coinsText;
    Engine::Ref<Engine::Button> profileButton;
    Engine::Ref<Engine::Button> backButton;  ///< Shows while there is a view to go back to.

    void InitializeFromProfile();
    void OnBackPressed();
    void OnProfileButtonClicked();
    void OnCoinsChanged(int newCoinBalance);
    void OnPlayerNameChanged(const std::string& newName);
    void OnProfileImageChanged(const std::shared_ptr<Engine::Sprite>& newProfileSprite);
    void OnStateChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
};

}  // namespace Vrell::UI
