#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Vrell {

/// Goes round green, orange and red for ever, starting with a random one.
class TrafficLightCycle : public Engine::Component {
public:
    // Seconds.
    static constexpr int redLightTime = 20;
    static constexpr int yellowLightTime = 4;
    static constexpr int greenLightTime = 20;

    int randNum = 0;  ///< The phase that it started with: 0 green, 1 orange, 2 red.

    virtual void GreenLight() = 0;
    virtual void OrangeLight() = 0;
    virtual void RedLight() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }

private:
    Engine::Routine waitingTime();
};

/// One head, or several that always show the same colour. It is for looks: nobody is fined for ignoring it.
class TrafficLightSystem : public TrafficLightCycle {
public:
    using Lamps = std::vector<Engine::Ref<Engine::SceneObject>>;

    Lamps Red;
    Lamps Green;
    Lamps Yellow;
    // Exactly one is true once it has shown a colour.
    bool redLightBool = false;
    bool yellowLightBool = false;
    bool greenLightBool = false;
    bool controlledByNetwork = false;  ///< Then it does not cycle by itself.

    void GreenLight() override { Show(false, false, true); }
    void OrangeLight() override { Show(false, true, false); }
    void RedLight() override { Show(true, false, false); }

protected:
    void OnEnable() override;

private:
    void Show(bool red, bool yellow, bool green);
};

/// A junction. Its colour is that of the parallel heads, and the others show the opposite.
class TrafficLightNetwork : public TrafficLightCycle {
public:
    std::vector<Engine::Ref<TrafficLightSystem>> trafficLightsPerpendicular;
    std::vector<Engine::Ref<TrafficLightSystem>> trafficLightsParallel;

    void GreenLight() override;
    void OrangeLight() override;
    void RedLight() override;

private:
    using Colour = void (TrafficLightSystem::*)();
    void Show(Colour parallel, Colour perpendicular) const;
};

/// Repeats one head on the HUD.
class TrafficLightUI : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> trafficLightUIPanel;
    Engine::Ref<Engine::SceneObject> redLight;
    Engine::Ref<Engine::SceneObject> yellowLight;
    Engine::Ref<Engine::SceneObject> greenLight;
    Engine::Ref<TrafficLightSystem> trafficLightSystem;
    bool showThis = false;

    /// Without a head it stays off.
    void ToggleLights(bool on, TrafficLightSystem* head);
    /// Lights one lamp: 0 red, 1 yellow, 2 green.
    void lightsOnOff(int lamp) const;

protected:
    void OnFrame() override;
};

/// Takes junctions out of a level.
class TrafficLightController : public Engine::Component {
public:
    std::vector<Engine::Ref<TrafficLightNetwork>> allLights;

    /// An index that names no junction is logged and passed over.
    void CloseLights(int index) const;
    /// Indices separated by commas, such as "0,2".
    void CloseLights(std::string_view indices) const;
};

}  // namespace Vrell
