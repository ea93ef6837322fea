/*
 * Builds the moving obstacles and the force pads of a course, and works out for how long each
 * obstacle blocks the road. An obstacle is a static frame with one or more moving children, each a
 * kinematic body that `AddStriker` equips with a box collider and a `Clockwork`. That component
 * sets the pose from game time alone, as a function of the periods passed. The blocked times are
 * reckoned apart from the poses, partly from the same constants, so a change to a motion has to be
 * carried over to its blocked time.
 */
#include "content/missions/course/Hazards.h"

#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Materials.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/utility/Layers.h"
#include "game/vehicles/ForceZones.h"

using namespace Engine;

namespace Vrell::Content::Hazards {
namespace {

constexpr Color kSteel = Color::Hex(0x4A5563);
constexpr Color kDanger = Color::Hex(0xE2483D);
constexpr Color kStripe = Color::Hex(0x20242B);
// Supports reach down to this height in the world. Subtracting the spot's own height turns it into
// the frame's space, so legs grow with the height of the road.
constexpr float kFoot = Environments::kWaterLevel - 1;

/// Half a truck, and what a driver wants to spare.
constexpr float kHalfPassage = 1.9f;
const Vec3 kBlock{3, 2.6f, 2.4f};
constexpr float kSliderTravel = 7.5f;
constexpr float kHammerArm = 11;
constexpr float kHammerSwing = 55;
constexpr float kSpinnerSetBack = 1.2f;  // Of its post, from the edge of the road.
constexpr float kFloorShare = 0.4f;
constexpr float kTruckMass = 7000;

/// Moves a kinematic body by the game's clock. `pose` gets the number of periods that have passed.
class Clockwork : public Component {
public:
    float period = 1;
    std::function<void(Transform&, float)> pose;

protected:
    // Takes up the right pose at once, before the first physics step. `pose` and `period` must be
    // set by then, as an empty function throws when called.
    void OnCreate() override { OnPhysicsStep(); }
    // Worked out from the clock each time, not added up, so the motion cannot drift away from the
    // whole periods.
    void OnPhysicsStep() override { pose(GetTransform(), Time::Now() / period); }
};

SceneObject& AddFrame(SceneObject& parent, std::string name, const Spot& spot, const MeshBuilder& frame) {
    MeshRenderer& renderer = frame.AddTo(parent, std::move(name), spot.position, spot.Rotation());
    renderer.isStatic = true;
    renderer.Owner().layer = Layers::kHiddenFromMinimap;
    return renderer.Owner();
}

/// The part that moves, and that throws a truck off when it meets one.
void AddStriker(MeshRenderer& look, const Vec3& centre, const Vec3& size, float period,
                std::function<void(Transform&, float)> pose) {
    SceneObject& object = look.Owner();
    object.AddComponent<RigidBody>().isKinematic = true;
    auto& collider = object.AddComponent<BoxCollider>();
    collider.center = centre;
    collider.size = size;
    auto& clockwork = object.AddComponent<Clockwork>();
    clockwork.period = period;
    clockwork.pose = std::move(pose);
}

void StripedBlock(MeshBuilder& mesh, const Vec3& centre, const Color& color) {
    mesh.Use(Materials::Gloss(), color).Box(centre, kBlock, 0.25f);
    // The stripes are 4 cm larger than the block, so they stand 2 cm proud of its faces instead of
    // sharing a surface with them.
    mesh.Use(Materials::Matte(), kStripe).Row(centre - kRight * 0.9f, centre + kRight * 0.9f, 3, [&] {
        mesh.Box({}, {0.4f, kBlock.y + 0.04f, kBlock.z + 0.04f}, 0.12f);
    });
}

/// The share of its period in which something that swings out to `amplitude` is within `limit` of the middle.
float ShareWithin(float limit, float amplitude) {
    // Holds for a motion of `amplitude * sin(pi * periods)`, which passes the middle once in each
    // period. The slider has a limit of 3.4 m and an amplitude of 7.5 m, which gives 0.30, or 1.2
    // s of a period of 4 s. `limit` must not exceed `amplitude`, or the arcsine is not a number.
    return 2 * std::asin(limit / amplitude) / kPi;
}

/// How far something in the floor is from its place of rest, 0..1. It is out for `kFloorShare` of each period.
float FloorStroke(float periods) {
    // Fully out up to 0.1 periods either side of a whole one, half out at 0.15 and home from 0.2
    // on. So it is out at all for 0.4 of the period, but fully for only 0.2.
    return 1 - glm::smoothstep(0.1f, kFloorShare / 2, std::abs(periods - std::round(periods)));
}

}  // namespace

float SliderBlocks(float period) {
    return period * ShareWithin(kHalfPassage + kBlock.x / 2, kSliderTravel);
}

float HammerBlocks(float period) {
    // Turns the distance aside into an angle of the arm, since the swing is a sine of degrees: 3.9
    // m on an arm of 11 m is 20.8 degrees. Against a swing of 55 that blocks about a quarter of
    // the period.
    const float aside = glm::degrees(std::asin((kHalfPassage + kBlock.x / 2 + 0.5f) / kHammerArm));
    return period * ShareWithin(aside, kHammerSwing);
}

float SpinnerBlocks(float period) {
    // The arm makes one full turn in a period, so this share stands for about 151 degrees of it.
    return period * 0.42f;
}

float WindmillBlocks(float period) {
    // The sails make only a quarter turn in a period, as the next one then takes the place of the
    // last. The share stands for about 40 degrees.
    return period * 0.44f;
}

float FloorBlocks(float period) {
    // Counts the whole time that the floor is out of place, the strokes included: 2 s of a period
    // of 5 s.
    return period * kFloorShare;
}

float SpinnerReach(float width) {
    return width + kSpinnerSetBack;
}

void Slider(SceneObject& parent, const Spot& spot, float /*width*/, float period) {
    // The travel is fixed whatever the width of the road. Half the block and a little more are
    // added, so that it stops short of the end plates.
    const float end = kSliderTravel + kBlock.x / 2 + 0.4f;
    MeshBuilder track;
    track.Paint(kSteel).Box({0, -0.45f, 0}, {2 * end, 0.7f, kBlock.z + 0.4f}, 0.08f).Mirrored([&] {
        track.Cylinder({end - 1, kFoot - spot.position.y, 0}, {end - 1, -0.6f, 0}, 0.6f);
        track.Box({end, 0.3f, 0}, {0.5f, 1.8f, kBlock.z + 0.4f}, 0.1f);
    });
    SceneObject& frame = AddFrame(parent, "Slider", spot, track);

    MeshBuilder block;
    const Vec3 centre = kUp * (kBlock.y / 2 + 0.02f);
    StripedBlock(block, centre, Props::kLineYellow);
    MeshRenderer& look = block.AddTo(frame, "Block");
    look.Owner().AddComponent<ForcePushCar>().magnitude = -1'200'000;
    AddStriker(look, centre, kBlock, period, [](Transform& moved, float periods) {
        // In the middle at each whole period, going right and left by turns, and at an end halfway
        // between. There and back takes two periods.
        moved.SetLocalPosition(kRight * kSliderTravel * std::sin(kPi * periods));
    });
}

void Hammer(SceneObject& parent, const Spot& spot, float width, float period) {
    // With the pivot 12.6 m up and an arm of 11 m, the block clears the road by 0.3 m at its
    // lowest.
    const float top = kHammerArm + kBlock.y / 2 + 0.3f;
    const float leg = std::max(width / 2 + 1.5f, 5.0f);
    MeshBuilder gantry;
    gantry.Paint(kSteel).Cylinder({0, top, -2.9f}, {0, top, 2.9f}, 0.4f).Row({0, 0, -2.4f}, {0, 0, 2.4f}, 2, [&] {
        gantry.Mirrored([&] {
            gantry.Beam({leg, kFoot - spot.position.y, 0}, {leg, 6, 0}, {0.6f, 0.6f}, 0.08f);
            gantry.Beam({leg, 5.8f, 0}, {0, top, 0}, {0.55f, 0.55f}, 0.08f);
        });
    });
    SceneObject& frame = AddFrame(parent, "Hammer", spot, gantry);

    MeshBuilder weight;
    const Vec3 centre = -kUp * kHammerArm;
    weight.Use(Materials::Metal(), kSteel).Cylinder({}, centre, 0.2f).Cylinder({0, 0, -0.6f}, {0, 0, 0.6f}, 0.6f);
    StripedBlock(weight, centre, kDanger);
    AddStriker(weight.AddTo(frame, "Weight", kUp * top), centre, kBlock, period, [](Transform& moved, float periods) {
        moved.SetLocalRotation(Euler(0, 0, kHammerSwing * std::sin(kPi * periods)));
    });
}

void Spinner(SceneObject& parent, const Spot& spot, float width, float period) {
    // The frame stands at the post and not at the middle of the road, so the arm can simply turn
    // about its own origin.
    const Spot post = spot.Moved(width / 2 + kSpinnerSetBack, 0);
    MeshBuilder column;
    column.Paint(kSteel).Cylinder(kUp * (kFoot - spot.position.y), kUp * 0.7f, 0.8f, 12, 0.1f);
    SceneObject& frame = AddFrame(parent, "Spinner", post, column);

    constexpr int kBands = 6;
    // On a road 7 m wide the arm is 7.9 m long and ends 0.3 m short of the far edge.
    const float length = SpinnerReach(width) - 0.3f;
    MeshBuilder arm;
    arm.Use(Materials::Gloss(), kDanger).Cylinder(kUp * 0.7f, kUp * 2.1f, 0.95f, 12, 0.15f);
    for (int band = 0; band < kBands; ++band) {
        // The arm is built to the left, so unturned, as at each whole period, it lies straight
        // across the road.
        const auto at = [&](int i) { return Vec3(-length * static_cast<float>(i) / kBands, 1.4f, 0); };
        arm.Paint(band % 2 == 0 ? kDanger : Props::kLineWhite).Cylinder(at(band), at(band + 1), 0.4f);
    }
    AddStriker(arm.AddTo(frame, "Arm"), {-length / 2, 1.4f, 0}, {length, 0.8f, 0.8f}, period,
               [](Transform& moved, float periods) { moved.SetLocalRotation(Euler(0, 360 * periods, 0)); });
}

void Windmill(SceneObject& parent, const Spot& spot, float width, float period) {
    constexpr float kSail = 13;
    constexpr float kSailWidth = 2.2f;
    constexpr Color kTimber = Color::Hex(0x7A5233);
    // Half a metre more than a sail's length, which keeps the tips that far above the road.
    const Vec3 hub = kUp * (kSail + 0.5f);
    const float leg = width / 2 + 1.2f;
    MeshBuilder mill;
    mill.Paint(kTimber)
        .Box({0, 8.2f, 4.6f}, {2 * leg + 1.4f, 0.7f, 7}, 0.1f)
        .Cylinder(hub, hub + kForward * 3.0f, 0.4f);
    mill.Row({0, 0, 2}, {0, 0, 7.2f}, 2, [&] {
        mill.Mirrored([&] { mill.Cylinder({leg, kFoot - spot.position.y, 0}, {leg, 8, 0}, 0.45f); });
    });
    mill.Smoothing(0).Paint(Props::kLineWhite).Cone({0, 8.5f, 4.6f}, {0, 15, 4.6f}, 3.4f, 2.4f, 8);
    mill.Paint(kDanger).Cone({0, 15, 4.6f}, {0, 18, 4.6f}, 3, 0, 8);
    SceneObject& frame = AddFrame(parent, "Windmill", spot, mill);

    MeshBuilder sails;
    sails.Paint(kDanger).Sphere({}, 0.9f).Around(kForward, 4, [&] {
        sails.Paint(kTimber).Beam({}, kUp * kSail, {0.35f, 0.45f});
        for (int band = 0; band < 5; ++band) {
            sails.Use(Materials::NightGlow(), band % 2 == 0 ? kDanger : Props::kLineWhite);
            sails.Box(kUp * (kSail - 1.1f - 2.1f * static_cast<float>(band)), {kSailWidth, 2, 0.2f}, 0.05f);
        }
        // The next sail begins with a beam that sets only a colour, so the material has to be put
        // back here.
        sails.Use(Materials::Matte());
    });
    MeshRenderer& look = sails.AddTo(frame, "Sails", hub);
    // `AddStriker` gives one box, which covers the upright pair of sails. This one covers the
    // level pair, and both turn with the same body.
    look.Owner().AddComponent<BoxCollider>().size = {2 * kSail, kSailWidth, 0.6f};
    // A quarter turn for each period brings a sail straight down at every whole one.
    AddStriker(look, {}, {kSailWidth, 2 * kSail, 0.6f}, period,
               [](Transform& moved, float periods) { moved.SetLocalRotation(Euler(0, 0, 90 * periods)); });
}

void Pistons(SceneObject& parent, const Spot& spot, float width, float period) {
    constexpr float kStroke = 1.8f;
    MeshBuilder housing;
    housing.Paint(kStripe).Box({0, -1.1f, 0}, {width + 0.9f, 2.28f, 2}, 0.03f);
    SceneObject& frame = AddFrame(parent, "Pistons", spot, housing);

    // Their caps stand just proud of the road, to show where they are.
    MeshBuilder posts;
    const Vec3 end = kRight * (width / 2 - 0.7f);
    // The count is rounded down: a road 8 m wide gets 5 posts.
    posts.Row(-end, end, static_cast<int>(width / 1.4f), [&] {
        posts.Use(Materials::Gloss(), Props::kLineWhite).Cylinder(-kUp * kStroke, -kUp * 0.5f, 0.45f);
        posts.Use(Materials::Lamp(), kDanger).Cylinder(-kUp * 0.5f, kUp * 0.08f, 0.5f);
    });
    // A single box for the whole row, so the gaps between the posts are closed too. At rest its
    // top lies 5 cm below the road, where wheels do not meet it, and the stroke lifts it to 1.75
    // m.
    AddStriker(posts.AddTo(frame, "Posts"), -kUp * (kStroke / 2 + 0.05f), {width, kStroke, 1}, period,
               [](Transform& moved, float periods) { moved.SetLocalPosition(kUp * kStroke * FloorStroke(periods)); });
}

void Trapdoor(SceneObject& parent, const Spot& spot, float width, float period) {
    const float half = width / 2;
    const Vec3 end = kForward * (kTrapdoorLength / 2);
    MeshBuilder hinges;
    hinges.Mirrored([&] {
        hinges.Use(Materials::Matte(), kSteel).Box({half + 0.4f, -0.3f, 0}, {0.7f, 0.8f, kTrapdoorLength + 1}, 0.08f);
        hinges.Row(-end, end, 2, [&] {
            hinges.Use(Materials::Matte(), kSteel);
            hinges.Cylinder({half + 0.6f, kFoot - spot.position.y, 0}, {half + 0.6f, 2.2f, 0}, 0.25f);
            hinges.Use(Materials::Lamp(), kDanger).Sphere({half + 0.6f, 2.5f, 0}, 0.45f);
        });
    });
    SceneObject& frame = AddFrame(parent, "Trapdoor", spot, hinges);

    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 size{half, 0.4f, kTrapdoorLength};
        // Measured from the hinge at the road's edge, with the leaf reaching inwards to the
        // middle. Its top is level with the road, and a turn about the origin swings it on the
        // hinge.
        const Vec3 centre{-side * half / 2, -size.y / 2, 0};
        MeshBuilder leaf;
        leaf.Use(Materials::NightGlow(), Props::kLineYellow).Box(centre, size, 0.04f);
        leaf.Use(Materials::Matte(), kStripe).Row(centre - end * 0.8f, centre + end * 0.8f, 5, [&] {
            leaf.Box({}, {half - 0.3f, size.y + 0.05f, 0.9f});
        });
        AddStriker(leaf.AddTo(frame, "Leaf", kRight * side * half), centre, size, period,
                   [side](Transform& moved, float periods) {
                       // `side` mirrors the turn, so that the two leaves open alike. They hang at
                       // 85 degrees around each whole period.
                       moved.SetLocalRotation(Euler(0, 0, side * 85 * FloorStroke(periods)));
                   });
    }
}

