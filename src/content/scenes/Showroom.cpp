/*
 * Builds a round hall in code and points a set of cameras at the truck in its middle.
 * BuildShowroom lays down the light, stage, floor and walls, then the vehicle manager and the
 * cameras. Much of the polished look is painted: FloorColor and StageColor work out glow, streaks
 * and shade from the same radii and bay count that shape the hall, so those constants serve both.
 * Afterwards a PartCamera asks the manager at each pose update which truck is shown, so a change
 * of truck shifts the views with no message between them.
 */
#include "content/scenes/Showroom.h"

#include "content/props/Materials.h"
#include "content/props/Model.h"
#include "content/theme/Theme.h"
#include "engine/platform/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/menus/customization/CustomizationCameraManager.h"
#include "game/menus/customization/CustomizationsGetter.h"
#include "game/menus/garage/GarageVehicleManager.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kReferenceAspect = 16.0f / 9;

// The hall is a ring of bays round the origin, where the truck stands on a stage that is level with y = 0.
constexpr int kBays = 18;
constexpr float kHallRadius = 21;
constexpr float kHallHeight = 10;
// A little over 2 * 21 * tan(10 degrees) = 7.41, the side of an 18-sided ring at this radius, so
// neighbouring walls overlap slightly and leave no slit at the corners.
constexpr float kBayWidth = 7.45f;
constexpr float kStageRadius = 5.6f;
constexpr float kFloor = -0.16f;

constexpr Color kWallFoot = Color::Hex(0x4C5B72);
constexpr Color kWallTop = Color::Hex(0x1A212D);
constexpr Color kSteel = Color::Hex(0x222A36);
constexpr Color kTubeLight = Color::Hex(0xDCEBFF);

/// The angle that the standing view is taken from: ahead of the truck and to its left.
constexpr float kViewYaw = 140;

std::shared_ptr<Material> Unlit() {
    return Material::Make({.unlit = true});
}

/// Polished concrete: a pool of light round the stage, and the wall's tubes mirrored as streaks.
Color FloorColor(Vec2 uv) {
    // Turns the texture's 0 to 1 into -22 to 22, the size of the quad that AddFloor lays, so the
    // distances below are in the hall's own units.
    const Vec2 at = (uv * 2.0f - 1.0f) * (kHallRadius + 1);
    const float radius = glm::length(at);
    // The angle counted in bays. Whole numbers are the middles of bays and halves are the corners,
    // where the tubes hang, so `fromTube` is 0 at a corner. It is scaled by the width at the wall,
    // which makes the streaks narrow towards the stage.
    const float bays = std::atan2(at.x, at.y) / (2 * kPi) * kBays;
    const float fromTube = (Repeat(bays, 1) - 0.5f) * kBayWidth;
    const float streak = std::exp(-fromTube * fromTube * 3) * glm::smoothstep(11.0f, kHallRadius, radius);
    const Color concrete = Lerp(Color::Hex(0x4A5568), Color::Hex(0x232A36), glm::smoothstep(5.0f, 17.0f, radius));
    // 1 at the stage's rim and about 0.17 one unit further out. The clamp holds it at 1 under the
    // stage, where it would otherwise go on growing.
    const float spill = std::exp(-1.8f * std::max(radius - kStageRadius, 0.0f));
    return Lerp(Lerp(concrete, kTubeLight, 0.3f * streak), Theme::kAccent, 0.55f * spill);
}

/// Brightest in the middle, but for the shade under the truck.
Color StageColor(Vec2 uv) {
    const Vec2 at = (uv * 2.0f - 1.0f) * kStageRadius;
    // Distance from a rectangle 1.4 by 5 under the truck. Within it the light falls to 0.3 of its
    // strength and is back in full 1.3 away, while the stage as a whole dims to 0.72 at its rim.
    const float fromTruck = glm::length(glm::max(glm::abs(at) - Vec2(0.7f, 2.5f), 0.0f));
    const float light =
        Lerp(1.0f, 0.72f, glm::length(at) / kStageRadius) * Lerp(0.3f, 1.0f, glm::smoothstep(0.0f, 1.3f, fromTruck));
    return Color::Hex(0x8C98AB).Shaded(light);
}

