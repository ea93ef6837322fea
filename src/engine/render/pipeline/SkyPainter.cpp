/*
 * Paints the sky as a box around the eye and, when the atmosphere has any, stars over it, both
 * placed by direction alone, so that the camera's position does not shift them. The constructor
 * makes the cloud picture and the star mesh once; drawing then only sets uniforms from the
 * atmosphere and the clock. Both layers lie just inside the far plane and are depth tested, so
 * they fill the pixels that solid things drawn earlier have left free. Warming up runs the same
 * two shaders in the same states.
 */
#include "engine/render/pipeline/SkyPainter.h"

#include "engine/core/Random.h"
#include "engine/render/gpu/GpuMesh.h"
#include "engine/render/pipeline/Noise.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr int kStarCount = 1400;
const Vec2 kCloudDrift{0.0012f, 0.0005f};  ///< Texture widths a second.

// A w of 0 drops the camera's translation. Taking w for z as well puts the depth on the far plane,
// and the slight shrinking keeps it just inside, where rounding cannot get it clipped.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
out vec3 vDirection;
void main() {
    vDirection = aPosition;
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
    gl_Position.z *= 0.999999;
}
)";

// The horizon's share is the fourth power of 1 - height: 0.0625 at a height of 0.5, and all of it
// at 0 or below. The disc is full up to an offSun of 0.00035, about 1.5 degrees from its centre,
// and gone at 0.0005, about 1.8. Adding 0.22 to the height keeps the cloud coordinates finite at
// the horizon. A cloud begins where its density passes uCloudEdge and is at its densest 0.13 above
// that.
constexpr const char* kSkyFragment = R"(
uniform sampler2D uClouds;
uniform vec3 uZenith, uHorizon, uCloudColor, uSunDisc, uTowardsSun;
uniform vec2 uDrift;
uniform float uCloudEdge;
in vec3 vDirection;
out vec4 oColor;
void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    float haze = (1.0 - height) * (1.0 - height);
    vec3 color = mix(uZenith, uHorizon, haze * haze);

    // Glow and clouds fade out towards the horizon, where the sky has to meet the fog.
    float aloft = smoothstep(0.0, 0.14, height);
    float offSun = 1.0 - dot(direction, uTowardsSun);
    float glow = 0.3 / (1.0 + 22.0 * offSun) + 0.5 / (1.0 + 700.0 * offSun);
    color = mix(color, max(color, uSunDisc), glow * aloft);
    color += uSunDisc * (1.0 - smoothstep(0.00035, 0.0005, offSun)) * aloft;

    vec2 cloud = texture(uClouds, direction.xz / (height + 0.22) * 0.2 + uDrift).rg - uCloudEdge;
    vec3 lit = uCloudColor * (1.0 + 0.3 * glow);
    vec3 shaded = mix(uCloudColor, uZenith, 0.3) * 0.88;
    vec3 vapour = mix(lit, shaded, smoothstep(0.0, 0.3, cloud.y));
    oColor = vec4(mix(color, vapour, smoothstep(0.0, 0.13, cloud.x) * aloft * 0.93), 1.0);
}
)";

// The corner's offset is multiplied by w, which the perspective division takes out again, so a
// star has the same size on screen wherever it stands.
constexpr const char* kStarVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aCorner;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec2 uRadius;
uniform float uBrightness;
out vec2 vCorner;
out vec3 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor.rgb * uBrightness;
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
    gl_Position.xy += aCorner * uRadius * gl_Position.w;
    gl_Position.z *= 0.999999;
}
)";

// With premultiplied blending, an alpha of 0 adds the star's light and dims nothing behind it.
constexpr const char* kStarFragment = R"(
in vec2 vCorner;
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor * max(1.0 - length(vCorner), 0.0), 0.0); }
)";

/// Red is the clouds' density. Green is the same a little to one side, which shades them on that side.
Bitmap CloudPicture(int size) {
    Bitmap picture = Bitmap::Painted(size, size, [](Vec2 uv) { return Color{CloudNoise(uv, 5, 5), 0, 0}; });
    // Green is taken from three rows further on, wrapping from the last row to the first. Only red
    // is read and only green written, so this can be done in place.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        picture.pixels[i].g = picture.pixels[(i + 3 * static_cast<std::size_t>(size)) % picture.pixels.size()].r;
    }
    return picture;
}

