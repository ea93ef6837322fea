/*
 * Puts the aids for parking under one parent: an overhead camera that renders to a picture, a
 * sensor volume that attaches to the player's vehicle, a steering ribbon and marks for hits.
 * Events drive them while the level plays. The start of a mission step adapts the camera to the
 * truck and asks for a new detection, and reaching the destination hides the ribbon.
 */
#include "content/missions/ParkingAids.h"

#include "content/missions/Guidance.h"
#include "content/props/Materials.h"
#include "content/props/MeshBuilder.h"
#include "content/screens/hud/Hud.h"
#include "content/theme/Theme.h"
#include "content/trucks/DrivingRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/AutoAttach.h"
#include "game/events/GameEventSystem.h"
#include "game/rules/ParkingCameraManager.h"
#include "game/rules/ParkingCollisionObjectModifier.h"
#include "game/utility/Layers.h"
#include "game/vehicles/DirectionGuidingLineRenderer.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;

namespace Vrell::Content {
namespace {

void AddOverheadCamera(SceneObject& parent) {
    auto& camera = parent.AddChild("Parking camera").AddComponent<Camera>();
    camera.targetTexture = ParkingCameraPicture();
    // Leaves the guide layer out, so the hit markers, which are on it, do not show in the overhead
    // picture.
    camera.layers = Layers::kMainView & ~LayerBit(kGuideLayer);
    camera.fieldOfView = 55;
    camera.farClip = 60;
    camera.shadows = camera.fog = false;
    // Starts switched off; the manager below is given the camera to work with.
    camera.SetEnabled(false);

    auto& manager = parent.AddComponent<ParkingCameraManager>();
    manager.detectCamera = camera;
    // The steps after the truck's spawning find its trailer coupled, if it has one.
    UI::GameEventSystem::OnMissionStepStarted.Wire(&manager, [&manager] {
        const CarController* truck = PlayerVehicles::Active();
        // Steps also start before the truck has spawned, and then there is nothing to look at yet.
        if (!truck) return;
        // With a trailer the camera goes 22 up and 5 back, to take in the longer rig.
        if (truck->CoupledTrailer()) manager.positionOfCamera = {0, 22, -5};
        manager.DelayedDetect();
    });

    // Clear of the ground, and low enough for a cone.
    SceneObject& sensor = parent.AddChild("Proximity sensor");
    auto& volume = sensor.AddComponent<BoxCollider>();
    // A trigger reports what it touches without pushing it.
    volume.isTrigger = true;
    volume.center = kUp * 1.4f;
    // Two high around a centre at 1.4, so it spans heights from 0.4 to 2.4.
    volume.size = {5.4f, 2, 11};
    sensor.AddComponent<AutoAttachToPlayerVehicle>();
    sensor.AddComponent<ParkingCameraDetector>();
}

/// A cross on a red disc.
void BuildHitMarker(SceneObject& marker) {
    marker.layer = kGuideLayer;
    MeshBuilder sign;
    sign.Use(Materials::Lamp(), Theme::kBad).Cylinder(kForward * -0.05f, kForward * 0.05f, 0.6f, 20);
    sign.Paint(kWhite).At({}, Euler(0, 0, 45), [&] {
        // The bars are 0.14 deep and the disc 0.1, so they stand out by 0.02 on both faces and can
        // be seen from either side.
        sign.Box({}, {0.8f, 0.16f, 0.14f}).Box({}, {0.16f, 0.8f, 0.14f});
    });
    sign.AddTo(marker, "Sign").castShadows = false;
}

}  // namespace

void AddParkingAids(SceneObject& parent) {
    AddOverheadCamera(parent);
    AddGuideRibbon(parent);
    // Looks up what `AddGuideRibbon` has just made, so it must come after that call.
    SceneObject& ribbon = parent.GetComponentInChildren<DirectionGuidingLineRenderer>()->Owner();
    UI::GameEventSystem::OnDestinationReached.Wire(&ribbon, [&ribbon] { ribbon.SetActive(false); });
    auto& marks = parent.AddComponent<ParkingCollisionObjectModifier>();
    marks.onHitMaterial = Material::Make({.color = Theme::kBad, .emission = Theme::kBad.Shaded(0.5f)});
    marks.spawnHeightOffset = 4.6f;  // Any lower, and the cab hides it.
    marks.collisionObject = Template::Of<SceneObject>("Hit marker", BuildHitMarker);
}

}  // namespace Vrell::Content
