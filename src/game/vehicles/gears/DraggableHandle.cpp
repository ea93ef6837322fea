/*
 * Lets the player shift by dragging a knob over gear zones. A drag moves the knob, the knob's
 * circle entering a zone sets `currentGear`, and that gear goes to the label, the vehicle and the
 * change event. On release the knob goes to the nearest slot. While it is not held, the late frame
 * either eases it back to its start or puts it on the slot of the vehicle's own gear.
 */
#include "game/vehicles/gears/DraggableHandle.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"

using namespace Engine;

namespace Vrell {
namespace {

// Set by `GearNode` on its first frame and tested in `OnZoneEntered`, so a zone does not count
// before then.
constexpr const char* kZoneTag = "GearNode";

}  // namespace

void GearNode::OnFirstFrame() {
    auto& circle = Require<CircleCollider2D>();
    circle.radius = nodeRadius;
    circle.isTrigger = true;
    Owner().tag = kZoneTag;
}

void DraggableHandle::SetPosition(const Vec2& position) {
    handleRect->SetAnchoredPosition(position);
    // Otherwise the late frame would ease the knob from the new position back to the old target.
    if (!isDragging) targetPosition = position;
}

RectTransform* DraggableHandle::FindNearestRectTransform(const RectTransform& targetTransform, const Slots& slots) {
    const Vec2 target(targetTransform.GetTransform().Position());
    const auto nearest = std::ranges::min_element(slots, {}, [&](const Ref<RectTransform>& slot) {
        return glm::distance(Vec2(slot->GetTransform().Position()), target);
    });
    return nearest == slots.end() ? nullptr : nearest->Get();
}

void DraggableHandle::OnDragBegin(const PointerEvent& /*event*/) {
    isDragging = true;
    OnDragStarted.Raise();
}

void DraggableHandle::OnDrag(const PointerEvent& event) {
    const RectTransform* space = boundaryRect ? boundaryRect.Get() : handleRect->Parent();
    auto point = space ? space->ScreenToLocal(event.position) : std::nullopt;
    // Without a parent or a convertible point, the knob stays where it is and no update is raised.
    if (!point) return;
    // Half the size to each side of the middle: a 200 by 100 gate allows x from -100 to 100 and y
    // from -50 to 50.
    if (constrainToBoundary && boundaryRect) point = glm::clamp(*point, -space->Size() / 2.0f, space->Size() / 2.0f);
    handleRect->SetAnchoredPosition(*point);
    OnDragUpdated.Raise(*point);
}

void DraggableHandle::OnDragEnd(const PointerEvent& /*event*/) {
    isDragging = false;
    if (returnToStartPosition) targetPosition = startPosition;
    // Raised before the jump to a slot, so listeners still find the knob where it was let go.
    OnDragEnded.Raise();
    // World positions are compared and copied, since slots need not share the knob's parent. With
    // `returnToStartPosition`, the easing to the start then begins from this slot.
    if (const RectTransform* slot = FindNearestRectTransform(*handleRect, rectTransforms))
        GetTransform().SetPosition(slot->GetTransform().Position());
}

void DraggableHandle::OnCreate() {
    // Must come first, because `GetPosition` reads through `handleRect`.
    if (!handleRect) handleRect = Require<RectTransform>();
    targetPosition = startPosition = GetPosition();
    Require<CircleCollider2D>().enteredTrigger.Subscribe(this, &DraggableHandle::OnZoneEntered);
}

void DraggableHandle::OnFirstFrame() {
    if (!PlayerVehicles::Active()) Log::Error("Active player vehicle is null.");
}

void DraggableHandle::OnLateFrame() {
    // Repeated each frame, so a vehicle that becomes active later gets the same number of gears.
    if (CarController* vehicle = PlayerVehicles::Active()) vehicle->gearCount = kForwardGears;
    if (isDragging) return;
    if (!returnToStartPosition) return FollowVehicle();
    // Covers a share of the remaining way per frame. At 0.02 s and a speed of 10 that is a fifth:
    // 100 units away becomes 80, then 64.
    handleRect->SetAnchoredPosition(Lerp(GetPosition(), targetPosition, Time::Delta() * returnSpeed));
}

/// Keys shift too, and a vehicle is in some gear before the stick appears. The stick must not say otherwise.
void DraggableHandle::FollowVehicle() {
    const CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle || vehicle->Gear() == currentGear) return;
    for (const RectTransform* slot : rectTransforms) {
        const auto* node = slot->GetComponent<GearNode>();
        if (!node || node->GearNumber() != vehicle->Gear()) continue;
        // `currentGear` is not set here. Arriving in the zone does that through `OnZoneEntered`,
        // and until then this placement repeats each frame. A gear without a slot leaves the knob
        // alone.
        return GetTransform().SetPosition(slot->GetTransform().Position());
    }
}

void DraggableHandle::OnZoneEntered(CircleCollider2D* zone) {
    const auto* node = zone->GetComponent<GearNode>();
    if (!node || zone->Owner().tag != kZoneTag) return;
    currentGear = node->GearNumber();
    UpdateGearText();
    OnGearChanged();
}

// Also the place where the vehicle is actually shifted, with or without a label.
void DraggableHandle::UpdateGearText() const {
    if (gearText) gearText->SetText(currentGear < 0 ? "R" : currentGear == 0 ? "N" : std::to_string(currentGear));
    if (CarController* vehicle = PlayerVehicles::Active()) vehicle->ChangeGear(currentGear);
}

void DraggableHandle::OnGearChanged() const {
    if (onChangeGear) onChangeGear->Raise();
    Log::Info("Changed to gear: {}", currentGear == 0 ? "Neutral" : std::to_string(currentGear));
}

}  // namespace Vrell
