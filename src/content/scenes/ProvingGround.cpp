/*
 * Builds a driving course from generated meshes, colliders and triggers. BuildScene calls the Add
 * functions in turn, and each sets its feature down at a constant from the header, with the
 * asphalt's surface at y = 0 and the ground a little beneath it. Large scenery takes its collision
 * from its own mesh through AddSolid, while the bays and the force zone react through trigger
 * boxes. The truck is spawned only when the scene starts, because the trailer has to be listening
 * by then to place its coupling trigger. The driving rig must exist before the bridge, which hangs
 * a trigger on the rig's camera.
 */
#include "content/scenes/ProvingGround.h"

#include "content/props/CourseProps.h"
#include "content/props/Materials.h"
#include "content/props/MeshBuilder.h"
#include "content/screens/DrivingControls.h"
#include "content/theme/Kit.h"
#include "content/trucks/Drivable.h"
#include "content/trucks/DrivingRig.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Scenes.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/CameraOcclude.h"
#include "game/events/GameEventSystem.h"
#include "game/events/GameEventSystemInvoker.h"
#include "game/profile/Selection.h"
#include "game/utility/DeparentChildren.h"
#include "game/utility/EventDrivers.h"
#include "game/utility/SceneHelpers.h"
#include "game/utility/TriggerEvents.h"
#include "game/vehicles/ForceZones.h"
#include "game/vehicles/TrailerCoupling.h"
#include "game/world/WaterHazardDetector.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell::Content::ProvingGround {
namespace {

constexpr Color kGrass = Color::Hex(0x6E9A4A);
constexpr Color kSand = Color::Hex(0xC9B683);
constexpr Color kAsphalt = Color::Hex(0x55585E);
constexpr Color kConcrete = Color::Hex(0xA9A8A2);
constexpr Color kPaint = Color::Hex(0xEDEDE6);
constexpr Color kYellow = Color::Hex(0xF2B824);
constexpr Color kGreen = Color::Hex(0x3DD68C);
constexpr Color kRed = Color::Hex(0xCF3B30);

// Spans x from -50 to 50 and z from -40 to 210, so it ends before the pond's bowl begins at about
// z = 220.
const Vec3 kYardCentre{0, 0, 85};
const Vec3 kYardSize{100, 0, 250};
constexpr float kPondRadius = 38;
constexpr float kWaterLevel = -0.8f;

/// Flat round the yard, with the pond's bowl at its end and hills all about.
float GroundHeight(const Vec3& at) {
    // How far the point lies outside a rectangle that reaches x = ±70 and z = -60 to 300, and 0
    // within it. `at` has to be on the ground plane, since a height other than 0 would count as
    // distance too.
    const float beyond = glm::length(glm::max(glm::abs(at - Vec3{0, 0, 120}) - Vec3{70, 0, 180}, Vec3{0}));
    const float rolling =
        1 + 0.4f * std::sin(at.x * 0.031f + 1) * std::cos(at.z * 0.027f) + 0.2f * std::sin(at.z * 0.05f);
    // 1 within 17.1 of the pond's middle and 0 from 30.4 outwards, with a smooth bank between.
    const float bowl = 1 - glm::smoothstep(kPondRadius * 0.45f, kPondRadius * 0.8f, glm::distance(at, kPond));
    // The hills take 190 units to reach full height, which is 34 times a factor between 0.4 and
    // 1.6. The last 0.06 keeps the flat part beneath the asphalt, so the two surfaces don't
    // flicker through each other. The pond's middle comes to -4.06.
    return 34 * glm::smoothstep(0.0f, 190.0f, beyond) * rolling - 4 * bowl - 0.06f;
}

/// Shows the model as scenery and makes all of it solid.
void AddSolid(SceneObject& root, const std::string& name, const MeshBuilder& model, const Vec3& position = {}) {
    MeshRenderer& renderer = model.AddTo(root, name, position);
    renderer.isStatic = true;
    // The collider gets a copy of the drawn corners with the same indices, so a truck touches what
    // is seen. Moving the mesh's vertices later would not reach it, but recolouring them, as
    // AddGround does, is harmless.
    std::vector<Vec3> corners;
    for (const Vertex& vertex : renderer.mesh->vertices) corners.push_back(vertex.position);
    renderer.Owner().AddComponent<MeshCollider>().SetMesh(std::move(corners), renderer.mesh->indices);
}

// Makes a box that reports what enters it and stops nothing, and returns the new child so that the
// caller can add the component that reacts.
SceneObject& AddTrigger(SceneObject& parent, std::string name, const Vec3& centre, const Vec3& size) {
    auto& trigger = parent.AddChild(std::move(name), centre).AddComponent<BoxCollider>();
    trigger.size = size;
    trigger.isTrigger = true;
    return trigger.Owner();
}

void AddGround(SceneObject& root) {
    // The sheet is 768 across, with 65 points a side because 64 cells need one more edge. Its
    // centre at z = 118 lets a point fall right on the pond's middle, 11 cells further on at z =
    // 250, so the bowl keeps its full depth.
    constexpr int kCells = 64;
    constexpr float kCell = 12;
    std::vector<Points> rows(kCells + 1);
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const Vec3 at = Vec3{column - kCells / 2, 0, row - kCells / 2} * kCell + Vec3{0, 0, 118};
            rows[row].push_back(at + kUp * GroundHeight(at));
        }
    }
    AddSolid(root, "Ground", MeshBuilder().Paint(kGrass).Sheet(rows));
    // Found again by the name given just above, so the two must agree.
    auto& ground = root.GetTransform().Find("Ground")->Owner().Require<MeshRenderer>();
    ground.castShadows = false;
    for (Vertex& vertex : ground.mesh->vertices) {
        const Color grass = kGrass.Shaded(1 + 0.07f * std::sin(vertex.position.x * 0.11f + vertex.position.z * 0.07f));
        // Only the pond's bowl goes under -0.3, as the flat lies at -0.06 and the hills rise from
        // there.
        vertex.color = vertex.position.y < -0.3f ? kSand : grass;
    }

    MeshBuilder water;
    // The square is 83.6 wide and overruns the round pond, but outside the bowl it is hidden under
    // the ground, so the shore runs where the bank passes -0.8.
    water.Use(Materials::Glass(), Color::Hex(0x2C7FA6)).Quad({}, Vec2{kPondRadius * 2.2f}, kUp);
    water.AddTo(root, "Pond", kPond + kUp * kWaterLevel).castShadows = false;
    // The box is 4 high with its middle 2 under the surface, which puts its top level with the
    // water.
    AddWaterHazard(root, kPond + kUp * (kWaterLevel - 2), {kPondRadius * 2, 4, kPondRadius * 2});
    // Nothing fences the hills, so this catches a truck that has driven over the edge of the world.
    AddTrigger(root, "Abyss", kUp * -30.0f, {1600, 20, 1600}).AddComponent<waterCollision>();
}

