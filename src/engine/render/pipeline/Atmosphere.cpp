/*
 * Turns a scene's lighting settings into the numbers that light one view. The constructor first
 * greys the sky by the overcast, then sets fog, ambient light and sun. SetAmbient reads the greyed
 * zenith and horizon, so it must come after them. ChooseLamps is a later step, since AddLamp dims
 * each lamp by the sunlight already found. Displayed colours are squared before they are summed,
 * and Daylight takes the root to go back.
 */
#include "engine/render/pipeline/Atmosphere.h"

#include "engine/core/Service.h"

namespace Engine {
namespace {

/// A lamp this far beyond its range lights too few pixels to be worth its cost.
constexpr float kLampViewDistance = 60;

float Brightness(const Vec3& rgb) {
    return glm::dot(rgb, Vec3(0.25f, 0.6f, 0.15f));
}

Vec3 Desaturated(const Vec3& rgb, float amount) {
    return Lerp(rgb, Vec3(Brightness(rgb)), amount);
}

/// The colour under a rainy sky, where it keeps `share` of its brightness.
Color Greyed(const Color& color, float overcast, float share) {
    return Lerp(color, Color{0.94f, 1, 1.08f}.Shaded(Brightness(Rgb(color)) * share), overcast);
}

}  // namespace

Atmosphere::Atmosphere(const SceneLighting& lighting, const Light* sun)
    : sky(lighting.sky ? lighting.sky.get() : &Service<SkyMaterial>()), fog(lighting.fog) {
    const float overcast = Clamp01(lighting.overcast);
    zenith = Greyed(sky->zenith, overcast, 0.95f);
    horizon = Greyed(sky->horizon, overcast, 0.74f);
    cloudColor = Greyed(sky->cloudColor, overcast, 0.58f);
    cloudCover = Lerp(sky->cloudCover, 0.9f, overcast);
    stars = sky->stars * (1 - overcast);
    // Overcast draws the fog in: at 0.5, a start of 100 becomes 60 and an end of 200 becomes 145.
    fogStart = lighting.fogStart * Lerp(1.0f, 0.2f, overcast);
    fogEnd = lighting.fogEnd * Lerp(1.0f, 0.45f, overcast);
    SetAmbient(lighting);
    if (!sun) return;

    towardsSun = -sun->GetTransform().Forward();
    // Full overcast leaves a fifth of the sunlight, and a negative intensity counts as none.
    sunlight = Linear(sun->color * sky->sunlight) * std::max(sun->intensity, 0.0f) * (1 - 0.8f * overcast);
    sunDisc = sky->sunDisc.Shaded(Clamp01(sun->intensity * 2) * (1 - overcast));
    // A sun too faint to matter keeps the distance at 0, which means no shadows.
    if (sun->shadows && Brightness(sunlight) > 0.01f) shadowDistance = lighting.shadowDistance;
}

void Atmosphere::SetAmbient(const SceneLighting& lighting) {
    if (lighting.ambientMode == AmbientMode::Gradient) {
        ambientAbove = Linear(lighting.ambientSkyColor);
        ambientAround = Linear(lighting.ambientEquatorColor);
        ambientBelow = Linear(lighting.ambientGroundColor);
    } else if (lighting.ambientMode == AmbientMode::Flat) {
        // Not quite flat, or shapes in the shade would lose their form.
        ambientAround = Linear(lighting.ambientLight);
        ambientAbove = ambientAround * 1.2f;
        ambientBelow = ambientAround * 0.6f;
    } else {
        // A real night is too dark to drive in.
        const Vec3 moonlight = Vec3(0.065f, 0.085f, 0.135f) * sky->night;
        const Vec3 dome = Desaturated(Lerp(Linear(zenith), Linear(horizon), 0.45f), 0.55f) * 0.92f + moonlight;
        // Cloud spreads over the whole sky some of the sunlight that it takes away.
        ambientAbove = dome * (1 + 0.8f * Clamp01(lighting.overcast)) * lighting.ambientIntensity;
        ambientBelow = (Linear(sky->ground) * 0.7f + moonlight * 0.5f) * lighting.ambientIntensity;
        // Both ends already carry the ambient intensity, so their mix must not be multiplied by it
        // again.
        ambientAround = Lerp(ambientAbove, ambientBelow, 0.15f);
    }
}

void Atmosphere::ChooseLamps(std::span<Light* const> lights, const Vec3& eye, int most) {
    // Metres from the eye to the edge of the lamp's range, negative inside it. With a range of 20,
    // a lamp 70 away scores 50 and stays, while one 90 away scores 70 and is dropped.
    const auto remoteness = [&](const Light* lamp) {
        return glm::distance(lamp->GetTransform().Position(), eye) - lamp->range;
    };
    std::vector<const Light*> near;
    for (const Light* light : lights) {
        const bool shines = light->type != Light::Type::Sun && light->intensity > 0 && light->range > 0;
        if (shines && remoteness(light) < kLampViewDistance) near.push_back(light);
    }
    std::ranges::stable_sort(near, {}, remoteness);
    // `most` can lower the limit of four but not raise it.
    near.resize(std::min<std::size_t>(near.size(), std::min(most, kMostLamps)));
    for (const Light* lamp : near) AddLamp(*lamp);
}

void Atmosphere::AddLamp(const Light& lamp) {
    const bool isSpot = lamp.type == Light::Type::Spot;
    const float halfAngle = glm::radians(std::clamp(lamp.spotAngle, 1.0f, 179.0f)) / 2;
    const Transform& place = lamp.GetTransform();
    // To an eye used to the sun, a lamp looks dim.
    const float strength = lamp.intensity / (1 + 3 * Brightness(sunlight));
    // LampCount relies on exactly three vectors for each lamp. ChooseLamps has turned away ranges
    // of 0, so the division holds.
    lamps.emplace_back(place.Position(), 1 / lamp.range);
    // No cosine is as low as -100, so no direction falls outside the edge of a lamp that shines
    // all round.
    lamps.push_back(isSpot ? Vec4(place.Forward(), std::cos(halfAngle)) : Vec4(0, 0, 0, -100));
    lamps.emplace_back(Linear(lamp.color) * strength, 0);

    // A spot of 60 degrees with a range of 20 reaches 20 * sin(30) = 10 to each side, and nothing
    // behind it.
    const float side = lamp.range * (isSpot ? std::sin(halfAngle) : 1);
    const Bounds lit{{-side, -side, isSpot ? 0 : -lamp.range}, {side, side, lamp.range}};
    // Built without the object's scale, which must not stretch the range.
    Mat4 pose = glm::mat4_cast(place.Rotation());
    pose[3] = Vec4(place.Position(), 1);
    lampReach.Include(lit.Transformed(pose));
}

Color Atmosphere::Daylight() const {
    const Vec3 shown = glm::sqrt(glm::min(ambientAbove + sunlight * 0.6f, 1.0f));
    return {shown.r, shown.g, shown.b};
}

}  // namespace Engine
