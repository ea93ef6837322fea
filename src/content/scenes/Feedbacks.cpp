/*
 * Builds the one object that answers game events with sounds, vibration, camera shakes, tinted
 * screen edges and thrown words. BuildStage makes the canvas, edge image and word emitter that the
 * effects share. Each Effect then adds a feedback player beneath that canvas, and the three Add
 * functions put these players into the manager's slots. The object lasts from scene to scene, so a
 * handler for scene loads silences what the last scene left running.
 */
#include "content/scenes/Feedbacks.h"

#include "content/screens/Interface.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Kit.h"
#include "content/theme/Sprites.h"
#include "engine/audio/SoundFeedback.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/text/ParticleText.h"
#include "game/feedback/GlobalFeedbackManager.h"
#include "game/profile/SaveManager.h"
#include "game/utility/ParticleTextRandomizerFeedback.h"

using namespace Engine;
using Vrell::LevelArchitecture::GlobalFeedbackManager;

namespace Vrell::Content {
namespace {

constexpr Color kCool = Color::Hex(0x4CC9FF);
// Used as the pitch of the indicator loop: 1.67 times the speed, so a clip with one blink a second
// would blink every 0.6 seconds.
constexpr float kBlinksPerSecond = 1 / 0.6f;

/// What all effects draw on.
struct Stage {
    SceneObject& canvas;
    Image& edges;
    ParticleText& words;  ///< One for all, so that the latest takes the place of the last.
};

/// Puts a feedback player together, in the order in which one would describe it.
class Effect {
public:
    // Each effect gets a child object with a player of its own. An Effect only refers to that
    // player, so the copies that the chained calls return all go on building the same one, and
    // nothing is lost when the last copy goes.
    Effect(const Stage& shared, std::string name)
        : stage(shared), player(stage.canvas.AddChild(std::move(name)).AddComponent<FeedbackPlayer>()) {
        // Real time, so that effects still run while the game's clock is slowed or stopped.
        player.unscaledTime = true;
    }

    // Lets a finished chain be assigned straight to a slot of the manager.
    operator Ref<FeedbackPlayer>() const { return player; }

    Effect Plays(Sound sound, float volume = 1, float pitch = 1) const {
        AddSound(sound, volume, pitch);
        return *this;
    }

    Effect Loops(Sound sound, float volume = 1, float pitch = 1) const {
        AddSound(sound, volume, pitch).loop = true;
        return *this;
    }

    Effect Stops(FeedbackPlayer& other) const {
        // Holds a plain reference, so the other player must last as long as this one. Both are
        // children of the same canvas.
        player.AddAction([&other] { other.StopFeedbacks(); });
        return *this;
    }

    Effect Rumbles(float strength, float seconds) const {
        player.AddAction([=] {
            // Asked at each play and not while building, so that a change of the setting counts at
            // once.
            if (SaveManager::Data().vibrationsEnabled) Device::Vibrate(strength, seconds);
        });
        return *this;
    }

    Effect Shakes(float degrees, float seconds) const {
        player.AddAction([=] { CameraBrain::Shake(degrees, seconds); });
        return *this;
    }

    /// Tints the edges of the screen for a moment.
    Effect Flashes(const Color& color) const {
        // Captures the image itself and not the stage, which is a local of BuildFeedbacks and long
        // gone when the effect plays. Says does the same with the words.
        player.AddAction([&edges = stage.edges, color] {
            // A fade still running from an earlier flash would go on dimming this one, and its
            // ending would hide the edges too soon.
            Tween::KillAll(edges);
            edges.Owner().SetActive(true);
            edges.SetColor(color.WithAlpha(0.5f));
            // Switched off once clear, so that an invisible image does not cover the whole screen
            // between flashes.
            UiTween::Fade(edges, 0, 0.6f).Unscaled().OnComplete([&edges] { edges.Owner().SetActive(false); });
        });
        return *this;
    }

