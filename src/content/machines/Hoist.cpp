/*
 * Hangs a claw on a rope below a crane's trolley and fits the rope's length to what lies beneath.
 * Rig builds the rope, jaws and marker once. Each frame OnFrame lets Lifter update the carrying
 * state, works out the longest rope that keeps clear, passes it to LimitRope, then places the claw
 * and marker. The rope's length is kept as the Y scale of its transform, which is read and written
 * here.
 */
#include "content/machines/Hoist.h"

#include "content/machines/Steelwork.h"
#include "content/theme/Theme.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kDodgeSpeed = 14;  // Metres a second at which the rope is taken in over an obstacle.
constexpr float kSwivelRate = 2.5f;
constexpr float kOpenJaws = 30;
constexpr float kJawSpeed = 110;

}  // namespace

void Hoist::Rig(SceneObject& trolley, const Tackle& tackle) {
    using Steelwork::AddPart;
    footprint = tackle.footprint;
    clawHeight = tackle.height;
    jawDepth = tackle.jawDepth;

    const Vec3 fall{tackle.ropeSpread.x / 2, 0, tackle.ropeSpread.y / 2};
    rope = AddPart(trolley, "Rope", {}, [&](MeshBuilder& mesh) {
               mesh.Paint(Steelwork::kDark).Mirrored([&] {
                   mesh.Row(fall * Vec3(1, 1, -1), fall, 2, [&] { mesh.Cylinder({}, -kUp, 0.035f, 5); });
               });
           }).GetTransform();
    // The rope's mesh is 1 m long, so its Y scale is its length in metres. The claw below is
    // placed for the same 4 m.
    rope->SetLocalScale({1, 4, 1});

    AddClaw(trolley, -kUp * (4 + clawHeight));
    AddPart(*claw, "Frame", {}, tackle.frame);
    for (const int side : {0, 1}) {
        // The second mount is turned half round, so one and the same angle opens both jaws
        // outwards.
        SceneObject& mount = claw->AddChild("Jaw mount", {}, Euler(0, side == 0 ? 0 : 180, 0));
        jaws.at(side) = AddPart(mount, "Jaw", tackle.hinge, tackle.jaw).GetTransform();
    }

    markerPaint = Material::Make({.unlit = true, .blending = Blending::Transparent, .doubleSided = true});
    marker = AddPart(Owner(), "Marker", {}, [&](MeshBuilder& mesh) {
                 // The ring's outer edge is drawn at kTolerance, so it shows how far off the claw
                 // may be.
                 mesh.Use(markerPaint).Lathe({}, kUp, {{kTolerance, 0}, {kTolerance - 0.2f, 0}}, 28);
                 mesh.Around(kUp, 4, [&] { mesh.Quad({0, 0, 0.7f}, {0.14f, 0.8f}, kUp); });
                 mesh.Paint(kBlack.WithAlpha(0.25f)).Lathe({}, kUp, {{kTolerance - 0.2f, -0.02f}, {0, -0.02f}}, 28);
             }).GetTransform();
    plumbLine = AddPart(marker->Owner(), "Plumb line", {}, [&](MeshBuilder& mesh) {
                    mesh.Use(markerPaint, kWhite.WithAlpha(0.4f)).Cylinder({}, kUp, 0.05f, 5);
                }).GetTransform();
    marker->Owner().SetActive(false);
}

// The square is 2.6 wide and encloses the circle that IsLinedUp tests, so a claw that is lined up
// need only come down to touch it.
std::pair<Vec3, Vec3> Hoist::GripOf(const Cargo& cargo) const {
    return {kUp * cargo.size.y, {2 * kTolerance, 0.3f, 2 * kTolerance}};
}

bool Hoist::IsLinedUp() const {
    return Goal() && glm::length(Flat(GoalPoint() - rope->Position())) < kTolerance;
}

// Lifter goes first, since Goal and IsCarrying decide everything after it.
void Hoist::OnFrame() {
    Lifter::OnFrame();
    marker->Owner().SetActive(Goal() != nullptr);
    float length = rope->LocalScale().y;
    if (Goal()) {
        // Over the goal nothing may be in the way, not even a neighbour that the load overlaps a little.
        const float hanging = IsCarrying() ? load->size.y : IsLinedUp() ? 0 : jawDepth;
        // When lined up with a load, taking its height off the goal point gives the berth's own
        // height; without one, this is the load's top.
        const float surface = IsLinedUp() ? GoalPoint().y - hanging : SurfaceBelow();
        // With the rope's top at 12, a claw 1 high and a load of 2.59 over a berth at 0, the rope
        // may be 8.41 long.
        const float longest = std::max(rope->Position().y - clawHeight - hanging - surface, kShortestRope);
        // The limit is never below the present length, so over an obstacle the rope is drawn in at
        // kDodgeSpeed, not all at once.
        LimitRope(std::max(longest, length));
        if (length > longest) length = MoveTowards(length, longest, kDodgeSpeed * Time::Delta());
        ShowMarker(surface);
    }
    MoveClaw(length);
}

// Casts nine rays, on a grid turned with the claw, from the rope's top down to the root's height,
// which is also the least it returns. A carried load's solid is off, so it is not taken for an
// obstacle.
float Hoist::SurfaceBelow() const {
    const Vec2 half = (IsCarrying() ? Vec2(load->size.x, load->size.z) : footprint) / 2.0f - 0.05f;
    const float ground = GetTransform().Position().y;
    float highest = ground;
    for (const float x : {-half.x, 0.0f, half.x}) {
        for (const float z : {-half.y, 0.0f, half.y}) {
            const Vec3 from = rope->Position() + claw->GetTransform().DirectionToWorld({x, 0, z});
            if (const auto hit = Physics::Raycast(from, -kUp, from.y - ground))
                highest = std::max(highest, hit->point.y);
        }
    }
    return highest;
}

void Hoist::MoveClaw(float ropeLength) {
    Transform& pose = claw->GetTransform();
    rope->SetLocalScale({1, ropeLength, 1});
    pose.SetLocalPosition(-kUp * (ropeLength + clawHeight));
    if (Goal()) {
        const Quat wanted = AngleAxis(Engine::YawOf(Goal()->Forward()), kUp);
        pose.SetRotation(Slerp(pose.Rotation(), wanted, Damping(kSwivelRate, Time::Delta())));
    }
    jawAngle = MoveTowards(jawAngle, IsCarrying() ? 0 : kOpenJaws, kJawSpeed * Time::Delta());
    for (Transform* jaw : jaws) jaw->SetLocalEulerAngles({0, 0, jawAngle});
}

void Hoist::ShowMarker(float surface) const {
    const Vec3 above = claw->GetTransform().Position();
    marker->SetPosition({above.x, surface + 0.1f, above.z});
    // The minimum keeps the scale positive when the claw is at or under the surface.
    plumbLine->SetLocalScale({1, std::max(above.y - surface, 0.01f), 1});
    markerPaint->color = IsLinedUp() ? Theme::kGood : kWhite;
}

}  // namespace Vrell::Content
