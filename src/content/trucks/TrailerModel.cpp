/*
 * Models a trailer as meshes, wheels and colliders from a TrailerDesign. BuildTrailer lets one
 * TrailerBodywork draw the frame, the running gear, the tail and a body by kind, turns that into
 * objects with Finish, and then adds legs and axles as parts of their own. The stations along the
 * trailer are worked out once from its length and axle count, and mesh, wheels and colliders share
 * them. Z runs forwards from the middle, y up from the ground. A finish such as Matte or Gloss
 * stays in force for later mesh calls until the next one.
 */
#include "content/trucks/TrailerModel.h"

#include "content/props/Freight.h"
#include "content/trucks/parts/Bodywork.h"
#include "content/trucks/parts/Wheels.h"

using namespace Engine;
using namespace Vrell::Content::VehicleColors;

namespace Vrell::Content {
namespace {

using Kind = TrailerDesign::Kind;

constexpr float kSide = kVehicleWidth / 2;
constexpr float kWheelRadius = 0.5f;
constexpr float kAxleGap = 1.25f;
constexpr float kUnderside = kCouplingHeight + 0.02f;
constexpr float kDeck = kDeckHeight;
constexpr float kBoxTop = 3.95f;
constexpr float kLegX = 0.62f;
constexpr float kLegKnee = 0.55f;  ///< The height down to which the fixed half of a leg reaches.
constexpr Color kPanel = Color::Hex(0xEDEFF0);
constexpr Color kWarningRed = Color::Hex(0xD2261E);

/// Models one trailer: the running gear that all kinds share, and then its kind of body.
class TrailerBodywork : public Bodywork {
public:
    explicit TrailerBodywork(const TrailerDesign& trailerDesign) : design(trailerDesign) {}

    // Held by reference, so the design has to outlive this object.
    const TrailerDesign& design;
    // Each of these builds on fields above it, so their order matters. A length of 13.6 with three
    // axles gives front 6.8, back -6.8, kingpin 5.95, legs 3.45, lastAxle -5.7 and firstAxle -5.7
    // + 2 * 1.25 = -3.2.
    const float front = design.length / 2;
    const float back = -front;
    const float kingpin = front - 0.85f;
    const float legs = kingpin - 2.5f;  ///< Clear of the longest tractor's tail as it swings.
    const float lastAxle = back + (design.axles > 2 ? 1.1f : 1.5f);
    const float firstAxle = lastAxle + kAxleGap * (design.axles - 1);

    void AddFrame() {
        // The girder is deep behind the legs and rises to kUnderside ahead of them, which leaves
        // the space over the tractor free.
        const Outline girder{{front - 0.1f, kDeck - 0.03f}, {back + 0.05f, kDeck - 0.03f}, {back + 0.05f, 0.95f},
                             {legs + 0.1f, 0.95f},          {legs + 0.6f, kUnderside},     {front - 0.1f, kUnderside}};
        Matte(kFrame).Mirrored([&] {
            mesh.Extrude(girder, Axis::X, 0.38f, 0.54f);
            mesh.Block({kLegX - 0.08f, kLegKnee, legs - 0.08f}, {kLegX + 0.08f, kDeck - 0.04f, legs + 0.08f}, 0.015f);
            mesh.Beam({kLegX, 0.65f, legs}, {0.48f, 1.0f, legs - 0.7f}, {0.05f, 0.05f});
        });
        // Not mirrored: it joins the legs and sticks out 0.3 beyond one of them.
        mesh.Beam({-kLegX, 0.75f, legs}, {kLegX + 0.3f, 0.75f, legs}, {0.04f, 0.04f});
        mesh.Block({-0.8f, kUnderside - 0.015f, kingpin - 0.6f}, {0.8f, kDeck - 0.04f, front - 0.08f});
        Metal(kSteel).Cylinder({0, kCouplingHeight - 0.1f, kingpin}, {0, kUnderside, kingpin}, 0.04f, 8);
    }

