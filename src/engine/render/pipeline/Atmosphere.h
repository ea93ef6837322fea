#pragma once

#include <span>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"

namespace Engine {

// Light is summed in linear space. A gamma of 2 stands in for the sRGB curve here and in the shaders, since a square
// and a root cost next to nothing on a software rasteriser.
inline Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}
inline Vec3 Linear(const Color& color) {
    return Rgb(color) * Rgb(color);
}

/// The light of one view, worked out from the sky, the weather, the sun and the lamps.
struct Atmosphere {
    static constexpr int kMostLamps = 4;

    const SkyMaterial* sky = nullptr;

    // As displayed, with the weather applied.
    Color zenith;
    Color horizon;
    Color cloudColor;
    Color sunDisc = kBlack;
    float cloudCover = 0;
    float stars = 0;

    // Linear.
    Vec3 ambientAbove;
    Vec3 ambientAround;
    Vec3 ambientBelow;
    Vec3 sunlight;

    Vec3 towardsSun = kUp;
    float shadowDistance = 0;  ///< 0 when the sun casts none.
    bool fog = false;
    float fogStart = 0;
    float fogEnd = 0;

    /// For each lamp: position and 1 / range; direction and the cosine at its edge; linear colour.
    std::vector<Vec4> lamps;
    Bounds lampReach;

    int LampCount() const { return static_cast<int>(lamps.size() / 3); }

    /// `sun` may be null.
    Atmosphere(const SceneLighting& lighting, const Light* sun);

    /// Takes from `lights` the lamps that matter most at `eye`.
    void ChooseLamps(std::span<Light* const> lights, const Vec3& eye, int most);

    /// Roughly how bright a white thing looks.
    Color Daylight() const;

private:
    void SetAmbient(const SceneLighting& lighting);
    void AddLamp(const Light& lamp);
};

}  // namespace Engine