    /// Throws out one of the words.
    Effect Says(std::vector<std::string> choices, const Color& color) const {
        // The emitter is shared, so the colour has to be set anew at each play. This action is
        // added ahead of the one that throws the word.
        player.AddAction([&words = stage.words, color] { words.color = Lerp(color, kWhite, 0.45f); });
        auto& text = player.Add<ParticleTextRandomizerFeedback>();
        text.stringCollection = std::make_shared<StringCollectionSO>();
        text.stringCollection->strings = std::move(choices);
        text.particleTexts = {stage.words};
        return *this;
    }

private:
    // Hands back the new feedback so that Loops can still change it.
    SoundFeedback& AddSound(Sound sound, float volume, float pitch) const {
        auto& feedback = player.Add<SoundFeedback>();
        feedback.clip = Clip(sound);
        feedback.volume = volume;
        feedback.pitch = pitch;
        return feedback;
    }

    const Stage& stage;
    FeedbackPlayer& player;
};

// Makes the shared parts on the manager's own object. The Stage holds references only; the scene
// objects own the components.
Stage BuildStage(SceneObject& root) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortingOrder = SortingOrder::kUnderViews + 1;

    auto edges = Child<Image>(root, "Edges").Fill().Hidden();
    // It fills the screen and would otherwise catch touches meant for the controls.
    edges->raycastTarget = false;
    edges->SetSprite(Sprites::Painted("Screen edges", {64, 64}, [](Vec2 pixel) {
        // Counted from the centre, the picture is clear up to 24 pixels, about 0.3 opaque at the
        // middle of a side (32) and almost solid in the corners (45). It is white so that the tint
        // alone decides the colour.
        return kWhite.WithAlpha(glm::smoothstep(24.0f, 46.0f, glm::length(pixel)));
    }));

