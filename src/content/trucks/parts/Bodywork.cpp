/*
 * Gathers a vehicle's body in one mesh and its lit lamps in one further mesh for each circuit,
 * then turns them into scene objects. LampPair puts the dark lens into the body and a glowing twin
 * into the mesh that CircuitOf picks, so a lamp lights up when an object appears over its unlit
 * lens. Finish has to come last, since it makes the objects from what the builders hold by then.
 */
#include "content/trucks/parts/Bodywork.h"

#include "content/props/Materials.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

struct LensColors {
    Color dark;
    Color lit;
    float halo;  ///< How strongly the light spills over its surroundings, 0..1.
};

LensColors ColorsOf(Lamp lamp) {
    switch (lamp) {
        case Lamp::Head: return {Color::Hex(0xDDE8F0), Color::Hex(0xFFF8E2), 0.8f};
        case Lamp::Tail: return {Color::Hex(0x9A1416), Color::Hex(0xE01C14), 0.5f};
        case Lamp::Brake: return {Color::Hex(0x7E1013), Color::Hex(0xFF3422), 1};
        case Lamp::Reverse: return {Color::Hex(0xA9AFB5), kWhite, 0.7f};
        case Lamp::Marker:
        case Lamp::Indicator: break;
    }
    // Markers and indicators share this amber.
    return {Color::Hex(0xC4700F), Color::Hex(0xFFB62E), 0.8f};
}

/// A soft spot of light that is added to whatever is behind it.
std::shared_ptr<Material> HaloMaterial() {
    return Resources::Cached("Materials/Halo", [] {
        const auto spot = Texture::Painted(64, 64, [](Vec2 uv) {
            // 1 in the middle and 0 from a distance of 0.5, so the spot ends before the corners of
            // its quad. Squaring softens it: halfway out the alpha is 0.25.
            const float nearness = Clamp01(1 - 2 * glm::length(uv - 0.5f));
            return kWhite.WithAlpha(nearness * nearness);
        });
        return Material::Make({.texture = spot, .unlit = true, .blending = Blending::Additive});
    });
}

}  // namespace

// Runs counter-clockwise when `opposite` is above and to the right of `corner`; swapping the two
// on one axis only reverses the winding.
Outline Rectangle(const Vec2& corner, const Vec2& opposite) {
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

MeshBuilder& Bodywork::Matte(const Color& color) {
    return mesh.Use(Materials::Matte(), color);
}

MeshBuilder& Bodywork::Gloss(const Color& color) {
    return mesh.Use(Materials::Gloss(), color);
}

MeshBuilder& Bodywork::Metal(const Color& color) {
    return mesh.Use(Materials::Metal(), color);
}

// Only indicators heed `left`; the other circuits hold both sides in one mesh.
Bodywork::Circuit Bodywork::CircuitOf(Lamp lamp, bool left) {
    switch (lamp) {
        case Lamp::Tail: return kTail;
        case Lamp::Brake: return kBrake;
        case Lamp::Reverse: return kReverse;
        case Lamp::Indicator: return left ? kLeftTurn : kRightTurn;
        case Lamp::Head:
        case Lamp::Marker: break;
    }
    return kHead;
}

void Bodywork::LampPair(Lamp lamp, const Outline& lens, const Vec3& position, float yaw, float depth) {
    const LensColors colors = ColorsOf(lamp);
    const Quat rotation = Euler(0, yaw, 0);
    // The root of the area is the side of a square as large as the lens, so a lens of 0.2 by 0.2
    // gets a halo of 0.84. The area's sign depends on the winding, hence the abs.
    const float haloSize = 4.2f * std::sqrt(std::abs(SignedArea(lens)));
    Gloss(colors.dark).Mirrored([&] { mesh.At(position, rotation, [&] { mesh.Extrude(lens, Axis::Z, -depth, 0); }); });

    // Each side is placed by hand rather than with Mirrored, because the left and right indicators
    // go into different meshes.
    for (const float side : {-1.0f, 1.0f}) {
        MeshBuilder& glow = lit[CircuitOf(lamp, side < 0)];
        glow.Scaled({side, 1, 1}, [&] {
            glow.At(position, rotation, [&] {
                // A negative inset makes the lit lens 6 mm larger all round, and it stands 8 mm
                // further out, so it covers the dark one without flickering against it.
                glow.Use(Materials::Lamp(), colors.lit).Extrude(Inset(lens, -0.006f), Axis::Z, -depth, 0.008f);
                glow.Use(HaloMaterial(), colors.lit.WithAlpha(colors.halo))
                    .Quad(kForward * 0.07f, Vec2(haloSize), kForward);
            });
        });
    }
}

void Bodywork::TailLamps(const Vec3& centre) {
    // The housing begins at `centre` and reaches 0.1 forward. The lenses, turned to face back,
    // stand 15 mm out of it and sink 5 mm in.
    Matte(VehicleColors::kShadow).Mirrored([&] { mesh.Box(centre + Vec3(0, 0, 0.05f), {0.72f, 0.22f, 0.1f}, 0.02f); });
    const auto lens = [&](Lamp lamp, float x, float width) {
        LampPair(lamp, RoundedRectangle({width, 0.15f}, 0.02f, 1), centre + Vec3(x, 0, -0.015f), 180, 0.02f);
    };
    // Outermost first, as a larger x is further from the middle. The row spans -0.325 to 0.325 and
    // so fits the 0.72 of the housing.
    lens(Lamp::Indicator, 0.26f, 0.13f);
    lens(Lamp::Tail, 0.1f, 0.16f);
    lens(Lamp::Brake, -0.095f, 0.2f);
    lens(Lamp::Reverse, -0.27f, 0.11f);
}

void Bodywork::Mudguard(const Vec3& hub, float radius, float width, float fromDegrees, float toDegrees,
                        float thickness) {
    // About one segment for every 18 degrees, rounded down: 100 degrees give 5 segments of 20.
    const int segments = std::max(2, static_cast<int>((toDegrees - fromDegrees) / 18));
    Outline outline = Arc({hub.z, hub.y}, radius + thickness, fromDegrees, toDegrees, segments);
    // The inner arc runs the other way, so that the joined outline goes round the strip once
    // instead of crossing itself.
    const Outline inner = Arc({hub.z, hub.y}, radius, toDegrees, fromDegrees, segments);
    outline.insert(outline.end(), inner.begin(), inner.end());
    // Unlike the lamps, the guard is not mirrored here, and it takes the material chosen last.
    mesh.Extrude(outline, Axis::X, hub.x - width / 2, hub.x + width / 2);
}

void Bodywork::Finish(SceneObject& root, VehicleModel& model) const {
    // The body comes first because the lamp objects become its children.
    model.body = mesh.AddTo(root, "Body").Owner();
    const auto add = [&](Circuit circuit, const char* name) -> SceneObject& {
        MeshRenderer& renderer = lit[circuit].AddTo(*model.body, name);
        renderer.castShadows = false;
        renderer.Owner().SetActive(false);
        return renderer.Owner();
    };
    // All six are made, even for a circuit that was given no lamps.
    model.lamps = {.head = add(kHead, "HeadLamps"),
                   .tail = add(kTail, "TailLamps"),
                   .brake = add(kBrake, "BrakeLamps"),
                   .reverse = add(kReverse, "ReverseLamps"),
                   .leftIndicator = add(kLeftTurn, "LeftIndicators"),
                   .rightIndicator = add(kRightTurn, "RightIndicators")};
}

}  // namespace Vrell::Content