// The fixed seed gives the same wood on each run. Places within the yard's margins are dropped and
// not drawn again, so 420 is an upper limit; the pond falls inside those margins as well. The
// trees share one mesh, which gets no collider here.
void AddTrees(SceneObject& root) {
    Random random(7);
    MeshBuilder wood;
    wood.Smoothing(0);
    for (int tree = 0; tree < 420; ++tree) {
        const Vec3 at{random.Range(-220.0f, 220.0f), 0, random.Range(-170.0f, 420.0f)};
        const bool inYard = std::abs(at.x) < 58 && at.z > -50 && at.z < 295;
        if (inYard) continue;
        const float height = random.Range(8.0f, 15.0f);
        // Sunk by 0.4 so that a trunk's downhill side does not hang in the air. At a height of 10
        // the trunk ends at 3, the lower cone covers 2 to 7 and the upper one 5.2 to 10, so the
        // joints are hidden.
        wood.At(at + kUp * (GroundHeight(at) - 0.4f), [&] {
            wood.Paint(Color::Hex(0x5B4330)).Cylinder({}, kUp * height * 0.3f, 0.35f, 5);
            wood.Paint(Color::Hex(0x35683C).Shaded(random.Range(0.85f, 1.25f)));
            wood.Cone(kUp * height * 0.2f, kUp * height * 0.7f, height * 0.27f, height * 0.08f, 6);
            wood.Cone(kUp * height * 0.52f, kUp * height, height * 0.19f, 0, 6);
        });
    }
    wood.AddTo(root, "Trees").isStatic = true;
}

// Two side lines and one across the -Z end, leaving the +Z end open. The end line is 5.05 long:
// 4.8 between the middles of the sides, plus half a line's 0.25 at either end, so the corners
// close.
void PaintBay(MeshBuilder& paint, const Vec3& centre, const Color& color) {
    paint.Paint(color).At(centre, [&] {
        paint.Mirrored([&] { paint.Quad({2.4f, 0, 0}, {0.25f, 18}, kUp); });
        paint.Quad({0, 0, -9}, {5.05f, 0.25f}, kUp);
    });
}

