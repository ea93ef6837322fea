/*
 * Builds the scene objects that driving needs besides the vehicle, and connects them through
 * events, shared resources and components that attach themselves to the player's vehicle or the
 * main camera. BuildDrivingRig makes one root for cameras, input and services, and wires the
 * ignition and hit events to it. The Add functions it does not call are extras, placed below a
 * parent of the caller's choice. No function here is handed a vehicle; the handlers that need one
 * look up the active one when they run.
 */
#include "content/trucks/DrivingRig.h"

#include "content/trucks/VehicleEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/controls/PlayerDriver.h"
#include "game/cameras/AutoAttach.h"
#include "game/cameras/CameraOcclude.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/events/GameEventSystem.h"
#include "game/utility/TriggerEvents.h"
#include "game/vehicles/DirectionGuidingLineRenderer.h"
#include "game/vehicles/DrivingAids.h"
#include "game/vehicles/NosController.h"
#include "game/vehicles/StopPlayer.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/world/PlayerResetManager.h"
#include "game/world/WaterHazardDetector.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using Vrell::UI::GameEventSystem;

namespace Vrell::Content {
namespace {

/// Above a camera that has been popped, and below the stack.
constexpr int kPlayerCameraPriority = 10;

void TurnIgnitionKey() {
    CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) return;
    if (vehicle->IsEngineRunning()) {
        vehicle->KillEngine();
    } else {
        vehicle->StartEngine();
    }
}

void ShakeWithHit(const Collision& hit) {
    // An impact speed of 6 is halfway to 12 and gives a strength of 0.825.
    CameraBrain::Shake(Lerp(0.25f, 1.4f, hit.ImpactSpeed() / 12), 0.4f);
}

Camera& AddMainCamera(SceneObject& root) {
    SceneObject& object = root.AddChild("Main Camera");
    object.tag = Camera::kMainTag;
    object.AddComponent<AudioListener>();
    root.AddChild("Camera stack").AddComponent<GlobalCameraStack>().cameraBrain = object.AddComponent<CameraBrain>();
    auto& camera = object.AddComponent<Camera>();
    camera.layers = Layers::kMainView;
    return camera;
}

// The turn of 190 degrees makes the camera look backwards along the vehicle's side. It draws into
// the picture from MirrorPicture and not to the screen; the short view, the lack of shadows and
// the redraw interval keep this second view cheap.
void AddMirror(SceneObject& root) {
    SceneObject& mirror = root.AddChild("Mirror");
    auto& attach = mirror.AddComponent<AutoAttachToPlayerVehicle>();
    attach.localPositionOffset = {-1.55f, 2.7f, 2.4f};
    attach.localRotationOffset = {10, 190, 0};
    auto& camera = mirror.AddComponent<Camera>();
    camera.targetTexture = MirrorPicture();
    camera.layers = Layers::kMainView;
    camera.fieldOfView = 50;
    camera.farClip = 250;
    camera.shadows = false;
    camera.redrawInterval = 2;
    root.AddComponent<RearViewCameraController>().allRearCams = {mirror};
}

}  // namespace

DrivingRig BuildDrivingRig() {
    SceneObject& root = SceneObject::Create("Driving rig");
    Camera& camera = AddMainCamera(root);
    auto& playerCamera = root.AddChild("Player camera", {0, 6, -12}).AddComponent<PlayerCamera>();
    playerCamera.priority = kPlayerCameraPriority;
    AddMirror(root);

    root.AddComponent<PlayerDriver>();
    root.AddComponent<StopPlayer>();
    root.AddChild("Reset").AddComponent<PlayerResetManager>();
    // Each level starts with an undamaged truck.
    root.AddChild("Damage").AddComponent<VehicleDamageController>().IsPersistent = false;

    // These events belong to GameEventSystem and not to this scene, so the handlers are tied to
    // the root and end with it.
    GameEventSystem::OnEngineToggled.Wire(&root, TurnIgnitionKey);
    GameEventSystem::OnVehicleHit.Wire(&root, ShakeWithHit);
    // Nothing here uses the result. The call puts the material in the cache under the name by
    // which OccludeWhenPointed knows it.
    Resources::Cached(OccludeWhenPointed::kTransparentMaterial, [] {
        return Material::Make({.color = kWhite.WithAlpha(0.25f), .blending = Blending::Transparent});
    });
    return {root, camera, playerCamera};
}