// The fixed seed gives the same sky on every run; adding or reordering draws from it moves the
// stars.
void ScatterStars(Mesh& mesh) {
    Random random(7);
    for (std::uint32_t star = 0; star < kStarCount; ++star) {
        // Equal steps of height cut equal areas from a sphere, so an even spread of heights does
        // not crowd the stars at the top.
        const float height = random.Range(0.04f, 1.0f);
        const Vec3 direction =
            Euler(0, random.Range(0.0f, 360.0f), 0) * Vec3(0, height, std::sqrt(1 - height * height));
        // The cube makes bright stars rare: a draw of 0.5 gives only about 0.34. Below a height of
        // 0.25 they also fade towards the horizon.
        const float brightness = (0.25f + 0.75f * std::pow(random.Value(), 3.0f)) * Clamp01(height * 4);
        const Color color = Lerp(Color::Hex(0xC8D8FF), Color::Hex(0xFFF0DC), random.Value()).Shaded(brightness);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            mesh.vertices.push_back({direction, kUp, corner, color});
        }
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(star * 4 + corner);
    }
}

}  // namespace

SkyPainter::SkyPainter()
    : shader("Sky", kSkyVertex, kSkyFragment),
      starShader("Stars", kStarVertex, kStarFragment),
      dome(Mesh::Box(Vec3(2))) {
    constexpr int kCloudTexels = 256;
    clouds = std::make_shared<Texture>(glm::ivec2(kCloudTexels), [] { return CloudPicture(kCloudTexels); });
    clouds->filter = Texture::Filter::Linear;
    ScatterStars(stars);
}

void SkyPainter::Draw(const CameraPass& pass, const Atmosphere& atmosphere) {
    if (!shader.Use()) return;
    Gpu::SetState({.depthTest = true});
    clouds->Bind();
    shader.Set("uViewProjection", pass.viewProjection);
    shader.Set("uZenith", Rgb(atmosphere.zenith));
    shader.Set("uHorizon", Rgb(atmosphere.horizon));
    shader.Set("uCloudColor", Rgb(atmosphere.cloudColor));
    shader.Set("uSunDisc", Rgb(atmosphere.sunDisc));
    shader.Set("uTowardsSun", atmosphere.towardsSun);
    // Whole texture widths are dropped, which relies on the picture repeating and keeps the offset
    // precise however long the clock has run.
    shader.Set("uDrift", glm::fract(kCloudDrift * Time::Now()));
    // Half cover puts the edge at 0.51. Without cover it is 1, which no density within 0..1
    // exceeds, so no cloud shows.
    shader.Set("uCloudEdge", atmosphere.cloudCover > 0 ? Lerp(0.8f, 0.22f, atmosphere.cloudCover) : 1.0f);
    dome->OnGpu().Draw();

    if (atmosphere.stars <= 0 || !starShader.Use()) return;
    Gpu::SetState({.blend = Gpu::Blend::Premultiplied, .depthTest = true});
    // In pixels: 2.25 on a view 1080 high, and 1.5 from 720 downwards. The factor of 2 below is
    // there because clip space is 2 wide.
    const float radius = std::max(1.5f, static_cast<float>(pass.size.y) / 480);
    starShader.Set("uViewProjection", pass.viewProjection);
    starShader.Set("uRadius", 2 * radius / Vec2(pass.size));
    starShader.Set("uBrightness", atmosphere.stars * 1.4f);
    stars.OnGpu().Draw();
}

void SkyPainter::WarmUp(const CameraPass& pass) {
    // Neither draws anything: every corner of the dome lands on one spot, and the star has no size and no light.
    if (shader.Use()) {
        // The states here and for the stars have to match those in Draw, or a driver that compiles
        // for each state would still have work left.
        Gpu::SetState({.depthTest = true});
        clouds->Bind();
        shader.Set("uViewProjection", Mat4(0.0f));
        dome->OnGpu().Draw(0, 3);
    }
    if (!starShader.Use()) return;
    Gpu::SetState({.blend = Gpu::Blend::Premultiplied, .depthTest = true});
    starShader.Set("uViewProjection", pass.viewProjection);
    starShader.Set("uRadius", Vec2());
    starShader.Set("uBrightness", 0.0f);
    stars.OnGpu().Draw(0, 3);
}

}  // namespace Engine
