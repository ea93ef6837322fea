/*
 * Places the obstacles and road markings of a driving course, each as a child of the given parent.
 * Most obstacles are fixed, while cones and barrels get a rigid body so that they can be knocked
 * about. Gates and arches are solid at their posts alone, which leaves the way through open.
 * Markings are thin painted meshes without a collider, built on the spot from their arguments.
 */
#include "content/props/CourseProps.h"

#include <fmt/format.h>

#include "content/props/Finishes.h"
#include "content/props/Scenery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

using namespace Engine;

namespace Vrell::Content::Props {
namespace {

constexpr Color kRed = Color::Hex(0xE2483D);
constexpr Color kOrange = Color::Hex(0xFF6F1E);
constexpr Color kRubber = Color::Hex(0x26282C);
constexpr Color kConcrete = Color::Hex(0xC6C3BA);
// Just high enough for paint not to flicker against the road beneath it.
constexpr float kPaintHeight = 0.015f;

/// Turns a profile, giving its stretches the two colours in turn.
void Banded(MeshBuilder& mesh, const Outline& profile, const Color& first, const Color& second) {
    // Each stretch between two points is turned separately, so colours change sharply at the
    // points. Five points make four stretches: first, second, first, second.
    for (std::size_t i = 1; i < profile.size(); ++i) {
        mesh.Paint(i % 2 == 1 ? first : second).Lathe({}, kUp, {profile[i - 1], profile[i]}, 10);
    }
}

/// An outline and its mirror image, as a wall of that length along Z.
void Wall(MeshBuilder& mesh, Outline half, float length) {
    // Walks back from the last point to the first, so the outline goes up one side and down the
    // other. The size is read once, before the list grows. Points must not lie on the middle line,
    // or they would be doubled.
    for (std::size_t i = half.size(); i-- > 0;) half.emplace_back(-half[i].x, half[i].y);
    mesh.Smoothing(0).Extrude(half, Axis::Z, -length / 2, length / 2);
}

SceneObject& Loose(SceneObject& parent, const Model& model, const Spot& spot, float mass) {
    SceneObject& object = Place(parent, model, spot);
    // These objects move, so their meshes must not be treated as fixed scenery.
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) renderer->isStatic = false;
    object.AddComponent<RigidBody>([&](RigidBody& body) {
        body.mass = mass;
        // Below the middle, which makes them harder to tip over: 0.285 above the ground for a cone
        // 0.95 high.
        body.centerOfMass = kUp * model.size.y * 0.3f;
        body.drag = 0.3f;
        body.angularDrag = 0.6f;
    });
    return object;
}

SceneObject& Portal(SceneObject& parent, const Model& model, const Spot& spot, float postOffset) {
    SceneObject& object = parent.AddChild(model.name, spot.position, spot.Rotation());
    // The model's size is that of one post, not of the whole opening, and is used once on each
    // side.
    for (const float side : {-1.0f, 1.0f}) AddSolid(object, kRight * side * postOffset, model.size);
    Show(object, model);
    return object;
}

void Stroke(MeshBuilder& mesh, const Points& line, float width) {
    Points left;
    Points right;
    // Every point becomes a spot with a heading, so the edges keep half the width to each side
    // through bends as well.
    for (const Spot& spot : SpotsOf(line)) {
        left.push_back(spot.ToWorld({-width / 2, kPaintHeight, 0}));
        right.push_back(spot.ToWorld({width / 2, kPaintHeight, 0}));
    }
    mesh.Sheet({right, left});
}

SceneObject& Marking(SceneObject& parent, const std::string& name, const Spot& spot, const Color& color,
                     const Model::Shape& shape) {
    SceneObject& object = parent.AddChild(name, spot.position, spot.Rotation());
    // The callers' shapes capture by reference, so the mesh has to be built before this call
    // returns.
    ShowOnce(object, [&](MeshBuilder& mesh) { shape(mesh.Use(Finishes::RoadPaint(), color)); });
    return object;
}

}  // namespace

SceneObject& Cone(SceneObject& parent, const Spot& spot) {
    const auto shape = [](MeshBuilder& mesh) {
        mesh.Paint(kRubber).Box({0, 0.03f, 0}, {0.56f, 0.06f, 0.56f});
        // Orange, white, orange up the side, then a white cap. The solid size follows the cone's
        // foot, 2 × 0.23, not the wider rubber base.
        Banded(mesh, {{0.23f, 0.06f}, {0.155f, 0.42f}, {0.11f, 0.64f}, {0.045f, 0.95f}, {0, 0.95f}}, kOrange, kWhite);
    };
    return Loose(parent, {.name = "Cone", .size = {0.46f, 0.95f, 0.46f}, .detail = shape}, spot, 6);
}

