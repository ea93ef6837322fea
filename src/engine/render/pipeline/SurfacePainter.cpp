/*
 * Turns each item's surface and lighting into a number of feature bits, and draws the item with
 * the shader variant compiled for that number. Variants are made on first use and then kept. Each
 * view gets a new number, by which a variant can tell whether its view uniforms are out of date,
 * so Begin has to run before any item is drawn. Warming up goes through the same path with a mesh
 * that covers no pixel.
 */
#include "engine/render/pipeline/SurfacePainter.h"

#include <set>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/SurfaceSource.h"

namespace Engine {
namespace {

constexpr int kShadowUnit = 1;

/// The scale and offset that turn a distance into the fog's density.
Vec2 FogRamp(const Camera& camera, const Atmosphere& atmosphere) {
    // A scale and offset of zero give a density of 0 at any distance. An orthographic view has no
    // fog because the shader gets the distance from w, which is constant there.
    if (!atmosphere.fog || !camera.fog || camera.orthographic) return {};
    // The fog is full at the far plane at the latest, so things do not vanish in plain sight. With
    // fog from 100 to 500 and a far plane at 300, the ramp is (0.005, -0.5), and the density at
    // 200 is 0.5. The minimum of 1 prevents division by zero and a reversed ramp.
    const float length = std::max(std::min(atmosphere.fogEnd, camera.farClip) - atmosphere.fogStart, 1.0f);
    return Vec2(1, -atmosphere.fogStart) / length;
}

}  // namespace

// Bits that could not change the picture are left out, which keeps the number of variants down: an
// unlit surface has at most its texture bit, and an item out of the lamps' reach carries no lamp
// count. A textured surface in soft shadow under two lamps gives 1 + 4 + 8 + 16 + 2 * 256 = 541.
unsigned SurfacePainter::Features(const View& view, const Surface& surface, bool shadowed, bool lamplit) {
    unsigned features = surface.texture ? kTextured : 0u;
    if (surface.unlit) return features | kUnlit;
    if (shadowed) features |= kShadowed | (view.softShadows ? kSoft : 0u);
    if (lamplit && view.lampSlots > 0) features |= kLamps | static_cast<unsigned>(view.lampSlots) << kLampSlotShift;
    if (surface.gloss > 0 || surface.reflection > 0) features |= kGlossy;
    if (surface.texture && Rgb(surface.nightGlow) != Vec3()) features |= kGlowing;
    return features;
}

std::unique_ptr<Shader> SurfacePainter::MakeShader(unsigned features) {
    std::string defines = fmt::format("#define LAMP_SLOTS {}\n", features >> kLampSlotShift);
    unsigned bit = 1;
    // The names have to stay in the order of the Feature bits. Each is defined even when off,
    // because the source tests them with #if and not #ifdef.
    for (const char* feature : {"TEXTURED", "UNLIT", "SHADOWED", "SOFT", "LAMPS", "GLOSSY", "GLOWING"}) {
        defines += fmt::format("#define {} {:d}\n", feature, (features & bit) != 0);
        bit <<= 1;
    }
    return std::make_unique<Shader>(
        fmt::format("Surface {}", features),
        defines + "#define VARYING out\n" + SurfaceSource::kVaryings + SurfaceSource::kVertex,
        defines + "#define VARYING in\n" + SurfaceSource::kVaryings + SurfaceSource::kFragment);
}

void SurfacePainter::SetViewUniforms(Shader& shader, const View& view) {
    const Atmosphere& air = view.atmosphere;
    shader.Set("uViewProjection", view.pass.viewProjection);
    shader.Set("uEye", view.pass.position);
    shader.Set("uTowardsSun", air.towardsSun);
    shader.Set("uSunlight", air.sunlight);
    shader.Set("uAmbientAbove", air.ambientAbove);
    shader.Set("uAmbientAround", air.ambientAround);
    shader.Set("uAmbientBelow", air.ambientBelow);
    shader.Set("uZenith", Linear(air.zenith));
    shader.Set("uHorizon", Linear(air.horizon));
    shader.Set("uGround", Linear(air.sky->ground));
    // A lamp of no colour in each slot that is left over.
    std::vector<Vec4> lamps = air.lamps;
    // A lamp takes three vectors. Without the padding, a slot left over would keep the lamp that
    // an earlier view had put there.
    lamps.resize(std::max<std::size_t>(lamps.size(), 3 * static_cast<std::size_t>(view.lampSlots)), Vec4());
    shader.Set("uLamps", lamps);
    shader.Set("uShadowMap", kShadowUnit);
    if (!view.shadows) return;
    shader.Set("uShadowMatrix", view.shadows->Matrix());
    // In metres, as it moves the point in world space: texels of 0.1 m give 0.12 m, enough to keep
    // a surface from shading itself. The texel below is in the map's 0..1 coordinates.
    shader.Set("uShadowOffset", view.shadows->TexelMetres() * 1.2f);
    shader.Set("uShadowTexel", 1.0f / static_cast<float>(view.shadows->Texels()));
}

void SurfacePainter::SetItemUniforms(Shader& shader, const View& view, const DrawItem& item) {
    const Surface& surface = *item.surface;
    const bool additive = surface.blending == Blending::Additive;
    const Mat4 model = item.matrix ? *item.matrix : Mat4(1);
    shader.Set("uModel", model);
    // The inverse transpose keeps normals perpendicular to their surface when the model is scaled
    // unevenly.
    shader.Set("uNormalMatrix", Mat4(glm::inverseTranspose(glm::mat3(model))));
    shader.Set("uColor", surface.color);
    shader.Set("uUvTransform", Vec4(surface.uvScale, surface.uvOffset));
    shader.Set("uEmission", Linear(surface.emission));
    shader.Set("uGlow", Linear(surface.nightGlow) * view.atmosphere.sky->night);
    shader.Set("uTwoSided", surface.doubleSided ? 1.0f : 0.0f);
    // The last value grows from 8 at no gloss through 64 at half to 512 at full.
    shader.Set("uFinish", Vec3(Clamp01(surface.gloss), surface.reflection, std::exp2(3 + 6 * Clamp01(surface.gloss))));
    shader.Set("uFog", surface.fog ? FogRamp(*view.pass.camera, view.atmosphere) : Vec2());
    // Additive light fades to black in the fog; the horizon's colour would be added on top of what
    // is behind it.
    shader.Set("uFogColor", additive ? Vec3() : Rgb(view.atmosphere.horizon));
    // Opaque gives (1, 1), which forces alpha to 1; additive gives (0, 0), which adds light and
    // hides nothing; other blending gives (0, 1).
    shader.Set("uCover", Vec2(surface.blending == Blending::Opaque, !additive));
}

void SurfacePainter::Begin(const View& view) {
    ++viewNumber;
    if (view.shadows) view.shadows->Bind(kShadowUnit);
    glPolygonOffset(-1, -4);
}

void SurfacePainter::DrawOne(const View& view, const DrawItem& item, unsigned features) {
    const Surface& surface = *item.surface;
    if (surface.texture) surface.texture->Bind();
    Variant& variant = variants[features];
    if (!variant.shader) variant.shader = MakeShader(features);
    if (!variant.shader->Use()) return;
    // The number is stored only once the shader is in use, so a variant that failed to start still
    // gets its view uniforms later.
    if (std::exchange(variant.viewNumber, viewNumber) != viewNumber) SetViewUniforms(*variant.shader, view);
    SetItemUniforms(*variant.shader, view, item);

    const bool opaque = surface.blending == Blending::Opaque;
    Gpu::SetState({.blend = opaque ? Gpu::Blend::Opaque : Gpu::Blend::Premultiplied,
                   .cull = item.HiddenSide(),
                   .depthTest = surface.depthTest,
                   .depthWrite = opaque});
    if (surface.decal) glEnable(GL_POLYGON_OFFSET_FILL);
    item.mesh->Draw(item.range.first, item.range.count);
    if (surface.decal) glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePainter::Draw(const View& view, std::span<const DrawItem> items) {
    Begin(view);
    for (const DrawItem& item : items) {
        // Shadows and lamps are chosen for the whole item by its bounds, so one that lies outside
        // the map or the lamps' reach gets a cheaper variant.
        const bool shadowed =
            item.receivesShadows && !item.outOfLight && view.shadows && view.shadows->Covers(item.bounds);
        const bool lamplit = !item.outOfLight && view.atmosphere.lampReach.Overlaps(item.bounds);
        DrawOne(view, item, Features(view, *item.surface, shadowed, lamplit));
    }
}

void SurfacePainter::WarmUp(const View& view, std::span<const Surface* const> surfaces, int mostLamps) {
    Begin(view);
    std::vector<Texture*> textures;
    for (const Surface* surface : surfaces) textures.push_back(surface->texture.get());
    Texture::Prepare(textures);
    // All three indices name the same vertex, so the triangle has no area.
    Mesh point({Vertex()}, {0, 0, 0});
    // A software rasteriser compiles anew for each way of blending, testing depth and sampling.
    std::set<std::tuple<unsigned, bool, bool, const Texture*>> done;
    for (int lamps = 1; lamps <= mostLamps; ++lamps) {
        View underLamps = view;
        underLamps.lampSlots = lamps;
        for (const Surface* surface : surfaces) {
            for (const bool shadowed : {false, view.shadows != nullptr}) {
                for (const bool lamplit : {false, true}) {
                    const unsigned features = Features(underLamps, *surface, shadowed, lamplit);
                    const bool opaque = surface->blending == Blending::Opaque;
                    // Many combinations come to the same: an unlit surface yields one entry,
                    // whatever the shadows and lamps.
                    if (!done.emplace(features, opaque, surface->depthTest, surface->texture.get()).second) continue;
                    DrawOne(underLamps, {&point.OnGpu(), point.Slot(0), surface}, features);
                }
            }
        }
    }
}

}  // namespace Engine
