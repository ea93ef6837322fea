/*
 * Sees a load through one move, from Begin to setDown. Begin fits the load's grip to the machine
 * and adds its pickable component; from then on OnFrame watches whether the load sits under the
 * claw in the hierarchy, and runs PickUp or SetDown when that changes. The highlight marks the
 * load first and its berth afterwards.
 */
#include "content/machines/Lifter.h"

#include "content/machines/Steelwork.h"
#include "content/props/Materials.h"
#include "content/theme/Theme.h"
#include "engine/motion/Tween.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr Color kLoadColor = Color::Hex(0x4FD2FF);

void AddTouchPoint(SceneObject& object, const char* tag) {
    object.tag = tag;
    object.AddComponent<SphereCollider>([](SphereCollider& point) {
        point.isTrigger = true;
        point.radius = 0.1f;
    });
}

/// A glow round the room that a load takes, and an arrow that bobs over it.
SceneObject& AddHighlight(SceneObject& place, const Vec3& size, const Color& color) {
    SceneObject& glow = Steelwork::AddPart(place, "Highlight", {}, [&](MeshBuilder& mesh) {
        Outline rim = RoundedRectangle(Vec2(size.x, size.z) + 0.3f, 0.15f, 1);
        // Repeating the first point closes the wall, which would otherwise have a gap at one
        // corner.
        rim.push_back(rim.front());
        mesh.Use(Material::Make({.unlit = true, .blending = Blending::Transparent, .doubleSided = true}),
                 color.WithAlpha(0.4f));
        mesh.Quad(kUp * 0.04f, {size.x, size.z}, kUp);
        mesh.Gradient(color.WithAlpha(0.7f), 0, color.WithAlpha(0.05f), size.y);
        mesh.Sheet({Section(rim, Axis::Y, 0), Section(rim, Axis::Y, size.y)});
    });
    const float scale = size.y / 2;
    // A child of the glow, so destroying the highlight takes the arrow with it.
    SceneObject& arrow = Steelwork::AddPart(glow, "Arrow", kUp * (size.y + 0.4f), [&](MeshBuilder& mesh) {
        mesh.Use(Materials::Lamp()).Gradient(color.Shaded(0.65f), 0, color, scale);
        mesh.Cone({}, kUp * scale * 0.8f, 0, scale * 0.55f).Cylinder(kUp * scale * 0.8f, kUp * scale * 1.4f, scale / 5);
    });
    if (auto* look = arrow.GetComponent<MeshRenderer>()) look->castShadows = false;
    Tween::MoveLocal(arrow.GetTransform(), kUp * (size.y + 0.9f), 0.7f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, Loop::Yoyo);
    return glow;
}

}  // namespace

void Lifter::AddClaw(SceneObject& parent, const Vec3& position) {
    claw = parent.AddChild(kClaw, position);
    AddTouchPoint(*claw, kClaw);
    latch = Steelwork::AddSpeaker(parent, Sound::Latch);
}

// Call it only between moves, as it replaces the load and berth. The grip is fitted before
// MakePickable, which needs its centre, and enabled last, when there is a component to answer the
// claw.
void Lifter::Begin(Cargo& cargo, Transform& destination) {
    load = cargo;
    berth = destination;
    claw->tag = kClaw;  // The last load took it off.
    std::tie(cargo.grip->center, cargo.grip->size) = GripOf(cargo);
    pickable = MakePickable(cargo, -cargo.grip->center);
    cargo.grip->SetEnabled(true);
    highlight = AddHighlight(cargo.Owner(), cargo.size, kLoadColor);
}

Transform* Lifter::Goal() const {
    if (!load) return nullptr;
    return isCarrying ? berth.Get() : &load->GetTransform();
}

// The grip's centre serves for load and berth alike, since the load will stand on the berth's
// origin. Without a load there is no goal to dereference, so check Goal first.
Vec3 Lifter::GoalPoint() const {
    return Goal()->PointToWorld(load->grip->center);
}

void Lifter::OnFrame() {
    // Nothing to do while the hierarchy agrees with the flag, so each change is handled once.
    if (!load || load->GetTransform().IsWithin(claw->GetTransform()) == isCarrying) return;
    isCarrying = !isCarrying;
    load->solid->SetEnabled(!isCarrying);
    highlight->Destroy();
    latch->Play();
    if (isCarrying) return PickUp();
    SetDown();
}

void Lifter::PickUp() {
    // For a hoist with a container 2.59 high, the landing is 2.59 above the berth, where the claw
    // will be when the load stands.
    seat = berth->Owner().AddChild("Seat", load->grip->center);
    AddTouchPoint(seat->AddChild(kLanding), kLanding);
    highlight = AddHighlight(berth->Owner(), load->size, Theme::kGood);
    pickedUp.Raise();
}

void Lifter::SetDown() {
    load->GetTransform().SetParent(berth);
    load->grip->SetEnabled(false);
    // Cleared before the signal, so that Goal is null for listeners and one that calls Begin keeps
    // its new load.
    load = nullptr;
    pickable->RemoveComponent();
    seat->Destroy();
    setDown.Raise();
}

}  // namespace Vrell::Content