void AddYard(SceneObject& root) {
    const Vec3 half = kYardSize / 2.0f;
    MeshBuilder yard;
    // Ten strips of 25, with middles from -112.5 to 112.5, fill the length of 250 without gap or
    // overlap.
    yard.Paint(kAsphalt).Row({0, 0, 12.5f - half.z}, {0, 0, half.z - 12.5f}, 10, [&] {
        yard.Quad({}, {kYardSize.x, 25}, kUp);
    });
    yard.Mirrored([&] {
        for (int stone = 0; stone < 50; ++stone) {
            // Fifty stones of 5 make up the same length. Their tops stand 0.15 over the asphalt
            // and their feet go 0.07 under it, and as part of the solid mesh they form a real
            // kerb.
            const Vec3 at{half.x, 0.04f, 2.5f + 5 * static_cast<float>(stone) - half.z};
            yard.Paint(stone % 2 ? kPaint : kRed).Box(at, {0.6f, 0.22f, 5});
        }
    });
    AddSolid(root, "Yard", yard, kYardCentre);
    root.GetTransform().Find("Yard")->Owner().Require<MeshRenderer>().castShadows = false;

    MeshBuilder paint;
    // The flat markings go into one decal mesh, raised by 0.01 when it is added. With solid lines
    // at 7 and dashes at 2.4 to either side, the straight has lanes 4.6, 4.8 and 4.6 wide.
    paint.Use(Material::Make({.decal = true}), kPaint);
    paint.Mirrored([&] { paint.Quad({7, 0, kYardCentre.z}, {0.25f, kYardSize.z}, kUp); });
    paint.Row({-2.4f, 0, -34}, {-2.4f, 0, 204}, 28, [&] { paint.Quad({}, {0.2f, 4}, kUp); });
    paint.Row({2.4f, 0, -34}, {2.4f, 0, 204}, 28, [&] { paint.Quad({}, {0.2f, 4}, kUp); });
    PaintBay(paint, kTrailerBay, kYellow);
    PaintBay(paint, kDropBay, kGreen);
    // Three chevrons at z = 37, 40 and 43 with their tips towards +Z, the way the zone pushes.
    paint.Paint(Color::Hex(0x4FD2FF)).Row(kForceZone - kForward * 3.0f, kForceZone + kForward * 3.0f, 3, [&] {
        paint.Mirrored([&] { paint.Polygon({{0, 0, 1}, {3, 0, -1}, {3, 0, -2.2f}, {0, 0, -0.2f}}, kUp); });
    });
    paint.AddTo(root, "Markings", kUp * 0.01f).castShadows = false;
}

void AddObstacles(SceneObject& root) {
    MeshBuilder slope;  // One in ten, up and down.
    slope.Paint(kConcrete).Extrude({{-45, 0}, {45, 0}, {10, 3.5f}, {-10, 3.5f}}, Axis::X, -5, 5);
    AddSolid(root, "Slope", slope, kSlope);

    MeshBuilder ramp;
    // Rises 1.6 over a length of 12 and then stops dead, so a truck driven along +Z can leave it
    // through the air. The yellow edges reuse the outline and stay flush with the concrete.
    const Outline wedge{{-6, 0}, {6, 0}, {6, 1.6f}};
    ramp.Paint(kConcrete).Extrude(wedge, Axis::X, -3.5f, 3.5f);
    ramp.Paint(kYellow).Mirrored([&] { ramp.Extrude(wedge, Axis::X, 3.5f, 4); });
    AddSolid(root, "Ramp", ramp, kRamp);

    // Each block is a collider of its own, and so counts as a hit of its own.
    for (int block = 0; block < 8; ++block) {
        MeshBuilder barrier;
        barrier.Paint(block % 2 ? kPaint : kRed).TaperedBox({0, 0.8f, 0}, {2.4f, 1.6f, 1}, {2.4f, 0.5f}, {}, 0.05f);
        // Blocks 2.4 wide at steps of 2.5 leave gaps of 0.1, and starting at -8.75 centres the
        // eight on kWall.
        const Vec3 at = kWall + kRight * (2.5f * static_cast<float>(block) - 8.75f);
        auto& collider = barrier.AddTo(root, "Barrier", at).Owner().AddComponent<BoxCollider>();
        // The collider is the plain box round the block, so it doesn't follow the taper towards
        // the top.
        collider.center = {0, 0.8f, 0};
        collider.size = {2.4f, 1.6f, 1};
    }

    // Raised by 1 so that the box, 2 high, stands on the ground.
    SceneObject& zone = AddTrigger(root, "Force zone", kForceZone + kUp, {6, 2, 2});
    zone.AddComponent<AddForceToCar>().forceApplied = kForward * 900'000.0f;
}