void AddFloor(MeshBuilder& mesh) {
    mesh.Use(Material::Make({.texture = Texture::Painted(512, 512, FloorColor)}));
    mesh.Quad(kUp * kFloor, Vec2(2 * kHallRadius + 2), kUp);
    mesh.Use(Materials::Matte(), kSteel);
    // The lip runs in to radius 5.55 at height 0, over the edge of the stage's disc, which has
    // radius 5.6 and lies 0.002 lower, so no seam shows. The accent band below fills the step down
    // to the floor.
    mesh.Lathe({}, kUp, {{kStageRadius + 0.1f, -0.07f}, {kStageRadius + 0.1f, -0.02f}, {kStageRadius - 0.05f, 0}}, 72);
    mesh.Use(Unlit(), Theme::kAccent)
        .Lathe({}, kUp, {{kStageRadius + 0.08f, kFloor}, {kStageRadius + 0.08f, -0.07f}}, 72);
    // Lifted by 0.004 to stay clear of the stage's surface.
    mesh.Paint(kTubeLight).Lathe(kUp * 0.004f, kUp, {{kStageRadius - 0.42f, 0}, {kStageRadius - 0.47f, 0}}, 72);
}

void AddStage(SceneObject& root) {
    MeshBuilder top;
    top.Use(Material::Make({.texture = Texture::Painted(128, 128, StageColor)}));
    top.Polygon(Section(Circle(kStageRadius, 72), Axis::Y, -0.002f), kUp);
    MeshRenderer& stage = top.AddTo(root, "Stage");
    stage.castShadows = false;
    // The inverse of the mapping in StageColor: x from -5.6 to 5.6 becomes 0 to 1 with the middle
    // at 0.5, so the painted shade lies at the origin with its long side along Z.
    for (Vertex& vertex : stage.mesh->vertices)
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / (2 * kStageRadius) + 0.5f;
}

// What stands in a bay is modelled against a wall at z = 0 that faces -Z.

void AddRollerDoor(MeshBuilder& mesh) {
    mesh.Paint(kSteel).Box({0, 2.7f, -0.1f}, {5.4f, 5.4f, 0.2f}).Box({0, 5.4f, -0.3f}, {5.6f, 0.6f, 0.6f}, 0.08f);
    mesh.Gradient(Color::Hex(0x8793A5), 0, Color::Hex(0x4E596B), 5);
    // Eleven slats 0.46 apart and 0.42 high leave 0.04 of dark steel showing between them.
    mesh.Row({0, 0.25f, -0.22f}, {0, 4.85f, -0.22f}, 11, [&] { mesh.Box({}, {4.9f, 0.42f, 0.1f}); });
    mesh.Paint(Theme::kAccent).Mirrored([&] { mesh.Cylinder({2.9f, 0, -0.8f}, {2.9f, 1.2f, -0.8f}, 0.13f, 8, 0.04f); });
}

void AddWorkbench(MeshBuilder& mesh) {
    mesh.Paint(kSteel).Box({0, 2.1f, -0.06f}, {5, 1.5f, 0.1f}).Box({0, 1.16f, -0.5f}, {5.2f, 0.08f, 1});
    mesh.Row({-1.9f, 0, -0.5f}, {1.9f, 0, -0.5f}, 4, [&] {
        mesh.Paint(Color::Hex(0xC23A2E)).Box({0, 0.6f, 0}, {1.2f, 1.05f, 0.85f}, 0.03f);
        mesh.Paint(Color::Hex(0xC9D1DB)).Row({0, 0.3f, -0.44f}, {0, 0.95f, -0.44f}, 4, [&] {
            mesh.Box({}, {0.9f, 0.03f, 0.03f});
        });
    });
    // Lengths run from 0.35 to 0.89 and start over after seven. Taking half the length off the
    // height lines up the tops at 2.65.
    for (int tool = 0; tool < 14; ++tool) {
        const float length = 0.35f + 0.09f * static_cast<float>(tool % 7);
        mesh.Box({0.32f * static_cast<float>(tool) - 2.1f, 2.65f - length / 2, -0.14f}, {0.07f, length, 0.04f});
    }
}

void AddTyreRack(MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0x2F62A8)).Mirrored([&] { mesh.Box({2.5f, 2.1f, -1.1f}, {0.12f, 4.2f, 0.12f}); });
    mesh.Row({0, 0.2f, -0.6f}, {0, 2.9f, -0.6f}, 3, [&] {
        mesh.Paint(Color::Hex(0xD98A1A)).Box({}, {5, 0.12f, 1.05f});
        // A tyre's middle is 0.58 over the shelf's: half the board's 0.12 plus the radius of 0.52,
        // so it rests on the board. Steps of 0.525 leave a gap between tyres 0.38 wide.
        mesh.Paint(Color::Hex(0x20242A)).Row({-2.1f, 0.58f, 0}, {2.1f, 0.58f, 0}, 9, [&] {
            mesh.Cylinder(kRight * -0.19f, kRight * 0.19f, 0.52f, 12, 0.07f);
        });
    });
}

