/*
 * Builds one tractor unit from a design and returns handles to its parts, materials and measures.
 * BuildTruck() makes the four materials first, because the wheels and other parts take them from
 * the model. The bodywork then gathers its shapes and puts them into the scene in Finish(); the
 * helpers for wipers, steering wheel and plates hang their parts on model.body and so must follow
 * it. Placement starts from one TruckLayout, with the nose towards +z.
 */
#include "content/trucks/TruckModel.h"

#include "content/props/Materials.h"
#include "content/trucks/parts/Plates.h"
#include "content/trucks/parts/TruckBodywork.h"
#include "content/trucks/parts/Wheels.h"
#include "engine/ui/text/WorldText.h"

using namespace Engine;
using namespace Vrell::Content::VehicleColors;

namespace Vrell::Content {
namespace {

// Works on a copy, so recolouring one truck leaves the shared material and other trucks alone.
std::shared_ptr<Material> Tinted(const Material& base, const Color& color) {
    auto material = Material::Make(base);
    material->color = color;
    return material;
}

void AddWheels(SceneObject& root, const TruckBodywork& truck) {
    TruckModel& model = truck.model;
    const AxleDesign axle{.radius = truck.at.wheelRadius,
                          .knobbly = truck.design.family == TruckDesign::Family::OffRoad,
                          .rimMaterial = model.rimMaterial};
    // The front axle goes in first because BuildCatalogueTruck() tells the wheels apart by their
    // place in the list.
    AxleDesign front = axle;
    front.z = truck.at.frontAxle;
    front.steered = true;
    front.caliperMaterial = model.caliperMaterial;
    AddAxle(root, model, front);

    AxleDesign rear = axle;
    rear.twinTyres = !axle.knobbly;
    rear.driven = true;
    for (const float z : truck.at.rearAxles) {
        rear.z = z;
        AddAxle(root, model, rear);
    }
}

void AddWipers(const TruckLayout& at, TruckModel& model) {
    const float length = (at.windowTop - at.belt) * 0.88f;
    MeshBuilder blade;
    blade.Paint(kShadow).Beam({}, {-length * 0.6f, 0.035f, 0}, {0.012f, 0.012f});
    blade.Beam({-length * 0.25f, 0.04f, 0}, {-length, 0.06f, 0}, {0.014f, 0.018f})
        .Cylinder({0, 0, -0.05f}, {0, 0, 0.015f}, 0.025f, 6);
    const Prop prop = blade.ToProp();

    for (const float x : {-0.14f, 0.72f}) {
        // The mount lies in the plane that the blade sweeps, which on a curved screen is only nearly the glass.
        const auto onGlass = [&](float dx, float dy) {
            return Vec3(x + dx, at.belt + dy, at.cab.FrontAt(x + dx, at.belt + dy) + 0.05f);
        };
        const Vec3 pivot = onGlass(0, 0.01f);
        const Vec3 up = onGlass(0, length) - pivot;
        // Both vectors lie in the swept plane, one along +x and one up the glass, and their
        // product in this order points forward, out of the cab. Swapping them would turn the wiper
        // to face inwards.
        const Vec3 outwards = glm::cross(pivot - onGlass(-length, 0.01f), up);
        MeshRenderer& wiper =
            prop.AddTo(model.body->AddChild("WiperMount", pivot, LookRotation(outwards, up)), "Wiper");
        wiper.castShadows = false;
        // The mount holds the slope of the glass, so a turn of the wiper about its own z axis
        // sweeps the screen.
        model.wipers.emplace_back(wiper.GetTransform());
    }
}

void AddSteeringWheel(const TruckLayout& at, TruckModel& model) {
    MeshBuilder mesh;
    mesh.Paint(kShadow).Lathe({}, kForward, Arc({0.2f, 0}, 0.018f, -180, 180, 5), 18);
    mesh.Paint(kPlastic).Cylinder({0, 0, -0.015f}, {0, 0, 0.2f}, 0.055f, 8);
    for (const Vec3& end : {Vec3{-0.2f, 0, 0}, {0.2f, 0, 0}, {0, -0.2f, 0}})
        mesh.Beam({0, 0, 0.01f}, end, {0.025f, 0.035f});

    const Vec3 place{model.driverEye.x, at.belt - 0.1f, at.cab.SideStartAt(at.belt) - 0.46f};
    // The column takes the tilt of 35 degrees, which leaves the wheel below it free to turn about
    // its own axis.
    MeshRenderer& wheel = mesh.AddTo(model.body->AddChild("SteeringColumn", place, Euler(35, 0, 0)), "SteeringWheel");
    wheel.castShadows = false;
    wheel.drawDistance = 4;
    model.steeringWheel = wheel.GetTransform();
}

TruckModel::Plate AddPlate(SceneObject& body, std::string name, const Vec3& position, float yaw) {
    SceneObject& object = body.AddChild(std::move(name), position, Euler(0, yaw, 0));
    MeshRenderer& renderer = MeshRenderer::Add(object, PlateMesh(), Tinted(*Materials::Matte(), kWhite));
    renderer.castShadows = false;
    return {renderer, AddPlateText(object)};
}

void Measure(const TruckLayout& at, TruckModel& model) {
    constexpr float kSide = kVehicleWidth / 2;
    constexpr float kClearance = 0.45f;
    const float front = at.nose + (at.IsCabOver() ? 0.05f : 0.16f);
    const float top = at.Crown().Top();
    const float deck = kCouplingHeight - 0.15f;
    model.bounds = ModelBox::Between({-kSide, 0, at.tail}, {kSide, top, front});
    // The low box ends 0.15 under the coupling height and the cab's box starts there, so the space
    // above the chassis behind the cab stays free for a trailer to couple.
    model.colliders = {ModelBox::Between({-kSide, kClearance, at.tail}, {kSide, deck, front}),
                       ModelBox::Between({-at.halfWidth, deck, at.cabBack}, {at.halfWidth, top, at.cabFront})};
    if (!at.IsCabOver())
        model.colliders.push_back(ModelBox::Between({-1, deck, at.cabFront}, {1, at.belt - 0.15f, at.nose}));

    model.smokeMount =
        at.IsCabOver() ? Vec3(0, 1.3f, at.cabBack - 0.2f) : Vec3(0, at.belt - 0.1f, at.nose - at.bonnet / 2);
    const float tanks = (at.Midriff().x + at.Midriff().y) / 2;
    model.flameMounts = {Vec3(-1, 1.3f, at.frontAxle), Vec3(1, 1.3f, at.frontAxle), Vec3(-0.9f, 1.05f, tanks),
                         Vec3(0.9f, 1.05f, tanks)};
    model.boostMounts = {Vec3(-0.42f, 0.55f, at.tail), Vec3(0.42f, 0.55f, at.tail)};
}

}  // namespace

TruckModel BuildTruck(SceneObject& root, const TruckDesign& design) {
    TruckModel model;
    model.bodyMaterial = Tinted(*Materials::Gloss(), design.paint);
    model.glassMaterial = Tinted(*Materials::Glass(), Color::Hex(0x3C5A70));
    model.rimMaterial = Material::Make({.color = kAluminium, .gloss = 0.7f, .reflection = 0.2f});
    model.caliperMaterial = Tinted(*Materials::Matte(), Color::Hex(0xC8281E));

    TruckBodywork truck(design, model);
    AddCab(truck);
    AddInterior(truck);
    AddFront(truck);
    AddChassis(truck);
    truck.Finish(root, model);

    const TruckLayout& at = truck.at;
    AddWheels(root, truck);
    AddWipers(at, model);
    AddSteeringWheel(at, model);
    // An unturned plate faces backwards, so the front one is turned half round.
    model.frontPlate = AddPlate(*model.body, "FrontPlate", truck.frontPlate, 180);
    model.backPlate = AddPlate(*model.body, "BackPlate", {0, 0.84f, at.tail - 0.012f}, 0);
    const Hull::Level roof = at.Crown().levels.back();
    model.spoilerMount = model.body->AddChild("SpoilerMount", {0, roof.y, roof.back + 0.18f});
    // Fits the spoiler to the roof, across only. A half width of 0.96 gives 1 and 0.864 gives 0.9;
    // one of 1.2 would give 1.25 but is held to 1.05.
    model.spoilerMount->GetTransform().SetLocalScale({std::min(1.05f, roof.halfWidth / 0.96f), 1, 1});
    Measure(at, model);
    return model;
}

}  // namespace Vrell::Content