void ForcePad(SceneObject& parent, const Spot& spot, float width, const Vec3& kick) {
    constexpr float kLength = 6;
    // An upward kick decides the colour first, then one without a sideways part; the last colour
    // is for kicks to the side.
    const Color color = Color::Hex(kick.y > 0 ? 0xC070FF : kick.x == 0 ? 0x3DD68C : 0xFF8A2A);
    const Quat towards = LookRotation(kick.x == 0 ? kForward : Flat(kick));
    MeshBuilder pad;
    pad.Paint(kStripe).Box({}, {width - 1.2f, 0.05f, kLength}, 0.02f);
    pad.Use(Materials::Lamp(), color).At(kUp * 0.03f, towards, [&] {
        pad.Row({0, 0, -1.3f}, {0, 0, 1.3f}, 3, [&] {
            pad.Mirrored([&] { pad.Extrude({{0, 0.1f}, {1.5f, -0.8f}, {1.5f, -0.2f}, {0, 0.7f}}, Axis::Y, 0, 0.02f); });
        });
    });
    SceneObject& object = AddFrame(parent, "Force pad", spot, pad);

    // So low that only a truck's chassis enters it, since each collider that does gets the push.
    auto& zone = object.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {width, 1.6f, 1};
    // A force that acts for one physics step changes the velocity by force times step over mass,
    // so this gives `kick` to a truck of `kTruckMass`. With a step of 0.02 s, for example, 5 m/s
    // would take 1.75 million newtons. The spot's rotation turns the kick into world space.
    object.AddComponent<AddForceToCar>().forceApplied = spot.Rotation() * kick * (kTruckMass / Time::kPhysicsStep);
}

}  // namespace Vrell::Content::Hazards