/// Set out as one row, after which each cone is knocked about on its own.
void AddCones(SceneObject& root) {
    SceneObject& row = root.AddChild("Cones", kCones);
    // Seven cones at steps of 14, from 42 before kCones to 42 past it, which is z = 18 to 102.
    for (int index = -3; index <= 3; ++index) Props::Cone(row, {kForward * (14 * static_cast<float>(index))});
    row.AddComponent<DeparentChildren>();
}

/// It passes between the camera and the truck, and fades while it does.
void AddBridge(SceneObject& root, const DrivingRig& rig) {
    const Vec3 span{18, 1.6f, 5};
    // The underside is at 5.6 - 0.8 = 4.8, just the height of the piers. Their inner faces are 7.8
    // to either side, clear of the lines at 7.
    const Vec3 centre = kBridge + kUp * 5.6f;
    SceneObject& deck = MeshBuilder().Paint(kConcrete).Box({}, span, 0.15f).AddTo(root, "Bridge", centre).Owner();
    deck.AddComponent<BoxCollider>().size = span;
    deck.AddComponent<OccludeWhenPointed>();
    // Kept apart from the deck, as only the deck carries the component for fading.
    MeshBuilder piers;
    piers.Paint(kYellow).Mirrored([&] { piers.Box({8.3f, 2.4f, 0}, {1, 4.8f, 4}, 0.1f); });
    AddSolid(root, "Piers", piers, kBridge);

    // Moves with the camera and reaches from 0.5 behind it to 12.5 ahead, so it can meet the
    // deck's box when the bridge comes between.
    AddTrigger(rig.camera->Owner(), "Line of sight", kForward * 6.0f, {2, 2, 13}).AddComponent<CameraOcclude>();
}

/// A lamp beside the drop bay that is green while a trailer stands in it.
void AddBayLamp(SceneObject& root) {
    const Vec3 foot = kDropBay + Vec3{-4, 0, 9};
    MeshBuilder().Paint(kConcrete).Cylinder({}, kUp * 4.0f, 0.1f, 8).AddTo(root, "Lamp post", foot);
    MeshRenderer& lamp = MeshBuilder().Paint(kWhite).Sphere({}, 0.45f, 10).AddTo(root, "Bay lamp", foot + kUp * 4.3f);
    // Adds one recolouring component for the event, holding the colour that the event brings, and
    // returns it so that the caller can also run it by hand.
    const auto switchTo = [&lamp](Signal<>& event, const Color& color) -> SurfaceMatChange& {
        auto& change = lamp.Owner().AddComponent<SurfaceMatChange>();
        change.mesh = lamp;
        change.material = Material::Make({.color = color, .unlit = true});
        event.Wire(&change, &SurfaceMatChange::ChangeMaterialOfSurface);
        return change;
    };
    auto& sensor = AddTrigger(root, "Bay sensor", kDropBay + kUp * 2.0f, {4, 2, 6}).AddComponent<OnTriggerEvent>();
    switchTo(sensor.onEnterTrigger, kGreen);
    // Run once by hand, since no exit comes for a bay that starts out empty and the lamp would
    // stay white.
    switchTo(sensor.onExitTrigger, kRed).ChangeMaterialOfSurface();
}

/// Backing under the trailer couples it, and the drop bay uncouples it.
void AddTrailer(SceneObject& root) {
    auto& trailer = TowableTemplate({}).Instantiate(kTrailerBay, {}).Require<Trailer>();
    // Its place depends on the truck, so the handler below moves it each time a player's truck is
    // spawned.
    auto& attach = AddTrigger(root, "Coupler", kTrailerBay, {0.6f, 1, 0.2f}).AddComponent<AttachTrailer>();
    attach.listener.Event = std::make_shared<GameEvent>();
    attach.truckTrailer = trailer;
    PlayerVehicles::playerSpawned.Wire(&attach, [&attach, &trailer](const CarController* truck) {
        attach.offsetFromCar = Flat(truck->hitchPoint - trailer.kingpin);
        // Where the truck's tail is when its fifth wheel reaches the kingpin.
        const float tail = attach.offsetFromCar.z + truck->Require<VehicleOutline>().tailLength;
        // With a hitch at z = -2, a kingpin at 4 and a tail length of 3, the offset is -6 and
        // `tail` is -3, so the trigger goes 3 ahead of the bay's middle. The coupled truck stands
        // 6 ahead, which puts its tail at that same 3.
        attach.GetTransform().SetPosition(kTrailerBay + Vec3{0, 0.8f, -tail});
    });

    // Lies 12 past the bay's middle and so 3 beyond its open end, where a tractor driven along +Z
    // arrives with the trailer behind it.
    SceneObject& bay = AddTrigger(root, "Drop bay", kDropBay + Vec3{0, 1, 12}, {4, 2, 1});
    auto& detach = bay.AddComponent<DetachTrailer>();
    detach.listener.Event = std::make_shared<GameEvent>();
    detach.truckTrailer = trailer;
    detach.attachTrailer = attach;
    auto& arrival = bay.AddComponent<OnPlayerTriggerEvent>();
    arrival.ShouldInvoke = true;
    // A truck without this trailer can touch the trigger too, so the event is raised only while
    // something is towing it. The handler keeps its own share of the event that DetachTrailer
    // listens to.
    arrival.onEnterTrigger.Wire(&trailer, [&trailer, drop = detach.listener.Event] {
        if (trailer.Tractor()) drop->Raise();
    });
}