void AddHall(MeshBuilder& mesh) {
    const auto unlit = Unlit();
    // These set only colours and take over the matte material that is in use when they are called.
    // They also have to fit between the columns, which leave about 6.7 of the bay's width.
    constexpr std::array kFittings{AddRollerDoor, AddWorkbench, AddTyreRack};
    for (int bay = 0; bay < kBays; ++bay) {
        const Quat turn = AngleAxis(360.0f * static_cast<float>(bay) / kBays, kUp);
        // Puts the bay's foot on the ring and turns its inner side, local -Z, to the middle. Each
        // bay is 20 degrees on from the last.
        mesh.At(turn * Vec3(0, kFloor, kHallRadius), turn, [&] {
            mesh.Use(unlit).Gradient(kWallFoot.Shaded(0.75f), 0, kWallTop.Shaded(0.7f), kHallHeight);
            mesh.Quad({0, kHallHeight / 2, 0}, {kBayWidth, kHallHeight}, -kForward);
            // Tube and column stand only at the bay's +X edge, as the neighbour supplies the
            // other, so a corner gets one of each. The column comes 0.45 forward of the wall and
            // the tube begins just there.
            mesh.Paint(kTubeLight).Box({kBayWidth / 2, 3.2f, -0.5f}, {0.12f, 5, 0.1f});
            mesh.Use(Materials::Matte(), kSteel).Box({kBayWidth / 2, kHallHeight / 2, 0}, {0.7f, kHallHeight, 0.9f});
            Variant(kFittings, bay)(mesh);
        });
    }
    // Unlit surfaces cast no shadows, so the key light comes in through the ceiling.
    const float ceiling = kHallHeight + kFloor;
    mesh.Use(unlit, kWallTop.Shaded(0.55f)).Quad(kUp * ceiling, Vec2(2 * kHallRadius + 2), -kUp);
    for (const float radius : {6.0f, 12.0f}) {
        mesh.Paint(kTubeLight).Lathe(kUp * (ceiling - 0.5f), kUp, {{radius, 0}, {radius + 0.4f, 0}}, 48);
    }
}

void AddLighting(SceneObject& root) {
    auto& lighting = root.AddComponent<SceneLighting>();
    // Never seen, but mirrored in paint and glass.
    lighting.sky = SkyMaterial::Day();
    lighting.sky->zenith = Color::Hex(0xC8D6EA);
    lighting.sky->horizon = Color::Hex(0x7D8DA6);
    lighting.sky->ground = Color::Hex(0x3A4150);
    lighting.ambientMode = AmbientMode::Gradient;
    lighting.ambientSkyColor = Color::Hex(0xA8B6CE);
    lighting.ambientEquatorColor = Color::Hex(0x9099A8);
    lighting.ambientGroundColor = Color::Hex(0x5C5A58);
    lighting.fog = false;
    lighting.shadowDistance = 22;
    // Shines 22 degrees off the direction in which the standing camera looks, so the side of the
    // truck that faces the viewer is lit.
    root.AddChild("Key light", {}, Euler(52, kViewYaw + 22, 0)).AddComponent<Light>().intensity = 1.1f;
}

/// Looks at a part of whichever truck is on show, and holds it at one place of the interface.
class PartCamera : public VirtualCamera {
public:
    using Part = Vec3 (*)(const CustomizationsGetter& truck);
    struct Shot {
        Part part;
        float yaw;
        float pitch;
        float distance;
        float across;  ///< Where the part appears, from -1 at the left of a 16:9 screen to 1 at its right.
    };
    static constexpr float kFieldOfView = 30;

    Shot shot{};

protected:
    void UpdatePose(bool /*snap*/) override {
        // With no truck on show the last focus is kept, so the view does not jump while there is
        // nothing to look at.
        const SceneObject* shown = GarageVehicleManager::Instance()->ShownObject();
        const auto* truck = shown ? shown->GetComponent<CustomizationsGetter>() : nullptr;
        if (truck) focus = shot.part(*truck);
        const float sway = 4 * std::sin(0.25f * Time::RealNow());
        const Quat rotation = Euler(shot.pitch, shot.yaw + sway, 0);
        // Half the width seen at a depth of 1 on a 16:9 screen, about 0.476. Shifting the camera
        // aside by across * halfWidth * distance makes the part land at `across`: for 0.29 at 13.2
        // the camera moves 1.82 to its left, and the part appears right of the middle.
        const float halfWidth = std::tan(glm::radians(kFieldOfView / 2)) * kReferenceAspect;
        GetTransform().SetPositionAndRotation(focus - rotation * Vec3(shot.across * halfWidth, 0, 1) * shot.distance,
                                              rotation);
        // Set afresh at each update, so a change in the screen's shape is followed.
        fieldOfView = FieldOfViewForScreen(kFieldOfView);
    }

private:
    // The world position last looked at; until a truck has been shown, a point 1 above the stage.
    Vec3 focus = kUp;
};