SceneObject& Barrel(SceneObject& parent, const Spot& spot) {
    const auto shape = [](MeshBuilder& mesh) {
        // The colours alternate by stretch, and the blue bottom and thin white rim up to 0.06
        // count too. Without the point at 0.06 the body would come out white, blue, white.
        Banded(mesh, {{0, 0}, {0.36f, 0}, {0.36f, 0.06f}, {0.36f, 0.42f}, {0.36f, 0.7f}, {0.36f, 1.1f}, {0, 1.1f}},
               Color::Hex(0x2F6DB0), kLineWhite);
    };
    return Loose(parent, {.name = "Barrel", .size = {0.66f, 1.1f, 0.66f}, .detail = shape}, spot, 30);
}

SceneObject& Barrier(SceneObject& parent, const Spot& spot, int variant) {
    const bool isRed = variant % 2 == 0;
    const auto shape = [=](MeshBuilder& mesh) {
        // The visible wall is 0.08 shorter than the barrier's size, so a row of them shows seams
        // although the sizes meet.
        Wall(mesh.Paint(isRed ? kRed : kLineWhite),
             {{0.3f, 0}, {0.3f, 0.22f}, {0.14f, 0.45f}, {0.13f, 0.92f}, {0.07f, 1}}, kBarrierLength - 0.08f);
        mesh.Paint(isRed ? kLineWhite : kRed).Box({0, 0.72f, 0}, {0.3f, 0.16f, 1.4f});
    };
    return Place(parent,
                 {.name = isRed ? "Red Barrier" : "White Barrier", .size = {0.6f, 1, kBarrierLength}, .shape = shape},
                 spot);
}

SceneObject& ConcreteBlock(SceneObject& parent, const Spot& spot) {
    const auto shape = [](MeshBuilder& mesh) {
        Wall(mesh.Paint(kConcrete), {{0.4f, 0}, {0.4f, 0.2f}, {0.22f, 0.45f}, {0.22f, 0.92f}, {0.14f, 1}},
             kConcreteBlockLength - 0.06f);
        mesh.Paint(kRubber).Box({0, 0.7f, 0}, {0.46f, 0.3f, 2.6f});
        // The yellow fields stand out 0.01 beyond the rubber strip, and the strip 0.01 beyond the
        // concrete, so that each stays visible.
        mesh.Paint(kLineYellow).Row({0, 0.7f, -1.05f}, {0, 0.7f, 1.05f}, 4, [&] {
            mesh.Box({}, {0.48f, 0.31f, 0.36f});
        });
    };
    return Place(parent, {.name = "Concrete Block", .size = {0.8f, 1, kConcreteBlockLength}, .shape = shape}, spot);
}

SceneObject& Bollard(SceneObject& parent, const Spot& spot) {
    const auto shape = [](MeshBuilder& mesh) {
        Banded(mesh,
               {{0.15f, 0}, {0.15f, 0.55f}, {0.15f, 0.72f}, {0.15f, 0.9f}, {0.15f, 1.07f}, {0.13f, 1.22f}, {0, 1.28f}},
               kLineYellow, kRubber);
    };
    return Place(parent, {.name = "Bollard", .size = {0.3f, 1.25f, 0.3f}, .detail = shape}, spot);
}

SceneObject& TyreStack(SceneObject& parent, const Spot& spot) {
    const auto shape = [](MeshBuilder& mesh) {
        float height = 0;
        for (const Color& color : {kRubber, kLineWhite, kRubber, kRed}) {
            // Four tyres of 0.3 add up to the 1.2 given as the size. The profile stops at a radius
            // of 0.25, leaving the middle open.
            mesh.Paint(color).Lathe(kUp * height, kUp, {{0.42f, 0}, {0.52f, 0.15f}, {0.42f, 0.3f}, {0.25f, 0.28f}}, 10);
            height += 0.3f;
        }
        // Closes the hole in the top tyre with a shallow funnel.
        mesh.Paint(kRubber).Lathe(kUp * height, kUp, {{0.25f, -0.02f}, {0, -0.25f}}, 10);
    };
    return Place(parent,
                 {.name = "Tyre Stack", .size = {0.95f, 1.2f, 0.95f}, .solid = Model::Solid::Round, .detail = shape},
                 spot);
}

SceneObject& Fence(SceneObject& parent, const Spot& spot) {
    return Place(parent, Scenery::Railing(kFenceLength), spot);
}

SceneObject& ParkedCar(SceneObject& parent, const Spot& spot, int variant) {
    return Place(parent, Scenery::Car(variant), spot);
}

