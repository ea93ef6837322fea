/*
 * Stages small scenes from trucks, props and scenery, and takes one portrait for each game mode.
 * PictureOf asks the resource cache first and hands Portrait the function that Arranger picks;
 * that function fills the studio's stage and ends by calling Aim, which sets camera and sun.
 * LakesideRoad and TruckWithTrailer take a plain parent instead of a studio, so they also serve
 * scenes outside a portrait, and Career combines them. Random layouts use fixed seeds, so a scene
 * comes out the same on each build.
 */
#include "content/screens/menus/Dioramas.h"

#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "content/props/Scenery.h"
#include "content/trucks/TrailerModel.h"
#include "content/trucks/TruckCatalogue.h"
#include "engine/core/Random.h"
#include "engine/render/Portrait.h"
#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell::Content::Dioramas {
namespace {

constexpr Color kGrass = Color::Hex(0x6C9A48);
constexpr Color kTarmac = Color::Hex(0x585C64);
constexpr Color kWater = Color::Hex(0x3584B5);
constexpr Color kSand = Color::Hex(0xD3A468);

TruckModel Truck(SceneObject& parent, int vehicleId, const Vec3& position = {}, const Quat& rotation = {}) {
    const auto& designs = TruckCatalogue::Get()->designs;
    return BuildTruck(parent.AddChild("Truck", position, rotation), Variant(designs, vehicleId));
}

/// `swing` is the angle between the two, seen from above.
TrailerModel Hitch(const TruckModel& truck, const TrailerDesign& design, float swing = 0) {
    // The trailer hangs under the parent of the truck's body, so it moves and turns with that
    // object and the swing is measured in its space.
    SceneObject& root = truck.body->Parent()->AddChild("Trailer", {}, AngleAxis(swing, kUp));
    TrailerModel trailer = BuildTrailer(root, design);
    // The kingpin is known only once the trailer is built, so the root is placed last, where the
    // turned kingpin meets the fifth wheel. Without swing, a fifth wheel at z 3 and a kingpin at z
    // -1 put the root at z 4.
    root.GetTransform().SetLocalPosition(truck.fifthWheel - AngleAxis(swing, kUp) * trailer.kingpin);
    // Raises the legs by their travel from where BuildTrailer left them, since the truck now
    // carries the front. The lift is relative, so doing it twice would raise them twice as far.
    trailer.legs->SetLocalPosition(trailer.legs->LocalPosition() + kUp * trailer.legTravel);
    return trailer;
}

// The default height lies just under zero, so that a road drawn at height 0 does not share a plane
// with the ground and flicker. The lambda copies its values and so does not lean on the caller's
// references.
void Ground(SceneObject& stage, const std::shared_ptr<Material>& material, const Color& color, float height = -0.03f) {
    ShowOnce(stage, [=](MeshBuilder& mesh) { mesh.Use(material, color).Quad(kUp * height, Vec2(3000), kUp); });
}

// Everything is shifted 2.2 to the left, so x 0 is the middle of the right lane and not of the
// road. The tarmac is 10 wide and reaches from x -7.2 to 2.8, which lets a truck at the origin
// stand in its lane.
void Road(SceneObject& parent, float from, float to) {
    ShowOnce(parent, [=](MeshBuilder& mesh) {
        // One dash for about 9 units of road, the remainder dropped: from -600 to 40 gives 640 /
        // 9, so 71 dashes. Each is 4 long, which leaves a gap of about 5.
        const int dashes = static_cast<int>((to - from) / 9);
        mesh.At({-2.2f, 0, 0}, [&] {
            const Vec3 middle{0, 0, (from + to) / 2};
            mesh.Paint(kTarmac).Quad(middle, {10, to - from}, kUp);
            mesh.Use(Finishes::RoadPaint(), Props::kLineWhite);
            // Paint lies 0.01 above the tarmac so that the two do not fight for the same depth.
            // The edge lines end up at x 2.2 and -6.6 once the shift is counted.
            mesh.Mirrored([&] { mesh.Quad(middle + Vec3(4.4f, 0.01f, 0), {0.18f, to - from}, kUp); });
            mesh.Paint(Props::kLineYellow).Row({0, 0.01f, from}, {0, 0.01f, to}, dashes, [&] {
                mesh.Quad({}, {0.18f, 4}, kUp);
            });
        });
    });
}

/// Faceted peaks in a line.
void Hills(SceneObject& parent, const Vec3& from, const Vec3& to, int count, float height, const Color& color) {
    ShowOnce(parent, [=](MeshBuilder& mesh) {
        // The count is the seed, so two ridges with equal counts would have the same pattern of
        // peaks. Changing the count reshapes the whole ridge rather than adding one peak to it.
        Random random(static_cast<std::uint64_t>(count));
        mesh.Smoothing(0).Gradient(color.Shaded(0.8f), 0, color.Shaded(1.25f), height).Row(from, to, count, [&] {
            // A height of 40 gives peaks from 22 to 48. The foot is sunk by a twentieth of the
            // height, so that no gap shows under the slope.
            const float peak = height * random.Range(0.55f, 1.2f);
            const Vec3 foot = Vec3(random.Range(-0.5f, 0.5f), -0.05f, random.Range(-0.5f, 0.5f)) * height;
            // Radius and height from foot to summit, steeper towards the top. A peak of 40 is 104
            // in radius at the ground, 52 at height 18, 18 at 35.2 and closes to a point at 40.
            // Seven sides without smoothing give the facets.
            const Outline slope{{peak * 2.6f, 0}, {peak * 1.3f, peak * 0.45f}, {peak * 0.45f, peak * 0.88f}, {0, peak}};
            mesh.At(foot, AngleAxis(random.Range(0.0f, 90.0f), kUp), [&] { mesh.Lathe({}, kUp, slope, 7); });
        });
    });
}

void Aim(Studio& studio, const Vec3& from, const Vec3& at, float fieldOfView) {
    studio.camera.GetTransform().SetPositionAndRotation(from, LookRotation(at - from));
    studio.camera.fieldOfView = fieldOfView;
    studio.lighting.shadowDistance = 60;
    // The light follows the view, turned 35 degrees aside and falling at about 42 degrees, so the
    // sides facing the camera are lit whatever the angle. The target must not be straight above or
    // below the camera, or the flattened direction has no length to normalise.
    studio.sunDirection = AngleAxis(35, kUp) * Normalized(Flat(at - from)) - kUp * 0.9f;
}

// Twelve blocks from x -110 to 132 in steps of 22. The trees stand 16 nearer the camera and closer
// together, from x -66 to 79.2, so they overlap the fronts.
void Skyline(SceneObject& stage, float z) {
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>(i) * 22 - 110;
        Show(stage, Scenery::TownBlock(i), {{x, 0, z}});
        Show(stage, Scenery::Broadleaf(i), {{x * 0.6f, 0, z + 16}});
    }
}

