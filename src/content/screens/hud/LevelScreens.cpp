/*
 * Builds the screens that interrupt or end a level. Most of them start from LevelCard, which dims
 * the scene and puts up a titled card, and then add their texts and a row or column of buttons
 * that are stored in the view's fields. Game over and level clear read the mission, the truck and
 * the save data while they are being built, so their texts describe that moment and do not update.
 * Stamp makes stars and the ribbon pop in, and BeforeCamera holds the confetti in view.
 */
#include "content/screens/hud/LevelScreens.h"

#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/hud/screens/CongratulationsView.h"
#include "game/hud/screens/ContinueWithRewardUI.h"
#include "game/hud/screens/CutsceneView.h"
#include "game/hud/screens/LevelClearUI.h"
#include "game/hud/screens/PauseMenuUI.h"
#include "game/menus/OptionalParts.h"
#include "game/mission/GameOverUI.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StuntsModeManager.h"
#include "game/steps/results/RewardSteps.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/views/Sounds2D.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay;

namespace Vrell::Content {

namespace {

/// Stamps its object into place a while after it appears.
class Stamp : public Component {
public:
    // Read when the object is enabled, so it must be set before then. Sound and pitch are read
    // only when the sound plays.
    float delay = 0;
    Sound sound = Sound::Star;
    float pitch = 1;

protected:
    void OnEnable() override {
        // At scale zero the object is invisible during the delay. The sound starts together with
        // the growth, which overshoots full size a little and settles after 0.35 seconds. Unscaled
        // time keeps this going while the game's clock stands still.
        GetTransform().SetLocalScale(Vec3(0));
        Tween::Sequence(*this)
            .AppendInterval(delay)
            .AppendCallback([this] { UI::Sounds2D::Play(UI::AudioSession(Clip(sound)).WithPitch(pitch)); })
            .Append(Tween::Scale(GetTransform(), Vec3(1), 0.35f).SetEase(Ease::OutBack))
            .Unscaled();
    }
};

/// A card over the dimmed scene, with the level's name under its title.
Box LevelCard(UI::VrellAnimatedView& view, std::string_view title, float width, const Color& accent) {
    view.isInstantView = true;
    Backdrop(view, 0.6f);
    auto card = Card(view, title, width, accent);
    // Without a selected level the card simply has no name line.
    if (const auto level = Selection::Level())
        Label(card, level->levelName).Aligned(Align::Centre).Tint(Theme::kQuiet).Named("Level");
    return card;
}

// One colour in three strengths: 14% for the disc, 70% for its rim and full for the icon.
void Emblem(Box card, std::string_view icon, const Color& color) {
    auto disc = Plate(Row(card), color.WithAlpha(0.14f), Theme::kRound).Size(176, 176);
    Frame(disc, color.WithAlpha(0.7f), 4, Theme::kRound);
    Icon(disc, icon, 104, color);
}

void Message(Box card, std::string_view text) {
    Body(card, text).FontSize(28).Aligned(Align::Centre);
}

Box Actions(Box card) {
    return Row(card, 24).Pad({.top = Theme::kGap}).Spread();
}

void BuildPause(PauseMenuUI& view) {
    auto buttons = Column(LevelCard(view, "PAUSED", 600, Theme::kAccent));
    // Escape also opens the pause menu from the HUD, so the same key goes in and out. Enter is the
    // second way to resume.
    view.resumeButton = WithKey(WithKey(PrimaryButton(buttons, "<icon=play> RESUME"), Key::Escape), Key::Enter);
    view.restartButton = Button(buttons, "<icon=restart> RESTART");
    view.settingsButton = Button(buttons, "<icon=cog> SETTINGS");
    view.menuButton = Button(buttons, "<icon=home> MENU");
    view.Owner().AddComponent<SoundOnEnable>();
}

void BuildRevive(ContinueWithRewardUI& view) {
    const Box card = LevelCard(view, "TRUCK WRECKED", 840, Theme::kAccent);
    Emblem(card, "tow_truck", Theme::kAccent);
    Message(card, "The road crew can patch you up on the spot.");
    const Box actions = Actions(card);
    view.noThanksButton = Button(actions, "NO THANKS");
    view.continueButton = WithKey(PrimaryButton(actions, "<icon=wrench> REPAIR"), Key::Enter);
    view.Owner().AddComponent<SoundOnEnable>();
}

// Both pointers refer to string literals, which live as long as the program, so a Failure can be
// copied and kept freely.
struct Failure {
    const char* icon;
    const char* text;
};

/// The hub gives no reason, so it is read from what the mission has left behind.
Failure WhatWentWrong() {
    // The first match wins, so the order matters: a truck with an empty tank and no health left is
    // reported as out of fuel. The mode managers are null in levels of another kind, and their
    // checks are then skipped.
    const auto* parking = LevelArchitecture::ParkingModeManager::Instance();
    if (parking && parking->HitsCount() >= parking->totalHitsAllowed)
        return {"traffic_cone", "Too many hits. Take it slowly and mind the corners."};
    const auto* stunts = LevelArchitecture::StuntsModeManager::Instance();
    // A limit of 0 means no limit here. Without the first comparison, any elapsed time would count
    // as too long.
    if (stunts && stunts->maxTimeAllowed > 0 && stunts->ElapsedTime >= stunts->maxTimeAllowed)
        return {"timer_outline", "Time is up. Use the boost on the straights."};
    if (const CarController* truck = PlayerVehicles::Active(); truck && truck->fuel <= 0)
        return {"gas_station", "The tank ran dry. Keep an eye on the gauge."};
    if (VehicleDamageController::Instance()->Health() <= 0)
        return {"truck_alert", "The truck is wrecked. Leave more room next time."};
    return {"truck_alert", "That one got away. Take a breath and have another go."};
}

void BuildGameOver(GameOverUI& view) {
    const Box card = LevelCard(view, "MISSION FAILED", 840, Theme::kBad);
    const Failure failure = WhatWentWrong();
    Emblem(card, failure.icon, Theme::kBad);
    Message(card, failure.text);
    const Box actions = Actions(card);
    view.menuButton = Button(actions, "<icon=home> MENU");
    view.restartButton = WithKey(PrimaryButton(actions, "<icon=restart> RETRY"), Key::Enter);
    // Replaces the sound that the other cards leave at its default.
    view.Owner().AddComponent<SoundOnEnable>().sound = Sound::Failure;
}

/// An empty star, and on it the golden one that is returned.
SceneObject& StarSlot(Box row, int index) {
    // The middle star, index 1, is the larger one. The golden star is a child of the empty one, so
    // the empty star still shows while the golden one is hidden or waiting.
    const float size = index == 1 ? 208 : 160;
    auto empty = SpriteImage(row, Sprites::Stars(), size).Tint(Theme::kLine);
    auto star = SpriteImage(empty, Sprites::Stars(), size).Named("Star").Tint(Color::Hex(0xFFC23A));
    auto& stamp = star.Owner().AddComponent<Stamp>();
    // The stars start at 0.3, 0.6 and 0.9 seconds, with pitches of 1, 1.12 and 1.24. Each takes
    // 0.35 seconds to grow, so the next one starts just before the last has settled.
    stamp.delay = 0.3f + 0.3f * static_cast<float>(index);
    stamp.pitch = 1 + 0.12f * static_cast<float>(index);
    return star.Owner();
}

/// The stars above it are the level's best, so a run that earned fewer is told so.
void Earnings(Box card) {
    const PlayerData& profile = SaveManager::Data();
    // The step may be inactive by now, so inactive objects are searched too. If there is none,
    // both the note and the earned sum are left out and only the balance shows.
    const auto* reward = FindFirst<LevelArchitecture::MissionSystem::Steps::RewardStep>(Inactive::Include);
    const int best = SaveManager::GetLocalLevelData(profile.currentActiveModeId, Selection::LevelIndex()).starsAchieved;
    // With a best of 3, a run that earned 1 gets the note. A run that equals the best gets none.
    if (reward && reward->Earned().stars < best)
        Message(card, fmt::format("This run earned {} of 3 stars. Your best still stands.", reward->Earned().stars));

    auto sums = Row(card);
    if (reward) {
        Label(sums, "EARNED").Tint(Theme::kQuiet);
        CoinPill(sums, "+" + UI::Parts::WithSeparators(reward->Earned().cash))->SetColor(Theme::kGood);
        Spacer(sums, 24);
    }
    Label(sums, "BALANCE").Tint(Theme::kQuiet);
    CoinPill(sums, UI::Parts::WithSeparators(profile.cash));
}

void BuildLevelClear(LevelClearUI& view) {
    const Box card = LevelCard(view, "LEVEL CLEAR", 960, Theme::kGood);
    // The stars differ in size, so they are lined up along their lower edge.
    auto stars = Row(card, 8).Gather(Align::Bottom);
    for (int index = 0; index < 3; ++index) view.starObjects.emplace_back(StarSlot(stars, index));

    Earnings(card);

    const auto mode = Selection::Mode();
    // In a mode of 10 levels, index 9 is the last and index 8 is not. The signed size matters for
    // an empty list: it gives -1, where an unsigned one would wrap to a huge number. A missing
    // mode counts as the last level too.
    const bool isLast = !mode || Selection::LevelIndex() >= std::ssize(mode->levels) - 1;
    const Box actions = Actions(card);
    view.menuButton = Button(actions, "<icon=home> MENU");
    view.restartButton = Button(actions, "<icon=restart> REPLAY");
    const std::string onward = isLast ? "FINISH" : "NEXT LEVEL";
    // The same button serves both cases. Only its label differs here.
    view.nextLevelButton = WithKey(PrimaryButton(actions, onward + " <icon=chevron_right>"), Key::Enter);
    view.Owner().AddComponent<SoundOnEnable>();
}

/// Particles are drawn in the scene, so this keeps its object just in front of the camera.
class BeforeCamera : public Component {
public:
    Vec3 offset;
    Quat turn;

protected:
    void OnCreate() override {
        // As a child of the camera the object follows it. With no main camera it stays where it
        // was created, and the offset counts from there.
        if (const Camera* camera = Camera::Main()) GetTransform().SetParent(&camera->GetTransform(), Keep::Local);
        GetTransform().SetLocalPosition(offset);
        GetTransform().SetLocalRotation(turn);
    }
};

ParticleSystem& ConfettiCannon(float side) {
    SceneObject& cannon = SceneObject::Create("Confetti");
    auto& place = cannon.AddComponent<BeforeCamera>();
    // A side of -1 is left and 1 is right. The cannon stands low, beside the middle and ahead of
    // the camera.
    place.offset = {side * 2.6f, -1.8f, 3.2f};
    // Aims upwards and inwards: the left cannon, at x -2.6, leans to the right by 0.55 for each 1
    // it rises, about 29 degrees from upright.
    place.turn = LookRotation(glm::normalize(Vec3(-side * 0.55f, 1, 0)));
    // Particles live in the cannon's own tilted space, so the downward pull is turned back by the
    // inverse of the tilt. Otherwise the confetti would drift off at an angle. Nothing plays on
    // enabling: the view gets the two systems in its particles field and has to start them.
    return ParticleSystem::Add(cannon,
                               {.playOnEnable = false,
                                .loop = false,
                                .duration = 1.6f,
                                .destroyWhenDone = true,
                                .unscaledTime = true,
                                .rate = 70,
                                .burst = 90,
                                .spread = 22,
                                .worldSpace = false,
                                .lifetime = {2, 3},
                                .speed = {4, 10},
                                .acceleration = glm::inverse(place.turn) * Vec3(0, -2.6f, 0),
                                .drag = 1.6f,
                                .size = {0.05f, 0.09f},
                                .spin = 540,
                                .endColor = kWhite,
                                .palette = {Theme::kAccent, Theme::kGood, Theme::kBad, Color::Hex(0x4CC9FF), kWhite},
                                .fadeIn = 0,
                                .look = ParticleSettings::Look::Square});
}

void BuildCongratulations(CongratulationsView& view) {
    view.isInstantView = true;
    view.particles = {ConfettiCannon(-1), ConfettiCannon(1)};
    auto ribbon = HudPanel(view, "Ribbon", 24).Pad(Padding::Sides(64, 28)).Gap(32).At(Align::Centre, {0, 280});
    ribbon->graphicColor = Theme::kPanel;
    ribbon->outlineColor = Theme::kAccent;
    Glow(ribbon);
    Icon(ribbon, "trophy", 120, Theme::kAccent);
    auto words = Column(ribbon, 0);
    Title(words, "CONGRATULATIONS!").FontSize(88);
    Label(words, "THAT IS HOW IT IS DONE").Tint(Theme::kAccent);
    // The delay stays at 0, so the ribbon pops in at once.
    ribbon.Owner().AddComponent<Stamp>().sound = Sound::Success;
}

void BuildCutscene(CutsceneView& view) {
    view.cullWindowsBehind = true;
    view.isInstantView = true;
    // The bars are made before the skip button, which sits 16 from the bottom, within the lower
    // bar's 120, and so has to lie on top of it.
    for (const Edge edge : {Edge::Top, Edge::Bottom}) Block(view, kBlack, 0).Along(edge, 120);
    auto skip = Button(view, "SKIP <icon=skip_next>", Skins::kHud).At(Align::BottomRight, {Theme::kMargin, 16});
    view.skipButton = WithKey(WithKey(skip, Key::Escape), Key::Enter);
}

}  // namespace

void RegisterLevelScreens() {
    RegisterView(BuildPause);
    RegisterView(BuildRevive);
    RegisterView(BuildGameOver);
    RegisterView(BuildLevelClear);
    RegisterView(BuildCongratulations);
    RegisterView(BuildCutscene);
}

}  // namespace Vrell::Content