    void AddRunningGear() {
        // Coordinates inside are relative to one axle. With a single axle both ends of the row are
        // the same point.
        Matte(kPlastic).Row({0, kWheelRadius, firstAxle}, {0, kWheelRadius, lastAxle}, design.axles, [&] {
            mesh.Cylinder({-0.7f, 0, 0}, {0.7f, 0, 0}, 0.08f, 8);
            mesh.Mirrored([&] {
                mesh.Cylinder({0.46f, 0, -0.2f}, {0.46f, 0.48f, -0.2f}, 0.13f, 8);
                Mudguard({kTwinWheelX, 0, 0}, kWheelRadius + 0.08f, 0.64f, 12, 168);
            });
        });
        const float flap = lastAxle - kWheelRadius - 0.12f;
        Matte(kRubber).Mirrored([&] { mesh.Block({0.62f, 0.2f, flap - 0.012f}, {1.22f, 0.7f, flap + 0.012f}); });

        // Rails that keep cyclists out from under the body.
        const float from = legs - 0.35f;
        // Z grows forwards, so this rear end is the smaller number and comes first in Block. With
        // three axles on a length of 13.6 the rails run from 3.1 back to -2.4.
        const float to = firstAxle + kWheelRadius + 0.3f;
        mesh.Mirrored([&] {
            for (const float y : {0.58f, 0.88f})
                Matte(kAluminium).Block({kSide - 0.07f, y - 0.05f, to}, {kSide - 0.03f, y + 0.05f, from});
            Matte(kFrame).Row({0, 0, from - 0.2f}, {0, 0, to + 0.2f}, 3, [&] {
                mesh.Block({kSide - 0.12f, 0.55f, -0.03f}, {kSide - 0.07f, 1.08f, 0.03f});
                mesh.Block({0.5f, 1.02f, -0.03f}, {kSide - 0.12f, 1.08f, 0.03f});
            });
        });
        for (const float z : {from - 0.1f, (from + to) / 2, to + 0.1f}) {
            LampPair(Lamp::Marker, RoundedRectangle({0.12f, 0.05f}, 0.01f, 1), {kSide - 0.01f, 0.88f, z}, 90, 0.03f);
        }
    }

    void AddTail() {
        Matte(kFrame).Block({-kSide + 0.02f, 0.92f, back + 0.05f}, {kSide - 0.02f, kUnderside + 0.05f, back + 0.16f},
                            0.015f);
        mesh.Mirrored([&] { mesh.Block({0.4f, 0.5f, back + 0.08f}, {0.52f, 0.95f, back + 0.18f}); });
        TailLamps({0.86f, 1.08f, back - 0.01f});

        constexpr int kStripes = 9;
        constexpr float kStripe = 2.34f / kStripes;
        // Nine stripes of 0.26 cover 2.34. Counted from the middle, i = 0 to 8 becomes -4 to 4,
        // with the outer centres at 1.04 on either side; both ends are red because 0 and 8 are
        // even.
        for (int i = 0; i < kStripes; ++i) {
            const int fromMiddle = i - kStripes / 2;
            Matte(i % 2 == 0 ? kWarningRed : kPanel)
                .Box({static_cast<float>(fromMiddle) * kStripe, 0.52f, back + 0.05f}, {kStripe, 0.14f, 0.1f});
        }
    }