void Career(Studio& studio) {
    // Moving the land back by 120 puts the stage's origin well along the road, so there is scenery
    // both behind and in front of the truck.
    SceneObject& land = studio.stage.AddChild("Land", {0, 0, -120});
    LakesideRoad(land, 160);
    TruckWithTrailer(studio.stage, 3, false);
    Aim(studio, {-8.5f, 1.7f, 13}, {0, 1.7f, -1.5f}, 32);
}

void EasyParking(Studio& studio) {
    SceneObject& stage = studio.stage;
    Ground(stage, Materials::Matte(), kTarmac.Shaded(1.15f));
    Skyline(stage, -48);
    Truck(stage, 0, {0, 0, 0.4f});
    Props::BayMarking(stage, {{}, 180}, {4.6f, 9}, Color::Hex(0x3DD68C));
    // One loop sets three cars at x 5.2, 8.4 and 11.6, beside the bay, and three pairs of cones at
    // z 4.6, 0.4 and -3.8. The cones at 2.9 stay clear of the bay, which is 4.6 wide.
    for (int i = 0; i < 3; ++i) {
        Props::ParkedCar(stage, {{5.2f + 3.2f * static_cast<float>(i), 0, -1}}, i + 1);
        for (const float x : {-2.9f, 2.9f}) Props::Cone(stage, {{x, 0, 4.6f - 4.2f * static_cast<float>(i)}});
    }
    for (int i = 0; i < 12; ++i) Props::Barrier(stage, {{2.5f * static_cast<float>(i) - 8, 0, -7}, 90}, i);
    Aim(studio, {-9, 4.2f, 12.5f}, {0.6f, 0.9f, 0}, 32);
}