void AddBoost(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Boost");
    auto& boost = object.AddComponent<NosController>();
    boost.forceAddon = 32'000;
    boost.fillIncreaseFactor = 0.002f;
    boost.toSpawnWithTyres = Effects::BoostFlame(object);

    // The speed lines belong to the view and not to the truck, so they hang on a child that
    // follows the main camera.
    SceneObject& onCamera = object.AddChild("Boost view");
    onCamera.AddComponent<AutoAttachToMainCamera>();
    boost.speedLines = Effects::SpeedLines(onCamera);
}

void AddGuideRibbon(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Guide ribbon");
    object.layer = Layers::kHiddenFromMinimap;
    object.AddComponent<AutoAttachToPlayerVehicle>();
    auto& ribbon = object.AddComponent<DirectionGuidingLineRenderer>();
    ribbon.lineLength = 17;
    ribbon.segments = 16;
    ribbon.baseWidth = 2.4f;
    ribbon.maxSideOffset = 10;
    ribbon.Rotation = Euler(0, 180, 0);
    ribbon.material = GuideRibbonFinish();
    MeshRenderer::Add(object, nullptr, ribbon.material);
}

std::shared_ptr<Material> GuideRibbonFinish() {
    return Resources::Cached("Guidance/Ribbon", [] {
        const auto rails = Texture::Painted(64, 32, [](Vec2 uv) {
            // The value is 0 along the middle and 1 at both sides, so two rails stand out: alpha
            // is 0.14 at uv.x = 0.5 and 0.85 at 0.95. Towards the end it fades, and at uv.y = 0.8
            // half is left.
            const float edge = glm::smoothstep(0.8f, 0.88f, std::abs(uv.x * 2 - 1));
            return kWhite.WithAlpha(Lerp(0.14f, 0.85f, edge) * (1 - glm::smoothstep(0.6f, 1.0f, uv.y)));
        });
        rails->wrap = Texture::Wrap::Clamp;
        return Material::Make(
            {.color = Color::Hex(0x4FD2FF), .texture = rails, .unlit = true, .blending = Blending::Transparent});
    });
}

SceneObject& AddWaterHazard(SceneObject& parent, const Vec3& centre, const Vec3& size) {
    SceneObject& water = parent.AddChild("Water hazard", centre);
    water.AddComponent<BoxCollider>().size = size;
    water.AddComponent<WaterHazardDetector>().triggerCooldown = 2;

    auto& surface = water.AddComponent<OnPlayerTriggerEvent>();
    surface.ShouldInvoke = true;
    // The closure keeps the last splash, and so has to be mutable: while that one exists, entering
    // again makes no other. The size is copied because the parameter ends with this function.
    surface.onEnterTrigger.Wire(&water, [&water, size, splash = Ref<SceneObject>()]() mutable {
        const CarController* vehicle = PlayerVehicles::Active();
        if (splash || !vehicle) return;
        // The top of the box: a centre at y = -1 and a height of 2 put the splash at 0.
        const float level = water.GetTransform().Position().y + size.y / 2;
        splash = Effects::Splash().Instantiate(Flat(vehicle->GetTransform().Position()) + kUp * level, {});
    });
    return water;
}

std::shared_ptr<RenderTexture> MirrorPicture() {
    return Resources::Cached("Textures/Mirror", [] { return std::make_shared<RenderTexture>(256, 256); });
}

}  // namespace Vrell::Content