    void AddBox() {
        // The panel is set in 0.02 from the sides, so the rails and posts stand proud and the
        // painted bands have room in front of it.
        Matte(kPanel).Block({-kSide + 0.02f, kUnderside + 0.02f, back + 0.03f},
                            {kSide - 0.02f, kBoxTop - 0.015f, front - 0.02f}, 0.04f);
        Matte(kAluminium).Mirrored([&] {
            mesh.Block({kSide - 0.07f, kUnderside, back}, {kSide, kDeck + 0.06f, front}, 0.015f);
            mesh.Block({kSide - 0.09f, kBoxTop - 0.1f, back}, {kSide, kBoxTop, front}, 0.02f);
            mesh.Row({0, 0, back + 0.055f}, {0, 0, front - 0.055f}, 2, [&] {
                mesh.Block({kSide - 0.11f, kDeck, -0.06f}, {kSide + 0.004f, kBoxTop - 0.02f, 0.06f}, 0.02f);
            });
        });
        // The count is cut to a whole number: a length of 13.6 gives 13 ribs.
        mesh.Row({0, kBoxTop - 0.02f, back + 0.05f}, {0, kBoxTop - 0.02f, front - 0.05f},
                 static_cast<int>(design.length), [&] {
                     mesh.Box({}, {kVehicleWidth - 0.1f, 0.035f, 0.07f});
                 });

        // Draws one slanted band on both sides, with its top 1.5 further back than its foot. A
        // smaller lift lies further out, and it has to stay below the panel's 0.02 or the band
        // sinks into it. The three bands can share 0.012 because they do not meet: from their
        // common start they cover -0.5 to 1.2, 1.35 to 1.9 and 2.05 to 2.23.
        const auto sweep = [&](const Color& color, float shift, float width, float lift) {
            const float z = back + design.length * 0.3f + shift;
            const float low = kDeck + 0.06f;
            const float high = kBoxTop - 0.1f;
            Matte(color).Mirrored([&] {
                mesh.Polygon(Section({{z, low}, {z + width, low}, {z + width - 1.5f, high}, {z - 1.5f, high}}, Axis::X,
                                     kSide - lift),
                             kRight);
            });
        };
        sweep(design.paint, -0.5f, 1.7f, 0.012f);
        sweep(Lerp(design.paint, kPanel, 0.45f), 1.35f, 0.55f, 0.012f);
        sweep(kAmber, 2.05f, 0.18f, 0.012f);
        // At 0.006 this strip lies in front of the bands and covers their feet without sharing a
        // plane with them.
        Matte(design.paint).Mirrored([&] {
            mesh.Polygon(Section(Rectangle({back + 0.1f, kDeck + 0.06f}, {front - 0.1f, kDeck + 0.42f}), Axis::X,
                                 kSide - 0.006f),
                         kRight);
        });

        mesh.At({0, kDeck, back + 0.03f}, [&] {
            Matte(design.paint).Quad({0, 0.24f, -0.005f}, {2.3f, 0.36f}, -kForward);
            AddCargoDoors(mesh, {2.3f, kBoxTop - kDeck - 0.1f});
        });
        LampPair(Lamp::Tail, RoundedRectangle({0.16f, 0.06f}, 0.02f, 1), {0.98f, kBoxTop - 0.07f, back - 0.01f}, 180);
    }

    void AddFlatbed() {
        Gloss(design.paint).Block({-kSide, kUnderside, back}, {kSide, kDeck - 0.015f, front}, 0.02f);
        mesh.Block({-kSide + 0.03f, kDeck - 0.05f, front - 0.1f}, {kSide - 0.03f, 2.65f, front - 0.04f}, 0.02f);
        mesh.Row({-kSide + 0.06f, 0, 0}, {kSide - 0.06f, 0, 0}, 5, [&] {
            mesh.Block({-0.05f, kDeck - 0.05f, front - 0.15f}, {0.05f, 2.7f, front}, 0.015f);
        });
        constexpr int kPlanks = 9;
        constexpr float kPlank = 2.34f / kPlanks;
        for (int i = 0; i < kPlanks; ++i) {
            const int fromMiddle = i - kPlanks / 2;
            // The shade cycles through 0.85, 0.99 and 0.92, so that neighbouring planks differ.
            Matte(Color::Hex(0xA47A4C).Shaded(0.85f + 0.07f * (i * 2 % 3)))
                .Box({static_cast<float>(fromMiddle) * kPlank, kDeck - 0.02f, -0.03f},
                     {kPlank - 0.015f, 0.04f, design.length - 0.24f});
        }
        if (!design.loaded) return;
        // A length of 13.6 gives 4 stacks, a pitch of 3.275 and a reach of 4.9125, the distance
        // from the middle to the centres of the outer stacks. Each stack is 0.3 shorter than the
        // pitch, which leaves a gap.
        const int stacks = static_cast<int>(design.length / 3.3f);
        const float pitch = (design.length - 0.5f) / stacks;
        const float reach = pitch * (stacks - 1) / 2;
        mesh.Row({0, kDeck, -reach}, {0, kDeck, reach}, stacks, [&] {
            AddTimberStack(mesh, {2.2f, 1.15f, pitch - 0.3f});
        });
    }