void HardParking(Studio& studio) {
    SceneObject& stage = studio.stage;
    Ground(stage, Materials::Matte(), kTarmac);
    // The swing of -34 nearly cancels the truck's turn of 38, so the trailer is about 4 degrees
    // off the bay's line while the cab still points well aside.
    Hitch(Truck(stage, 5, {}, AngleAxis(38, kUp)), {.kind = TrailerDesign::Kind::Tanker}, -34);
    Props::BayMarking(stage, {{-1.6f, 0, -10}, 180}, {4.4f, 14});
    for (int i = 0; i < 3; ++i) Props::Container(stage, {{2.8f + 2.7f * static_cast<float>(i), 0, -12}}, i);
    Show(stage, Scenery::Warehouse(0), {{8, 0, -38}});
    Show(stage, Scenery::ContainerStack(1), {{20, 0, -12}});
    for (int i = 0; i < 7; ++i) Props::Barrier(stage, {{-4.9f, 0, -1 - 2.5f * static_cast<float>(i)}}, i);
    for (int i = 0; i < 5; ++i)
        Props::Cone(stage, {{-4.4f + 1.3f * static_cast<float>(i), 0, 1.6f + 1.1f * static_cast<float>(i)}});
    Aim(studio, {-13, 9, 16}, {-0.4f, 0.4f, -3}, 30);
}

void Stunts(Studio& studio) {
    SceneObject& stage = studio.stage;
    Ground(stage, Materials::Matte(), kWater, -5);
    // The road stops at z -5 and the truck hangs at z 0 and height 3.7, so it is seen in the air
    // past the end, over water 5 below. The hills start at -5 too, to rise from the water's
    // surface.
    Props::RaisedRoad(stage, {{0, 0, -70}, {0, 0, -40}, {0, 0, -5}});
    Props::Ramp(stage, {{0, 0, -14}}, {7, 2.4f, 9});
    Props::Arch(stage, {{0, 0, -30}}, 9);
    Truck(stage, 7, {0, 3.7f, 0}, Euler(-15, 0, 5));
    Show(stage, Scenery::Balloon(0), {{120, 14, -70}});
    Hills(stage, {300, -5, -300}, {420, -5, 200}, 7, 40, kGrass);
    Aim(studio, {-17, 3.4f, 10}, {0, 3.9f, -3.4f}, 30);
}

void ContainerPort(Studio& studio) {
    SceneObject& stage = studio.stage;
    Ground(stage, Materials::Matte(), Color::Hex(0x9A9C9C));
    Hitch(Truck(stage, 4), {.kind = TrailerDesign::Kind::Container, .length = 12.6f, .paint = Color::Hex(0xE07A1F)});
    // Both rows recede and close in on the middle: cranes at x 150, 115 and 80, stacks at x 42, 30
    // and 18, each step further back.
    for (int i = 0; i < 3; ++i) {
        const auto step = static_cast<float>(i);
        Show(stage, Scenery::DockCrane(i), {{150 - 35 * step, 0, -95 - 45 * step}, 40});
        Show(stage, Scenery::ContainerStack(i), {{42 - 12 * step, 0, -22 - 17 * step}});
    }
    Aim(studio, {-13, 1.8f, 15}, {0, 3.6f, -3}, 36);
}

void FreeRoam(Studio& studio) {
    SceneObject& stage = studio.stage;
    studio.lighting.sky = SkyMaterial::Evening();
    Ground(stage, Materials::Matte(), kSand);
    Road(stage, -600, 40);
    Truck(stage, 2).lamps.head->SetActive(true);
    Random random(3);
    for (int i = 0; i < 30; ++i) {
        // Starting at x 6 keeps cacti and rocks off the tarmac, which ends at 2.8. Braces draw x
        // before z, so the seed fixes the layout.
        const Vec3 at{random.Range(6.0f, 70.0f), 0, random.Range(-110.0f, 0.0f)};
        Show(stage, i % 2 == 0 ? Scenery::Cactus(i) : Scenery::Rock(i, kSand.Shaded(0.8f)), {at});
    }
    for (int i = 0; i < 4; ++i) {
        const auto step = static_cast<float>(i);
        Show(stage, Scenery::Butte(i), {{30 + 130 * step, 0, -460 + 70 * step}});
    }
    Aim(studio, {-7.5f, 1.5f, 14}, {0.5f, 1.7f, 0}, 30);
}

