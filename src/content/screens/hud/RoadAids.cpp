/*
 * Links the weather to the headlight and wiper switches of a HUD layout, and builds a small copy
 * of a traffic light. ConnectToWeather adds a WeatherLink, which hands its hidden buttons and the
 * wiper switch to the shared SkyboxChanger whenever the layout is enabled, so the layout enabled
 * last receives the weather's presses. Those presses then move the visible switches, whose change
 * signals do the rest. TrafficLightMirror is separate and just gives its widgets to a
 * TrafficLightUI.
 */
#include "content/screens/hud/RoadAids.h"

#include "content/screens/hud/DrivingPanels.h"
#include "content/theme/Kit.h"
#include "engine/motion/TweenAnimation.h"
#include "game/vehicles/LightController.h"
#include "game/world/roadside/TrafficLights.h"
#include "game/world/sky/SkyboxChanger.h"

using namespace Engine;
using Vrell::UI::GamePlay::HUD::HUDPanelControls;

namespace Vrell::Content {
namespace {

/// The changer presses buttons and the cab has switches, so unseen buttons stand between them.
class WeatherLink : public Component {
public:
    Ref<Engine::Button> headlightRelay;
    Ref<Engine::Button> wiperRelay;
    Ref<Toggle> headlights;
    Ref<Toggle> wipers;

    // Flips the real state of the lights, not that of the switch. If the lights are on while the
    // switch still shows off, the switch is first set to on in silence and then turned off, and
    // that change notifies the listeners. Flipping the switch alone would have asked for lights
    // that were already on. Without a cab nothing happens.
    void ToggleHeadlights() const {
        const LightController* cab = SkyboxChanger::GetPlayerLightController();
        if (!cab) return;
        headlights->SetOnWithoutNotify(cab->isLightOn);
        headlights->SetOn(!headlights->IsOn());
    }

    /// The wiper switch calls for attention only until it is used.
    void UpdateWiperHint() const {
        SkyboxChanger* weather = SkyboxChanger::instance;
        if (!weather || !weather->isRaining) return;
        // While it rains and the wipers are off, the drops start again, so switching the wipers
        // off in the rain brings them back.
        if (!wipers->IsOn()) return weather->startRainDropsOnScreen();
        wipers->Require<TweenAnimation>().Rewind();
        // The first child is the halo, which AddHint moves to index 0. Putting another child in
        // front of it would hide that one instead.
        wipers->GetTransform().Children().front()->Owner().SetActive(false);
    }

protected:
    void OnEnable() override {
        SkyboxChanger* weather = SkyboxChanger::instance;
        if (!weather) return;
        weather->FrontLightButton = headlightRelay;
        weather->WipersOnButton = wipers->Owner();
        weather->WipersOffButton = wiperRelay->Owner();
    }

    /// The weather may have turned before there was a HUD.
    void OnFirstFrame() override {
        SkyboxChanger* weather = SkyboxChanger::instance;
        if (!weather) return;
        // Skipped when the same call is already waiting, so that it does not run twice.
        if (weather->needHeadlight && !weather->HasPendingCall("frontLightsOn")) weather->frontLightsOn();
        if (const LightController* cab = SkyboxChanger::GetPlayerLightController())
            wipers->SetOnWithoutNotify(cab->onOffWiper);
        // Called by hand, because the silent update above raises no change signal.
        UpdateWiperHint();
    }
};

Engine::Button& Relay(Box parent, std::string name) {
    return *Child<Engine::Button>(parent, std::move(name)).Hidden();
}

void AddHint(Toggle& control) {
    // The negative padding lets the halo stand out by 5 units on each side of the switch.
    auto halo = Plate(control, Theme::kAccent, Theme::kRound).Named("Hint").Fill({-5, -5, -5, -5}).Hidden();
    // Index 0 draws the halo behind the other children and is where UpdateWiperHint looks for it.
    halo.Owner().GetTransform().SetSiblingIndex(0);
    control.Owner().AddComponent<TweenAnimation>().make = [](Transform& pulsed) {
        // Half a second up to 1.1 times the size and half a second back, without end until
        // UpdateWiperHint rewinds it.
        return Tween::Scale(pulsed, Vec3(1.1f), 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo);
    };
}

// Returns the lit part alone. The socket, a dark tone with 16% of the colour mixed in, stays
// visible when the lamp is off, and the glow comes and goes with the lamp.
Ref<SceneObject> MirrorLamp(Box housing, const Color& color) {
    auto socket = Plate(housing, Lerp(Theme::kInk, color, 0.16f), Theme::kRound).Size(56, 56);
    auto lamp = Plate(socket, color, Theme::kRound).Fill().Hidden();
    Glow(lamp, color, 14);
    return lamp;
}

}  // namespace

void ConnectToWeather(HUDPanelControls& layout) {
    auto& link = layout.Owner().AddComponent<WeatherLink>();
    link.headlights = layout.toggleHeadlightsToggle;
    link.wipers = layout.toggleWipersToggle;
    link.headlightRelay = Relay(layout, "Headlight relay");
    link.headlightRelay->onClick.Wire(&link, &WeatherLink::ToggleHeadlights);
    link.wiperRelay = Relay(layout, "Wiper relay");
    // Goes through the switch with notification, so its listeners hear of the change as if the
    // player had made it.
    link.wiperRelay->onClick.Wire(&link, [&link] { link.wipers->SetOn(false); });
    link.wipers->onValueChanged.Wire(&link, &WeatherLink::UpdateWiperHint);
    AddHint(*link.wipers);
}

void TrafficLightMirror(Box parent) {
    // Sits on the parent and not on the housing, which starts hidden, so hiding the housing does
    // not disable the component.
    auto& mirror = parent.Owner().AddComponent<TrafficLightUI>();
    auto housing = HudPanel(parent, "Traffic light", 28).Pad(Padding::Sides(16, 16)).Hidden();
    // The inset from the right clears the margin, the minimap and one gap, which puts the housing
    // to the left of the map.
    housing.At(Align::TopRight, {Theme::kMargin + kMinimapSize + Theme::kGap, Theme::kMargin});
    housing->graphicColor = Theme::kPanel;
    auto lamps = Column(housing, 12);
    mirror.trafficLightUIPanel = housing;
    mirror.redLight = MirrorLamp(lamps, Theme::kBad);
    mirror.yellowLight = MirrorLamp(lamps, Theme::kAccent);
    mirror.greenLight = MirrorLamp(lamps, Theme::kGood);
}

}  // namespace Vrell::Content