    void AddTank() {
        constexpr float kRadius = 1.0f;
        constexpr float kTop = kDeck - 0.02f + 2 * kRadius;
        const float length = design.length - 0.1f;
        const auto hoop = [&](float z, float width, float proud) {
            mesh.Lathe({0, 0, z}, kForward,
                       {{kRadius, -width}, {kRadius + proud, -width}, {kRadius + proud, width}, {kRadius, width}}, 24);
        };
        mesh.At({0, kTop - kRadius, back + 0.08f}, [&] {
            // Widens the round tank to an ellipse, 2.4 across and 2 high. The hoops are drawn
            // inside the same scaling and so follow it.
            mesh.Scaled({1.2f, 1, 1}, [&] {
                Metal().Lathe({}, kForward,
                              {{0, 0},
                               {0.5f, 0.05f},
                               {0.86f, 0.17f},
                               {kRadius, 0.38f},
                               {kRadius, length - 0.38f},
                               {0.86f, length - 0.17f},
                               {0.5f, length - 0.05f},
                               {0, length}},
                              24);
                Gloss(design.paint);
                for (const float z : {1.1f, length - 1.1f}) hoop(z, 0.45f, 0.008f);
                Metal(kAluminium);
                for (const float share : {0.3f, 0.5f, 0.7f}) hoop(length * share, 0.04f, 0.025f);
            });
        });
        Gloss(design.paint).Row({0, 0, back + 0.9f}, {0, 0, front - 0.7f}, 5, [&] {
            mesh.TaperedBox({0, kDeck + 0.14f, 0}, {1.1f, 0.42f, 0.22f}, {1.85f, 0.22f}, {}, 0.02f);
        });

        Matte(kSteel).Block({-0.42f, kTop - 0.06f, back + 0.35f}, {0.42f, kTop + 0.04f, front - 0.8f}, 0.02f);
        Metal(kAluminium).Row({0, kTop, back + 1.6f}, {0, kTop, front - 1.6f}, 4, [&] {
            mesh.Cylinder({}, kUp * 0.17f, 0.28f, 12, 0.04f);
        });
        mesh.Mirrored([&] {
            mesh.Tube({{0.22f, kDeck - 0.1f, back + 0.02f},
                       {0.22f, kTop, back + 0.02f},
                       {0.22f, kTop + 0.2f, back + 0.2f},
                       {0.22f, kTop + 0.2f, back + 0.6f},
                       {0.22f, kTop, back + 0.7f}},
                      0.022f, 5);
            mesh.Cylinder({1.05f, kDeck, lastAxle}, {1.05f, kDeck, legs}, 0.1f, 8, 0.02f);
        });
        // Rungs 0.44 wide reach both ladder rails, which stand at 0.22 on either side.
        mesh.Row({0, kDeck + 0.1f, back + 0.02f}, {0, kTop - 0.1f, back + 0.02f}, 7, [&] {
            mesh.Box({}, {0.44f, 0.03f, 0.03f});
        });
        mesh.At({0.62f, kTop - kRadius, back + 0.1f}, Euler(0, -10, 45), [&] {
            Matte(kWarningRed).Box({}, {0.3f, 0.3f, 0.03f});
        });
    }