void AddSwitches(Box screen) {
    // Wired like any scene's switches, through the forwarder; the boost, repair and reset events have none.
    using Invoker = UI::Bridging::GameEventSystemInvoker;
    auto& hub = screen.Owner().AddComponent<Invoker>();
    auto row = Row(screen).At(Align::Top);
    HudButton<Toggle>(row, "LIGHTS", "car_light_dimmed")->onValueChanged.Wire(&hub, [&hub](bool on) {
        hub.TriggerHeadlightsToggled(on);
    });
    HudButton<Toggle>(row, "HAZARD", "hazard_lights")->onValueChanged.Wire(&hub, &Invoker::TriggerIndicatorDouble);
    HudButton<Toggle>(row, "WIPERS", "wiper")->onValueChanged.Wire(&hub, &Invoker::TriggerWiperToggled);
    HudButton(row, "HORN", "bugle")->onClick.Wire(&hub, &Invoker::TriggerHornPressed);
    HudButton(row, "BOOST", "fire")->onClick.Wire(GameEventSystem::TriggerNOSUseRequested);
    HudButton(row, "REPAIR", "wrench")->onClick.Wire(GameEventSystem::TriggerVehicleRepaired);
    HudButton(row, "RESET", "restore")->onClick.Wire(GameEventSystem::TriggerPlayerResetRequested);
    HudButton<Toggle>(row, "NIGHT", "weather_night")->onValueChanged.Wire([](bool on) {
        SceneLighting::Current().sky = on ? SkyMaterial::Night() : SkyMaterial::Day();
    });

    std::vector<Ref<SceneObject>> layouts;
    // All the layouts are built at once and only the touch buttons start active. They must stay
    // first in the list, because the button below counts from entry 0.
    for (const MobileLayout layout :
         {MobileLayout::TouchButtons, MobileLayout::Tilt, MobileLayout::SteeringWheel, MobileLayout::Joystick}) {
        layouts.emplace_back(DrivingLayout(screen, layout).Owner())->SetActive(layout == MobileLayout::TouchButtons);
    }
    // The index lives in the handler and survives between clicks, hence `mutable`. From the last
    // layout, (3 + 1) % 4 leads back to 0.
    HudButton(row, "LAYOUT", "gamepad_variant")->onClick.Wire([layouts, shown = std::size_t{0}]() mutable {
        layouts[shown]->SetActive(false);
        shown = (shown + 1) % layouts.size();
        layouts[shown]->SetActive(true);
    });
}

void BuildScene() {
    SceneObject& root = SceneObject::Create("Proving ground");
    root.AddComponent<SceneLighting>();
    root.AddChild("Sun", {}, Euler(42, 35, 0)).AddComponent<Light>();
    AddGround(root);
    AddTrees(root);
    AddYard(root);
    AddObstacles(root);
    AddCones(root);
    AddTrailer(root);
    AddBayLamp(root);

    const DrivingRig rig = BuildDrivingRig();
    AddBridge(root, rig);
    AddBoost(*rig.root);
    AddGuideRibbon(*rig.root);
    auto& start = root.AddComponent<LifecycleEventDriver>();
    start.activePhases = LifecyclePhase::Started;
    start.StartEvent.Wire([] { PlayerVehicles::Spawn(Selection::Vehicle()->careerTemplate, {}, {}); });

    Canvas& screen = Canvas::Create("Screen");
    AddSwitches(screen);
    DrivingDashboard(screen);
}

}  // namespace

void Register() {
    Scenes::Register(kSceneName, BuildScene);
}

}  // namespace Vrell::Content::ProvingGround
