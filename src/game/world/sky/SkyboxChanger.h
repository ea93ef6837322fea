#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
class Button;
class FeedbackPlayer;
class Light;
class SkyMaterial;
}  // namespace Engine

namespace Vrell::LevelArchitecture::MissionSystem {
class MissionDirector;
}

namespace Vrell {

class LightController;

// Each class that sets the sky names these as its own.
enum class SkyboxMode { None, Day, Night, Evening, Random };
enum class RainToggle { None, Start, Stop };

struct SkyBoxData {
    std::shared_ptr<Engine::SkyMaterial> mySkybox;
    Engine::Color ambientColorToSet;
    Engine::Signal<> myEvent;  ///< Raised when this sky has been put up.
};

/// Switches the scene between day, evening and night, and starts and stops the rain. The sun and the cab's controls
/// come and go with the environment and the HUD, so it does without whichever is absent.
class SkyboxChanger : public Engine::Component {
public:
    static constexpr const char* kRainStarts = "StartTheRain";
    static constexpr const char* kRainStops = "StopTheRain";
    static constexpr const char* kDropsParameter = "Value";

    static inline Engine::Ref<SkyboxChanger> instance;  ///< The one created last.

    SkyBoxData NightSkybox;
    Engine::Ref<Engine::Button> FrontLightButton;  ///< Sets the headlights to the opposite of `isLightOn`.
    SkyBoxData DaySkybox;
    SkyBoxData EveningSkybox;
    Engine::Ref<Engine::Animator> rainAnimator;
    Engine::Ref<Engine::Light> directionalLight;
    Engine::Ref<Engine::FeedbackPlayer> thunderFeedBack;
    Engine::Ref<Engine::Animator> rainDropsAnimator;
    /// While there are drops on the screen, its first child shows and its `TweenAnimation` plays.
    Engine::Ref<Engine::SceneObject> WipersOnButton;
    Engine::Ref<Engine::SceneObject> WipersOffButton;  ///< Has a `Button`.
    bool isRaining = false;
    bool needHeadlight = false;

    /// The sky first and then the rain, on the scene's changer. Without one it warns in the name of `caller`.
    static void Apply(std::string_view caller, SkyboxMode sky, RainToggle rain);

    // The headlights follow a second later.
    void setDayMode() { SetSky(DaySkybox, false); }
    void setNightMode() { SetSky(NightSkybox, true); }
    void setEveningMode() { SetSky(EveningSkybox, true); }
    void showRandomMode();

    void startRain();
    void stopRain();
    /// Two times in seven it rains shortly, and one of those is at night.
    void startRainRandomly();
    void startRainDropsOnScreen();
    void stopRainDropsOnScreen() { ShowDrops(false); }
    void playThunderStorm();
    void showWiperMsg();

    void frontLightsOn() { SwitchHeadlights(true); }
    void frontLightsOff() { SwitchHeadlights(false); }

    static LevelArchitecture::MissionSystem::MissionDirector* GetActiveMissionDirector();
    static LightController* GetPlayerLightController();

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    void SetSky(const SkyBoxData& sky, bool isDark);
    void SwitchHeadlights(bool on);
    void FadeSun(float intensity);
    void ShowDrops(bool shown);

    Engine::Tween sunFade;
};

}  // namespace Vrell