    void AddSkeleton() {
        Matte(kFrame).Row({0, 0, back + 0.14f}, {0, 0, front - 0.14f}, 4, [&] {
            mesh.Block({-kSide + 0.02f, kUnderside, -0.1f}, {kSide - 0.02f, kDeck, 0.1f}, 0.02f);
        });
        Matte(kAmber).Row({0, 0, back + 0.14f}, {0, 0, front - 0.14f}, 2, [&] {
            mesh.Mirrored([&] { mesh.Box({kSide - 0.08f, kDeck - 0.06f, 0}, {0.17f, 0.16f, 0.24f}, 0.02f); });
        });
        if (!design.loaded) return;
        mesh.At({0, kDeck, 0}, [&] {
            AddContainer(mesh, {2.44f, kBoxTop - kDeck, design.length - 0.08f}, design.paint);
        });
    }

    /// Answers the height of the top.
    float AddBody() {
        // The answer decides how high the bounds and the upper collider reach. A loaded flatbed
        // gives the height of its headboard posts, and a loaded container trailer kBoxTop, where
        // the container from AddSkeleton ends.
        switch (design.kind) {
            case Kind::Box: AddBox(); return kBoxTop;
            case Kind::Flatbed: AddFlatbed(); return design.loaded ? 2.7f : kDeck;
            case Kind::Tanker: AddTank(); return 3.55f;
            case Kind::Container: AddSkeleton(); break;
        }
        return design.loaded ? kBoxTop : kDeck;
    }
};

// The legs are a mesh of their own so that they can move apart from the body. They hang on
// model.body, so Finish has to have run before.
void AddLegs(TrailerModel& model, float z) {
    Bodywork legs;
    legs.Matte(kSteel).Mirrored([&] {
        legs.mesh.Block({kLegX - 0.055f, 0.04f, -0.055f}, {kLegX + 0.055f, kLegKnee + 0.1f, 0.055f});
        legs.mesh.TaperedBox({kLegX, 0.035f, 0}, {0.3f, 0.07f, 0.34f}, {0.2f, 0.22f});
    });
    model.legs = legs.mesh.AddTo(*model.body, "Legs", {0, 0, z}).GetTransform();
    // When down, the sliding half reaches 0.1 up into the fixed one. A travel of 0.55 - 0.1 = 0.45
    // lifts its foot from the ground to 0.45.
    model.legTravel = kLegKnee - 0.1f;
    model.feet = {Vec3(-kLegX, 0, z), Vec3(kLegX, 0, z)};
}

}  // namespace

TrailerModel BuildTrailer(SceneObject& root, const TrailerDesign& design) {
    TrailerBodywork trailer(design);
    trailer.AddFrame();
    trailer.AddRunningGear();
    trailer.AddTail();
    const float top = trailer.AddBody();

    TrailerModel model;
    trailer.Finish(root, model);
    AddLegs(model, trailer.legs);
    const auto rims = Material::Make({.color = kAluminium});
    for (int i = 0; i < design.axles; ++i) {
        // Steps back from the first axle by the gap that also spaces the mudguards in
        // AddRunningGear, so each pair of wheels lands under its own: with three axles on a length
        // of 13.6, z is -3.2, -4.45 and -5.7.
        AddAxle(
            root, model,
            {.z = trailer.firstAxle - kAxleGap * i, .radius = kWheelRadius, .twinTyres = true, .rimMaterial = rims});
    }

    model.kingpin = {0, kCouplingHeight, trailer.kingpin};
    model.deck = ModelBox::Between({-kSide, kDeck, trailer.back}, {kSide, kDeck, trailer.front});
    model.bounds = ModelBox::Between({-kSide, 0, trailer.back}, {kSide, top, trailer.front});
    // The upper box spans the full length. The lower one stops 0.2 behind the legs, so that the
    // space under the front stays open for the tractor.
    model.colliders = {ModelBox::Between({-kSide, kUnderside, trailer.back}, {kSide, top, trailer.front}),
                       ModelBox::Between({-kSide, 0.5f, trailer.back}, {kSide, kUnderside, trailer.legs - 0.2f})};
    return model;
}

}  // namespace Vrell::Content
