#include "content/missions/Guidance.h"

#include "content/environments/Environments.h"
#include "content/props/Materials.h"
#include "content/props/MeshBuilder.h"
#include "content/screens/hud/Hud.h"
#include "content/theme/Theme.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/profile/Selection.h"
#include "game/utility/Layers.h"
#include "game/world/guidance/MinimapCheckpointPathRenderer.h"
#include "game/world/guidance/MissionWaypointArrow.h"
#include "game/world/guidance/WaypointArrowLookAt.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;

namespace Vrell::Content {
namespace {

// What is drawn for the minimap alone lies in sheets above the highest ground.
constexpr float kPathHeight = 55;
constexpr float kPlayerMarkHeight = 65;
constexpr float kMinimapHeight = 80;

/// Stays over the player's vehicle and turns with it, but never leans. Unlike a child it outlives the vehicle.
class Hover : public Component {
public:
    float height = 0;
    bool isAboveVehicle = false;  ///< Otherwise `height` counts from the world's origin.

protected:
    void OnLateFrame() override {
        const CarController* vehicle = PlayerVehicles::Active();
        if (!vehicle) return;
        const Transform& pose = vehicle->GetTransform();
        // The camera hangs further back for a trailer.
        if (isAboveVehicle) GetTransform().SetLocalScale(Vec3(vehicle->CoupledTrailer() ? 1.6f : 1.0f));
        GetTransform().SetPosition((isAboveVehicle ? pose.Position() : Flat(pose.Position())) + kUp * height);
        if (!isAboveVehicle) GetTransform().SetRotation(AngleAxis(Engine::YawOf(pose.Forward()), kUp));
    }
};

Outline Dart(float size) {
    return {{0, size}, {0.8f * size, -0.8f * size}, {0, -0.35f * size}, {-0.8f * size, -0.8f * size}};
}

void AddGuidanceLine(SceneObject& root) {
    SceneObject& object = root.AddChild("Guidance line");
    const auto dashes = Texture::Painted(64, 32, [](Vec2 uv) {
        const float along = uv.x + 0.45f * std::abs(uv.y - 0.5f);
        return kWhite.WithAlpha(0.8f * glm::smoothstep(0.3f, 0.34f, along) * (1 - glm::smoothstep(0.66f, 0.7f, along)));
    });
    auto& line = object.AddComponent<LineRenderer>();
    line.startColor = kGuideColor;
    line.material = Material::Make({.texture = dashes, .unlit = true, .blending = Blending::Transparent});
    auto& guide = object.AddComponent<MissionSystem::MissionWaypointArrow>();
    guide.positionOffset = kUp * 0.6f;
    guide.dashSize = 3;
}

void AddPointerArrow(SceneObject& root) {
    SceneObject& object = root.AddChild("Pointer arrow");
    auto& hover = object.AddComponent<Hover>();
    hover.height = 5;
    hover.isAboveVehicle = true;
    // Its nose is raised, or from the chase camera it would be seen edge on.
    MeshBuilder arrow;
    arrow.Use(Materials::Lamp()).Gradient(Theme::kAccent.Shaded(0.6f), -0.1f, Theme::kAccent, 0.1f);
    arrow.Extrude(Dart(0.85f), Axis::Y, -0.1f, 0.1f, 0.03f);
    MeshRenderer& look = arrow.AddTo(object, "Arrow", {}, Euler(-20, 0, 0));
    look.castShadows = false;
    look.SetEnabled(false);
    object.AddComponent<WaypointArrowLookAt>();
}

/// Metres from the middle of the minimap to its edge.
float MinimapReach() {
    const ModeType mode = Selection::ActiveMode();
    return mode == ModeType::EasyParking || mode == ModeType::HardParking ? 55 : 130;
}

void AddMinimap(SceneObject& root) {
    const float reach = MinimapReach();
    SceneObject& minimap = root.AddChild("Minimap");
    minimap.layer = Layers::kMinimapOnly;
    auto& path = minimap.AddChild("Path").AddComponent<LineRenderer>();
    path.startWidth = path.endWidth = reach * 0.06f;
    path.startColor = path.endColor = kGuideColor;
    // A stunt course draws its own road, which straight lines between its few checkpoints would only cross.
    path.Owner().SetActive(Selection::ActiveMode() != ModeType::StuntMode);
    path.Owner().AddComponent<MinimapCheckpointPathRenderer>().fixedYValue = kPathHeight;

    SceneObject& mark = minimap.AddChild("Player mark");
    mark.AddComponent<Hover>().height = kPlayerMarkHeight;
    MeshBuilder dart;
    dart.Use(Material::Make({.unlit = true}), Theme::kInk).Extrude(Dart(reach * 0.15f), Axis::Y, 0, 1);
    dart.Paint(Theme::kAccent).Extrude(Dart(reach * 0.1f), Axis::Y, 1, 2).AddTo(mark, "Dart");

    // More of the map lies ahead of the truck than behind it.
    auto& camera = mark.AddChild("Camera", {0, kMinimapHeight - kPlayerMarkHeight, reach * 0.3f}, Euler(90, 0, 0))
                       .AddComponent<Camera>();
    camera.targetTexture = MinimapPicture();
    camera.layers = LayerBit(Layers::kMinimapOnly);
    camera.orthographic = true;
    camera.orthographicSize = reach;
    camera.farClip = kMinimapHeight - Environments::kMinimapPlanHeight + 10;
    camera.clear = Camera::Clear::Color;
    camera.background = Theme::kRaised;
    camera.shadows = camera.fog = false;
    camera.redrawInterval = 2;
}

}  // namespace

void BuildGuidance() {
    SceneObject& root = SceneObject::Create("Guidance");
    root.layer = kGuideLayer;
    AddGuidanceLine(root);
    // On a stunt course it would point across the water, and hide the obstacle ahead.
    if (Selection::ActiveMode() != ModeType::StuntMode) AddPointerArrow(root);
    AddMinimap(root);
}

}  // namespace Vrell::Content
