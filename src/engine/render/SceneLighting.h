#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A sky, and the time of day that goes with it. As made, it is a fine day.
class SkyMaterial : public Asset {
public:
    Color zenith = Color::Hex(0x3A7BD5);
    Color horizon = Color::Hex(0xC4DDF0);
    Color ground = Color::Hex(0x8A8674);  ///< What paint mirrors below the horizon, and the light from below.
    Color cloudColor = kWhite;
    float cloudCover = 0.45f;               ///< 0..1
    float stars = 0;                        ///< 0..1
    Color sunDisc = Color::Hex(0xFFF4D6);   ///< The sun or moon, drawn where the sunlight comes from.
    Color sunlight = Color::Hex(0xFFF4E2);  ///< Multiplies the sun's light, so that a change of sky dims it too.
    float night = 0;                        ///< 0..1: how far `Surface::nightGlow` is on.

    static std::shared_ptr<SkyMaterial> Day();
    static std::shared_ptr<SkyMaterial> Evening();
    static std::shared_ptr<SkyMaterial> Night();
};

enum class AmbientMode { Sky = 0, Gradient = 1, Flat = 3, Custom = 4 };

/// The sky, ambient light and fog of a scene. Any field may change at any time.
class SceneLighting : public Component {
public:
    std::shared_ptr<SkyMaterial> sky = SkyMaterial::Day();
    float overcast = 0;  ///< 0..1: greys the sky and thickens the fog, for rain.

    AmbientMode ambientMode = AmbientMode::Sky;    ///< `Custom` is lit like `Sky`.
    float ambientIntensity = 1;                    ///< Scales the light of the sky.
    Color ambientLight{0.5f, 0.5f, 0.5f};          ///< In flat mode.
    Color ambientSkyColor = Color::Hex(0x9DB4D6);  ///< This and the next two in gradient mode.
    Color ambientEquatorColor = Color::Hex(0x949CA6);
    Color ambientGroundColor = Color::Hex(0x68645A);

    /// Fog has the colour of the horizon, and grows from none to full between these distances in metres.
    bool fog = true;
    float fogStart = 60;
    float fogEnd = 900;

    /// Shadows reach this many metres from the camera, or fewer at a low quality. Less makes them sharper.
    float shadowDistance = 80;

    /// The active scene's, else the last one enabled. Where there is none, one is added to the active scene.
    static SceneLighting& Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