// The return type is deduced, so the arrangements must share one signature. Free roam leaves the
// switch for the last return, which also catches a value outside the enum. Without a default case
// the compiler can warn when a new mode has no scene.
auto Arranger(ModeType mode) {
    switch (mode) {
        case ModeType::Career: return Career;
        case ModeType::EasyParking: return EasyParking;
        case ModeType::HardParking: return HardParking;
        case ModeType::StuntMode: return Stunts;
        case ModeType::QDX: return ContainerPort;
        case ModeType::FreeRoam: break;
    }
    return FreeRoam;
}

}  // namespace

void LakesideRoad(SceneObject& parent, float length) {
    constexpr float kBeyond = 500;  // Of road and land past both ends.
    constexpr float kShore = 16;
    ShowOnce(parent, [length](MeshBuilder& mesh) {
        // The sheets are centred on the stretch and reach 1000 past both ends, twice as far as the
        // road, so their edges stay beyond it.
        const Vec2 sheet{1200, length + 4 * kBeyond};
        mesh.Paint(kGrass).Quad({kShore - sheet.x / 2, -0.06f, length / 2}, sheet, kUp);
        // The sand spans x 13 to 19 but lies below the grass, which ends at 16, and above the
        // water. Only the outer 3 units show, as a beach.
        mesh.Paint(kSand).Quad({kShore, -0.2f, length / 2}, {6, sheet.y}, kUp);
        mesh.Use(Material::Make({.gloss = 0.5f, .reflection = 0.3f}), kWater);
        mesh.Quad({kShore + sheet.x / 2, -0.5f, length / 2}, sheet, kUp);
    });
    Road(parent, -kBeyond, length + kBeyond);
    // A length of 160 gives 1 + 9 = 10 peaks, and each further 110 adds one. The left ridge takes
    // one more and so gets another seed than the right one.
    const int peaks = static_cast<int>(length / 110) + 9;
    Hills(parent, {380, 0, -kBeyond}, {420, 0, length + 200}, peaks, 75, Color::Hex(0x55786A));
    Hills(parent, {-220, 0, -kBeyond}, {-220, 0, length + 200}, peaks + 1, 55, Color::Hex(0x4E7A48));
    Hills(parent, {-100, 0, -700}, {300, 0, -700}, 4, 95, Color::Hex(0x55786A));

    Random random(11);
    // Starts 144 before the origin, so the road does not begin bare. The variant number i is
    // negative there, and the scenery makers must accept that.
    for (int i = -12; static_cast<float>(i) * 12 < length; ++i) {
        const float z = static_cast<float>(i) * 12;
        Show(parent, Scenery::MarkerPost(), {{3.4f, 0, z}});
        Show(parent, Scenery::Conifer(i), {{random.Range(-34.0f, -17.0f), 0, z + random.Range(-4.0f, 4.0f)}});
        Show(parent, Scenery::Bush(i, kGrass.Shaded(0.8f)), {{random.Range(5.0f, 14.0f), 0, z + 5}});
        // The draws share one sequence, so adding or removing one shifts whatever is placed after
        // it.
        if (random.Chance(0.45f)) Show(parent, Scenery::Conifer(i), {{random.Range(8.0f, 14.0f), 0, z}});
        // A boat every 84 units, also at negative i, since -7 % 7 is 0. It floats at the water's
        // height of -0.5, and z doubles as its heading, so the boats point different ways.
        if (i % 7 == 0) Show(parent, Scenery::SailingBoat(i), {{random.Range(60.0f, 140.0f), -0.5f, z}, z});
    }
}

std::vector<WheelModel> TruckWithTrailer(SceneObject& parent, int vehicleId, bool lampsOn) {
    const TruckModel truck = Truck(parent, vehicleId);
    const TrailerModel trailer = Hitch(truck, {.length = 12, .axles = 3, .paint = Color::Hex(0xF59A12)});
    truck.lamps.head->SetActive(lampsOn);
    trailer.lamps.head->SetActive(lampsOn);
    // The truck's wheels come first and the trailer's after them, and a caller that tells them
    // apart by index depends on that order.
    std::vector<WheelModel> wheels = truck.wheels;
    wheels.insert(wheels.end(), trailer.wheels.begin(), trailer.wheels.end());
    return wheels;
}

std::shared_ptr<Texture> PictureOf(ModeType mode) {
    // The mode's name is the cache key, so two modes with the same name would share one picture.
    return Resources::Cached("Textures/Mode " + ToString(mode), [mode] { return Portrait(576, 400, Arranger(mode)); });
}

}  // namespace Vrell::Content::Dioramas
