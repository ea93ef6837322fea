/*
 * Builds a wheel rim as one mesh turned about X: a lip and barrel, then the spokes of one pitch
 * repeated around the axis, then the hub cap. AddSpokeGroup chooses radii and angles, OnFace turns
 * them into points on the dished face, and AddSpoke spans a ridged strip between two of them.
 * BuildRim models the rim with its face towards +X and flips it for the left side. PlainRimMesh
 * caches the default design once for each side.
 */
#include "content/trucks/parts/Rims.h"

#include "content/props/MeshBuilder.h"
#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Pattern = RimDesign::Pattern;

constexpr int kSides = 20;
constexpr float kHub = 0.09f;
constexpr float kBarrel = kRimRadius - 0.035f;
constexpr Color kDark = kWhite.Shaded(0.22f);

/// A point of the rim's face, which is dished so that the hub stands a little inside the lip.
Vec3 OnFace(float radius, float degrees) {
    // Angle 0 points along +Y and 90 along +Z. X falls from -0.015 at the axis to -0.04 at
    // kBarrel, so a spoke meets the barrel wall behind its front edge at -0.015.
    const float angle = glm::radians(degrees);
    return {Lerp(-0.015f, -0.04f, radius / kBarrel), radius * std::cos(angle), radius * std::sin(angle)};
}

/// A ridged spoke; it has no underside and no ends, since nobody sees them.
void AddSpoke(MeshBuilder& mesh, const Vec3& from, const Vec3& to, float fromWidth, float toWidth) {
    const Vec3 across = glm::normalize(glm::cross(kRight, to - from));
    const auto row = [&](const Vec3& point, float width) {
        const Vec3 half = across * width / 2.0f;
        const Vec3 depth = kRight * 0.03f;
        return Points{point - half - depth, point - half * 0.6f, point + half * 0.6f, point + half - depth};
    };
    mesh.Sheet({row(from, fromWidth), row(to, toWidth)});
}

void AddSpokeGroup(MeshBuilder& mesh, const RimDesign& design) {
    // For six groups the pitch is 60 degrees and the room, measured along the barrel, about 0.32.
    // A count of zero would divide by zero.
    const float pitch = 360.0f / design.count;
    const float room = 2 * kPi * kBarrel / design.count;
    const auto spoke = [&](float fromRadius, float fromAngle, float toRadius, float toAngle, float fromWidth,
                           float toWidth) {
        AddSpoke(mesh, OnFace(fromRadius, fromAngle), OnFace(toRadius, toAngle), fromWidth, toWidth);
    };
    // Tips run 0.01 past the barrel wall, which hides their open ends.
    const float tip = kBarrel + 0.01f;
    const float blade = std::min(room * 0.3f, 0.07f);
    switch (design.pattern) {
        case Pattern::Disc: spoke(0.2f, 0, tip, 0, room * 0.32f, room * 0.45f); break;
        case Pattern::Spokes: spoke(kHub, 0, tip, 0, room * 0.2f, room * 0.27f); break;
        case Pattern::Star: spoke(kHub - 0.03f, 0, tip, 0, std::min(room * 0.45f, 0.15f), 0.025f); break;
        case Pattern::Turbine:
            // The outer part starts at 0.19, before the inner one ends at 0.215, so the bend has
            // no gap.
            spoke(kHub, 0, 0.215f, 15, blade * 0.6f, blade);
            spoke(0.19f, 11, kBarrel, 38, blade, blade * 0.7f);
            break;
        case Pattern::TwinSpokes:
            for (const float side : {-1.0f, 1.0f})
                spoke(kHub, side * pitch * 0.18f, tip, side * pitch * 0.13f, 0.032f, 0.032f);
            break;
        case Pattern::Forks:
            spoke(kHub, 0, 0.19f, 0, 0.055f, 0.045f);
            for (const float side : {-1.0f, 1.0f}) spoke(0.17f, 0, tip, side * pitch * 0.25f, 0.036f, 0.03f);
            break;
        case Pattern::Lattice:
            // With eight groups the arms end 45 degrees either way, where an arm of the group two
            // places off also ends, and this makes the crossing pattern.
            for (const float side : {-1.0f, 1.0f}) spoke(kHub, 0, tip, side * std::min(pitch, 50.0f), 0.024f, 0.024f);
            break;
    }
}

void AddCap(MeshBuilder& mesh, RimDesign::Cap cap) {
    mesh.Lathe({}, kRight, {{0.135f, -0.05f}, {0.125f, -0.005f}, {0, -0.005f}}, 10);
    switch (cap) {
        // The dome's 0.1 radius would swallow the nuts, which sit at 0.094, so this case returns
        // before they are added.
        case RimDesign::Cap::Dome: mesh.Lathe({}, kRight, {{0.1f, -0.005f}, {0.075f, 0.035f}, {0, 0.055f}}, 10); return;
        case RimDesign::Cap::Spike: mesh.Lathe({}, kRight, {{0.06f, -0.005f}, {0, 0.11f}}, 8); break;
        case RimDesign::Cap::Nuts:
            mesh.Paint(kDark).Lathe({}, kRight, {{0.062f, -0.005f}, {0.052f, 0.035f}, {0, 0.035f}}, 8);
            break;
    }
    mesh.Paint(kDark).Around(kRight, 8, [&] {
        mesh.Lathe({0, 0.094f, 0}, kRight, {{0.017f, -0.005f}, {0, 0.025f}}, 4);
    });
}

}  // namespace

std::shared_ptr<Mesh> BuildRim(const RimDesign& design, bool left) {
    MeshBuilder mesh;
    mesh.Scaled({left ? -1 : 1, 1, 1}, [&] {
        mesh.Paint(design.darkLip ? kDark : kWhite);
        mesh.Lathe({}, kRight, {{kRimRadius, -0.025f}, {kRimRadius - 0.012f, 0}, {kBarrel, -0.015f}}, kSides);
        mesh.Paint(kWhite.Shaded(0.5f)).Lathe({}, kRight, {{kBarrel, -0.015f}, {kBarrel, -kRimDepth}}, kSides);

        // Smoothing is reset afterwards, or the dish, ring and cap would be built with the spokes'
        // value.
        mesh.Paint(kWhite).Smoothing(20).Around(kRight, design.count, [&] { AddSpokeGroup(mesh, design); });
        mesh.Smoothing(MeshBuilder::kDefaultSmoothing);
        // The dish reaches out to 0.225 and so covers the spokes' inner ends at 0.2.
        if (design.pattern == Pattern::Disc)
            mesh.Lathe({}, kRight, {{0.225f, -0.05f}, {0.21f, -0.025f}, {0.12f, -0.015f}}, kSides);
        if (design.ring) mesh.Lathe({}, kRight, {{0.265f, -0.045f}, {0.25f, -0.018f}, {0.23f, -0.04f}}, kSides);
        AddCap(mesh, design.cap);
    });
    return mesh.Build();
}

std::shared_ptr<Mesh> PlainRimMesh(bool left) {
    return Resources::Cached(left ? "Meshes/Left rim" : "Meshes/Right rim", [left] { return BuildRim({}, left); });
}

}  // namespace Vrell::Content