SceneObject& Container(SceneObject& parent, const Spot& spot, int variant) {
    return Place(parent, Scenery::Container(variant, kContainerSize.z), spot);
}

SceneObject& ShortContainer(SceneObject& parent, const Spot& spot, int variant) {
    return Place(parent, Scenery::Container(variant, kShortContainerSize.z), spot);
}

SceneObject& Gate(SceneObject& parent, const Spot& spot, float width) {
    // Half the opening plus half a post, so that `width` stays free between the solids: at 6 the
    // posts are centred at 3.25 and begin at 3.
    const float offset = width / 2 + 0.25f;
    const auto shape = [=](MeshBuilder& mesh) {
        mesh.Mirrored([&] {
            mesh.At(kRight * offset, [&] {
                mesh.Paint(kConcrete).Box({0, 0.2f, 0}, {0.5f, 0.4f, 0.5f}, 0.05f);
                Outline pole;
                // Six points make five bands of 0.6, from 0.4 to 3.4, with red at both ends.
                for (int band = 0; band <= 5; ++band) pole.emplace_back(0.13f, 0.4f + 0.6f * static_cast<float>(band));
                Banded(mesh, pole, kRed, kLineWhite);
                mesh.Paint(kLineYellow).Sphere({0, 3.55f, 0}, 0.23f, 8);
            });
        });
    };
    // The width is part of the name because the shape depends on it.
    return Portal(parent, {.name = fmt::format("Gate {}", width), .size = {0.5f, 3.6f, 0.5f}, .shape = shape}, spot,
                  offset);
}

SceneObject& Arch(SceneObject& parent, const Spot& spot, float width) {
    constexpr float kHeadroom = 8;  // Enough for the chase camera too.
    const float offset = width / 2 + 0.4f;
    const auto shape = [=](MeshBuilder& mesh) {
        mesh.Paint(kRed).Mirrored([&] { mesh.Box({offset, 4.6f, 0}, {0.8f, 10.4f, 0.8f}, 0.12f); });
        // Squares are stretched to fill the width exactly: 10 gives 13 squares of about 0.77
        // instead of 0.75. An opening narrower than 0.75 would get none.
        const int squares = static_cast<int>(width / 0.75f);
        const float side = width / static_cast<float>(squares);
        for (int i = 0; i < squares * 2; ++i) {
            const Vec3 corner = Vec3(i / 2, i % 2, 0) * side + Vec3(-width / 2, kHeadroom, -0.15f);
            // The column is i / 2, and i is odd just in the upper row, so the sum alternates both
            // ways: squares 0 and 3 are dark, 1 and 2 are white.
            mesh.Paint((i / 2 + i) % 2 == 0 ? kRubber : kLineWhite).Block(corner, corner + Vec3(side, side, 0.3f));
        }
    };
    return Portal(parent, {.name = fmt::format("Arch {}", width), .size = {0.8f, 9.8f, 0.8f}, .shape = shape}, spot,
                  offset);
}

SceneObject& BayMarking(SceneObject& parent, const Spot& spot, const Vec2& size, const Color& color) {
    constexpr float kWidth = 0.22f;
    return Marking(parent, "Bay Marking", spot, color, [&](MeshBuilder& mesh) {
        mesh.Mirrored([&] { mesh.Quad({size.x / 2, kPaintHeight, 0}, {kWidth, size.y}, kUp); });
        // Closes the +Z end only; the other stays open for driving in. The bar begins where the
        // side lines end and is one line width wider than the bay, which fills both corners.
        mesh.Quad({0, kPaintHeight, (size.y + kWidth) / 2}, {size.x + kWidth, kWidth}, kUp);
    });
}

SceneObject& Arrow(SceneObject& parent, const Spot& spot, const Color& color) {
    // The tip points along +Z, so a spot turned by 180 shows the way back.
    const Outline arrow{{0, 2}, {0.9f, 0.3f}, {0.25f, 0.3f}, {0.25f, -2}, {-0.25f, -2}, {-0.25f, 0.3f}, {-0.9f, 0.3f}};
    return Marking(parent, "Arrow", spot, color,
                   [&](MeshBuilder& mesh) { mesh.Polygon(Section(arrow, Axis::Y, kPaintHeight), kUp); });
}

SceneObject& PaintedLine(SceneObject& parent, const Points& line, const Color& color) {
    // The spot is left at the parent's origin, so the points count from the parent.
    return Marking(parent, "Painted Line", {}, color, [&](MeshBuilder& mesh) { Stroke(mesh, line, 0.2f); });
}

}  // namespace Vrell::Content::Props
