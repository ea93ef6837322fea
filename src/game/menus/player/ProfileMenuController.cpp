/*
 * Lets the player choose an avatar, a name and an age, and writes them to the profile on saving.
 * Creation makes one button for each avatar, and each push fills the fields from the profile
 * again. Until the save, the choice lives in `profileIndex` and in the input fields, so leaving
 * the view drops it. An avatar's position in `ProfileImages` is its identity throughout: it is
 * what the buttons pass on a click, what selects the highlighted one and what the profile stores.
 */
#include "game/menus/player/ProfileMenuController.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/platform/Device.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

constexpr std::array kNames{"Ali",   "Ahmed", "Ayesha", "Fatima", "Hassan", "Usman",  "Zain",  "Sara",   "Bilal",
                            "Noor",  "Rahul", "Priya",  "Amit",   "Anjali", "Rohan",  "John",  "Emily",  "Michael",
                            "Sarah", "David", "Chris",  "Emma",   "Daniel", "Olivia", "James", "Haruto", "Sakura",
                            "Yuki",  "Ren",   "Akira",  "Lukas",  "Anna",   "Felix",  "Marie", "Leon"};
constexpr int kYoungest = 16;
constexpr int kOldest = 80;

}  // namespace

std::shared_ptr<Sprite> AvatarAt(const SpriteSet* avatars, int index) {
    return avatars && HasIndex(avatars->Sprites, index) ? avatars->Sprites[index] : nullptr;
}

void ProfileButton::Setup(std::shared_ptr<Sprite> avatar, std::function<void()> onClick) {
    if (AvatarImage) AvatarImage->SetSprite(std::move(avatar));
    // Wrapped because calling an empty `std::function` throws; a button without an action simply
    // does nothing.
    Parts::Bind(ButtonComponent, this, [action = std::move(onClick)] {
        if (action) action();
    });
}

void ProfileButton::SetSelected(bool isSelected, const std::shared_ptr<Sprite>& selectedBackground,
                                const std::shared_ptr<Sprite>& unselectedBackground) {
    if (BackgroundImage) BackgroundImage->SetSprite(isSelected ? selectedBackground : unselectedBackground);
}

void ProfileMenuController::OnCreate() {
    profileIndex = SaveManager::Data().playerAvatarIndex;
    currentSprite = AvatarAt(ProfileImages.get(), profileIndex);
    if (!currentSprite) {
        Log::Warning("Invalid avatar index or missing avatar data");
        // Only the picture falls back to the first avatar, and it stays null if the set has none.
        // `profileIndex` keeps the stored value.
        currentSprite = AvatarAt(ProfileImages.get(), 0);
    }
    InstantiateProfileButtons();
    AssignStaticButtonListeners();
}

void ProfileMenuController::InstantiateProfileButtons() {
    if (!ProfileImages) return Log::Warning("ProfileImages data is missing or empty.");
    if (!profileButtonTemplate || !profileButtonContainer) {
        return Log::Error("The profile button template or its container is missing.");
    }
    for (const Transform* child : profileButtonContainer->Children()) child->Owner().Destroy();
    spawnedProfileButtons.clear();
    for (int index = 0; index < std::ssize(ProfileImages->Sprites); ++index) {
        auto& button = profileButtonTemplate.Instantiate(profileButtonContainer).Require<ProfileButton>();
        button.Owner().name = fmt::format("{} {}", button.Name(), index);
        // The index is captured by value and matches both the sprite's place in the set and the
        // button's place in `spawnedProfileButtons`. `profileButtonClicked` relies on the two
        // orders being the same.
        button.Setup(ProfileImages->Sprites[index], [this, index] { profileButtonClicked(index); });
        spawnedProfileButtons.emplace_back(button);
    }
}

void ProfileMenuController::AssignStaticButtonListeners() {
    Parts::Bind(saveButton, this, &ProfileMenuController::saveProfileData);
    Parts::Bind(randomNameButton, this, &ProfileMenuController::AssignNameByCountry);
    Parts::Bind(randomAgeButton, this, &ProfileMenuController::AssignRandomAge);
}

