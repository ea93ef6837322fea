/*
 * Keeps the bar's avatar, name and coins in step with the profile. Creation fills them from the
 * save data through the same handlers that later events call, so each value is formatted in one
 * place. The profile events are followed only while the bar is enabled. The view stack is asked
 * for on each use and may be absent.
 */
#include "game/menus/player/TopBarUI.h"

#include "engine/ui/text/Utf8.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/player/ProfileMenuController.h"
#include "game/profile/SaveManager.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::UI {

void TopBarUI::OnCreate() {
    Parts::Bind(backButton, this, &TopBarUI::OnBackPressed);
    Parts::Bind(profileButton, this, &TopBarUI::OnProfileButtonClicked);
    InitializeFromProfile();
}

void TopBarUI::OnEnable() {
    GameEventSystem::OnCoinsUpdated.Subscribe(this, &TopBarUI::OnCoinsChanged);
    GameEventSystem::OnPlayerNameUpdated.Subscribe(this, &TopBarUI::OnPlayerNameChanged);
    GameEventSystem::OnProfileImageUpdated.Subscribe(this, &TopBarUI::OnProfileImageChanged);
}

void TopBarUI::OnFirstFrame() {
    // Joined on the first frame and not in `OnCreate`; the back button then starts hidden until
    // the stack reports a change.
    if (auto* stack = GlobalViewStack::Instance()) stack->OnStateChanged.Subscribe(this, &TopBarUI::OnStateChanged);
    Parts::SetShown(backButton, false);
}

void TopBarUI::OnDisable() {
    GameEventSystem::OnCoinsUpdated.UnsubscribeAll(this);
    GameEventSystem::OnPlayerNameUpdated.UnsubscribeAll(this);
    GameEventSystem::OnProfileImageUpdated.UnsubscribeAll(this);
}

void TopBarUI::InitializeFromProfile() {
    const PlayerData& player = SaveManager::Data();
    // Skipped without an avatar, because the handler would switch the image off; the bar keeps the
    // picture it was made with.
    if (const auto avatar = AvatarAt(ProfileImages.get(), player.playerAvatarIndex)) OnProfileImageChanged(avatar);
    OnCoinsChanged(player.cash);
    OnPlayerNameChanged(player.playerName);
}

void TopBarUI::OnBackPressed() {
    if (auto* stack = GlobalViewStack::Instance()) stack->Pop();
}

void TopBarUI::OnProfileButtonClicked() {
    GlobalViewStack* stack = GlobalViewStack::Instance();
    // Looks for an open profile first, so that repeated presses do not stack a second one.
    if (stack && !stack->FindWindow<ProfileMenuController>()) stack->Push<ProfileMenuController>();
}

void TopBarUI::OnCoinsChanged(int newCoinBalance) {
    Parts::SetText(coinsText, Parts::WithSeparators(newCoinBalance));
}

void TopBarUI::OnPlayerNameChanged(const std::string& newName) {
    // The chip grows with its text, and a name of any length would cover the bar's other controls.
    const std::u32string characters = Utf8::Decode(newName);
    // Cuts decoded characters and not bytes, which could split a letter in two. A name of 20
    // characters loses its last 4, and one of 16 or fewer is unchanged.
    Parts::SetPlainText(playerNameText, Utf8::Encode(std::u32string_view(characters).substr(0, kLongestName)));
}

void TopBarUI::OnProfileImageChanged(const std::shared_ptr<Sprite>& newProfileSprite) {
    if (!profileImage) return;
    if (newProfileSprite) profileImage->SetSprite(newProfileSprite);
    profileImage->SetEnabled(newProfileSprite != nullptr);
}

void TopBarUI::OnStateChanged() {
    const GlobalViewStack* stack = GlobalViewStack::Instance();
    // The first view has nothing beneath it, so the button needs a count of at least 2.
    Parts::SetShown(backButton, !stack || stack->Count() > 1);
}

}  // namespace Vrell::UI