    auto words = Child<ParticleText>(root, "Words").At(Align::Centre, {0, 280});
    words->style.size = 80;
    words->style.shadowColor = kBlack;
    words->style.shadowBlur = 0.16f;
    words->drift = {0, 0.6f, 0};
    return {root, *edges, *words};
}

// The game-over and congratulation screens have their own jingles.
void AddMissionEffects(GlobalFeedbackManager& on, const Stage& stage) {
    on.missionCompletedFeedback = Effect(stage, "Completed").Plays(Sound::Swipe, 0.7f, 1.2f).Rumbles(0.4f, 0.15f);
    on.missionFailedFeedback =
        Effect(stage, "Failed").Plays(Sound::AirBrake, 0.6f, 0.8f).Flashes(Theme::kBad).Rumbles(0.8f, 0.4f);
    on.insufficientFundsFeedback = Effect(stage, "Too dear").Plays(Sound::Error).Rumbles(0.5f, 0.1f);
    on.purchaseSuccessFeedback = Effect(stage, "Bought").Plays(Sound::Purchase).Rumbles(0.3f, 0.06f);
    on.checkpointReachedFeedback = Effect(stage, "Checkpoint").Plays(Sound::Checkpoint, 0.55f).Rumbles(0.2f, 0.03f);
    on.triggerObjectiveStepFeedback =
        Effect(stage, "Arrived").Plays(Sound::Star, 0.8f).Says({"NICE!", "SPOT ON!", "GOOD STOP!"}, Theme::kGood);
    on.externalTriggerStepFeedback =
        Effect(stage, "Done").Plays(Sound::Star, 0.8f, 1.12f).Says({"DONE!", "GOOD WORK!"}, Theme::kGood);
    // Shares its clip with the checkpoint; the higher pitch tells the two apart.
    on.onParkingCompleteFeedback = Effect(stage, "Parked")
                                       .Plays(Sound::Checkpoint, 0.6f, 1.5f)
                                       .Says({"WELL DONE!", "NAILED IT!", "GREAT JOB!"}, Theme::kAccent)
                                       .Rumbles(0.5f, 0.2f);
}

// The truck makes the noise of its own starter, wipers, horn and crashes, and the camera shakes with a hit.
void AddCabEffects(GlobalFeedbackManager& on, const Stage& stage) {
    on.engineToggledFeedback =
        Effect(stage, "Key").Plays(Sound::Latch, 0.25f, 1.8f).Shakes(0.12f, 0.5f).Rumbles(0.3f, 0.4f);
    // A loop sounds until its player is stopped, so whatever starts one of these three has to end
    // it as well.
    on.indicatorLeftFeedback = Effect(stage, "Left").Loops(Sound::IndicatorLoop, 0.8f, kBlinksPerSecond);
    on.indicatorRightFeedback = Effect(stage, "Right").Loops(Sound::IndicatorLoop, 0.8f, kBlinksPerSecond);
    on.indicatorDoubleFeedback = Effect(stage, "Hazard").Loops(Sound::IndicatorLoop, 1, kBlinksPerSecond);
    on.headlightsOnFeedback = Effect(stage, "Lights on").Plays(Sound::GearChange, 0.6f, 1.9f);
    on.headlightsOffFeedback = Effect(stage, "Lights off").Plays(Sound::GearChange, 0.5f, 1.5f);
    on.wiperToggledFeedback = Effect(stage, "Wiper stalk").Plays(Sound::GearChange, 0.5f, 1.25f);
    on.hornPressedFeedback = Effect(stage, "Horn").Shakes(0.08f, 0.6f).Rumbles(0.25f, 0.6f);
    on.vehicleHitFeedback = Effect(stage, "Hit").Flashes(Theme::kBad).Rumbles(1, 0.18f);
    on.seatbeltOnFeedback = Effect(stage, "Belt on").Plays(Sound::Latch, 0.5f, 1.5f);
    on.seatbeltOffFeedback = Effect(stage, "Belt off").Plays(Sound::Swipe, 0.6f, 1.6f);
    on.nosStartFeedback =
        Effect(stage, "Boost").Loops(Sound::BoostLoop).Flashes(kCool).Shakes(0.4f, 0.5f).Rumbles(0.6f, 0.3f);
    // Has to come after the line that sets nosStartFeedback, whose player it takes hold of here.
    on.nosStopFeedback = Effect(stage, "Boost spent").Stops(*on.nosStartFeedback).Plays(Sound::AirBrake, 0.5f, 1.5f);
}

void AddRoadEffects(GlobalFeedbackManager& on, const Stage& stage) {
    on.rulesViolationFeedback = Effect(stage, "Fined")
                                    .Plays(Sound::Violation)
                                    .Says({"FINED!"}, Theme::kBad)
                                    .Flashes(Theme::kBad)
                                    .Rumbles(0.6f, 0.25f);
    on.rulesFollowingFeedback =
        Effect(stage, "Rewarded").Plays(Sound::Coin).Says({"GOOD DRIVING!", "BY THE BOOK!"}, Theme::kGood);
    on.bonusCashFeedback = Effect(stage, "Cash").Plays(Sound::Coin).Says({"CASH!"}, Theme::kAccent);
    on.bonusFuelFeedback = Effect(stage, "Fuel").Plays(Sound::Pickup).Says({"FUEL!"}, kCool);
    on.bonusServiceFeedback = Effect(stage, "Service").Plays(Sound::Pickup, 1, 0.84f).Says({"REPAIRED!"}, Theme::kGood);
}

}  // namespace

// Does its work once a run: with a manager already there it returns at once, and neither effects
// nor the handler are added twice.
void BuildFeedbacks() {
    if (GlobalFeedbackManager::HasInstance()) return;
    auto& manager = SceneObject::Create("Feedbacks").AddComponent<GlobalFeedbackManager>();
    const Stage stage = BuildStage(manager.Owner());
    AddMissionEffects(manager, stage);
    AddCabEffects(manager, stage);
    AddRoadEffects(manager, stage);

    // The manager outlives the truck whose indicators and boost it sounds.
    Scenes::loaded.Wire(&manager, [&manager, &words = stage.words](const Scene* /*scene*/, LoadMode mode) {
        // Only a single load replaces the scene. An additive one joins a drive in progress, whose
        // indicators and boost must go on sounding.
        if (mode != LoadMode::Single) return;
        manager.StopAllIndicatorFeedbacks();
        manager.nosStartFeedback->StopFeedbacks();
        words.Clear();
    });
}

}  // namespace Vrell::Content