void ProfileMenuController::GetCountry() {
    Log::Info("Detected Country: {}", Device::CurrentRegion().englishName);
}

void ProfileMenuController::OnPushed() {
    VrellAnimatedView::OnPushed();
    ActivateProfilePanel();
}

void ProfileMenuController::OnPopped() {
    VrellAnimatedView::OnPopped();
    eventToCallWhenHiding.Raise();
}

void ProfileMenuController::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("PROFILE");
}

void ProfileMenuController::ActivateProfilePanel() {
    const PlayerData& player = SaveManager::Data();
    if (PlayerNameInput) PlayerNameInput->SetText(player.playerName);
    if (PlayerAgeInput) PlayerAgeInput->SetText(player.playerAge);
    eventToCallWhenShowing.Raise();
    // Goes through the click handler so that the preview, the highlight and `profileIndex` all
    // return to the stored avatar, undoing a choice that was not saved.
    profileButtonClicked(player.playerAvatarIndex);
}

void ProfileMenuController::disableEveryProfile() {
    for (const auto& button : spawnedProfileButtons) {
        if (auto* pulse = button->GetComponent<TweenAnimation>()) pulse->Pause();
        // A paused pulse stops at whatever size it had reached, so the scale has to be put back by
        // hand.
        button->GetTransform().SetLocalScale(Vec3(1));
    }
}

void ProfileMenuController::profileButtonClicked(int index) {
    profileIndex = index;
    // Every pulse is stopped first, so that only the chosen button's is running after the loop
    // below.
    disableEveryProfile();
    const auto avatar = AvatarAt(ProfileImages.get(), index);
    // An index without a sprite leaves the previous preview in place.
    if (avatar && PreviweImage) PreviweImage->SetSprite(avatar);
    for (int each = 0; each < std::ssize(spawnedProfileButtons); ++each) {
        ProfileButton& button = *spawnedProfileButtons[each];
        button.SetSelected(each == index, selectedbg, unselectedbg);
        auto* pulse = button.GetComponent<TweenAnimation>();
        if (pulse && each == index) pulse->Play();
    }
}

void ProfileMenuController::saveProfileData() {
    PlayerData& player = SaveManager::Data();
    player.playerAvatarIndex = profileIndex;
    if (const auto avatar = AvatarAt(ProfileImages.get(), profileIndex)) {
        currentSprite = avatar;
        // Told to listeners such as the top bar, which otherwise would go on showing the old
        // avatar.
        GameEventSystem::TriggerProfileImageUpdated(avatar);
    }
    if (PlayerNameInput) player.playerName = PlayerNameInput->GetText();
    // Raised on every save, even if the name has not changed.
    GameEventSystem::TriggerPlayerNameUpdated(player.playerName);
    if (PlayerAgeInput && !PlayerAgeInput->GetText().empty()) player.playerAge = PlayerAgeInput->GetText();
    // Follows all the changes to `player`, so that one write stores them together, and comes
    // before the signal, so that its listeners find the profile already saved.
    SaveManager::Save();
    OnSaveButtonClicked.Raise();
    // The view may not be on a stack, or a listener to the signal above may have taken it off.
    if (isInStack()) PopMe();
}

void ProfileMenuController::AssignNameByCountry() {
    // Fills in the field only. The name reaches the profile through `saveProfileData`, as the
    // random age does.
    if (PlayerNameInput) PlayerNameInput->SetText(Random::Shared().Pick(kNames));
}

void ProfileMenuController::AssignRandomAge() {
    // The upper bound itself is not drawn, hence the 1 added to let 80 come up.
    if (PlayerAgeInput) PlayerAgeInput->SetText(std::to_string(Random::Shared().Range(kYoungest, kOldest + 1)));
}

}  // namespace Vrell::UI