Vec3 Whole(const CustomizationsGetter& /*truck*/) {
    return {0, 1.65f, 0.5f};
}
Vec3 FrontWheel(const CustomizationsGetter& truck) {
    return truck.rimFLRenderer->GetTransform().Position() + kUp * 0.15f;
}
// Takes the first spoiler as the mark for the roof, so a truck on show needs at least one in its
// list. Windows depends on this too.
Vec3 Roof(const CustomizationsGetter& truck) {
    return truck.spoilers.front()->GetTransform().Position() + Vec3(0, -0.3f, 0.3f);
}
Vec3 Windows(const CustomizationsGetter& truck) {
    return {0, 2.1f, Roof(truck).z + 0.7f};
}
Vec3 FrontPlate(const CustomizationsGetter& truck) {
    return truck.frontPlate->GetTransform().Position() + kUp * 0.25f;
}

void AddCameras(SceneObject& root, Camera& camera) {
    camera.clear = Camera::Clear::Color;
    camera.farClip = 100;
    auto& stack = root.AddChild("Camera stack").AddComponent<LevelArchitecture::GlobalCameraStack>();
    stack.cameraBrain = camera.Owner().AddComponent<CameraBrain>();
    stack.cameraBrain->defaultBlendSeconds = 0.6f;

    auto& cameras = root.AddChild("Cameras").AddComponent<CustomizationCameraManager>();
    const auto add = [&](const char* name, const PartCamera::Shot& shot) -> PartCamera& {
        auto& view = cameras.Owner().AddChild(name).AddComponent<PartCamera>();
        view.shot = shot;
        return view;
    };
    // An `across` of 0.29 puts the truck about 65% of the way from the left edge, and the -0.12 of
    // the other views about 44%.
    cameras.defaultCam = add("Standing", {Whole, kViewYaw, 2, 13.2f, 0.29f});
    cameras.defaultCam->priority = 1;
    cameras.bodyPaintCam = add("Paint", {Whole, 136, 5, 15, -0.12f});
    cameras.rimsCam = add("Rims", {FrontWheel, 105, 4, 4.6f, -0.12f});
    cameras.windowCam = add("Windows", {Windows, 140, 3, 9.5f, -0.12f});
    cameras.spoilerCam = add("Spoiler", {Roof, 130, 27, 8.5f, -0.12f});
    cameras.numberPlateCam = add("Plate", {FrontPlate, 168, 5, 4.2f, -0.12f});

    auto& free = cameras.Owner().AddChild("Free look").AddComponent<FreeLookCamera>();
    free.lookAt = root.GetTransform();
    free.lookAtOffset = {0, 1.7f, 0.3f};
    free.fieldOfView = 36;
    free.horizontalAxis = kViewYaw;
    free.verticalAxis = 5;
    // At -3 degrees and a distance of 15 the camera is still about 0.9 over the stage, 0.8 below
    // the point it looks at. At 28 degrees it reaches 1.7 + 7.0 = 8.7, with the ceiling at 9.84.
    free.minVertical = -3;
    free.maxVertical = 28;  // Under the ceiling from the farthest distance.
    free.distance = 11.5f;
    free.minDistance = 7.5f;
    free.maxDistance = 15;
    free.dragThroughInterface = true;
    free.blendSeconds = 0.35f;
    cameras.freeLookCam = free;
}

}  // namespace

float FieldOfViewForScreen(float degrees) {
    // On a 4:3 screen the factor is 1.33, so 30 degrees become about 39.3 and the view is as wide
    // as at 16:9. The tangent is scaled because the width seen follows it and not the angle. Wider
    // screens get a factor of 1 and keep the angle.
    const float widening = std::max(kReferenceAspect / Screen::Aspect(), 1.0f);
    return 2 * glm::degrees(std::atan(std::tan(glm::radians(degrees / 2)) * widening));
}

void BuildShowroom(SceneObject& root, Camera& camera) {
    AddLighting(root);
    AddStage(root);
    ShowOnce(root, AddFloor);
    ShowOnce(root, AddHall);
    // The manager has to exist before a part camera updates, since that asks for its instance. The
    // spawn point stays at the origin, which the painted shade and the fixed views count on.
    root.AddComponent<GarageVehicleManager>().spawnPoint = root.AddChild("Spawn point").GetTransform();
    AddCameras(root, camera);
}

}  // namespace Vrell::Content
