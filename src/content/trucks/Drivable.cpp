/*
 * Turns a built truck or trailer model into a working vehicle by adding components to its objects
 * and wiring them together. Truck and trailer share AddChassis, AddLamps and AddVoice; the truck
 * then gets its controller, light switches, engine sounds, damage effects and camera data. The
 * model supplies the mounts and lamp objects that these components refer to. AddChassis has to
 * come before whatever asks for the outline, and the layer of the truck's parts is set last.
 * ApplyUpgrades stands apart and rewrites the tuning of an existing controller.
 */
#include "content/trucks/Drivable.h"

#include "content/sounds/Sounds.h"
#include "content/trucks/VehicleEffects.h"
#include "engine/motion/Animator.h"
#include "engine/render/Light.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/VehicleLamps.h"
#include "engine/vehicle/VehicleSounds.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/rules/ParkingHitDetector.h"
#include "game/utility/Layers.h"
#include "game/vehicles/DrivingAids.h"
#include "game/vehicles/LightController.h"
#include "game/vehicles/PhysicsToggles.h"
#include "game/vehicles/VehicleDamageVisuals.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell::Content {
namespace {

constexpr float kTruckMass = 7000;
constexpr float kTrailerMassPerMetre = 700;
constexpr float kWiperSeconds = 1.2f;  // As long as their sound.

/// Turns the wheel in the cab with the road wheels.
class SteeringColumn : public Component {
public:
    Ref<CarController> car;

protected:
    // The turn is taken from the resting pose and not from the last frame, so it cannot add up. A
    // steer angle of 30 gives 30 * 6 = 180 degrees on the wheel.
    void OnFrame() override { GetTransform().SetLocalRotation(rest * Euler(0, 0, -car->SteerAngle() * 6)); }
    void OnCreate() override { rest = GetTransform().LocalRotation(); }

private:
    Quat rest;
};

VehicleLamps& AddLamps(SceneObject& root, const LampModels& models) {
    auto& lamps = root.AddComponent<VehicleLamps>();
    lamps.marker = models.head;
    lamps.tail = models.tail;
    lamps.brake = models.brake;
    lamps.reverse = models.reverse;
    lamps.leftIndicator = models.leftIndicator;
    lamps.rightIndicator = models.rightIndicator;
    return lamps;
}

AudioSource& AddVoice(SceneObject& root, const std::string& name, Sound sound) {
    auto& source = root.AddChild(name).AddComponent<AudioSource>();
    source.clip = Clip(sound);
    source.spatial = true;
    source.minDistance = 24;
    return source;
}

/// One wide beam serves both lamps, since every light costs every pixel.
SceneObject& AddHeadlampBeam(SceneObject& root, const TruckModel& model) {
    const Vec3 between = (model.headlamps[0] + model.headlamps[1]) / 2.0f;
    SceneObject& beam = root.AddChild("Headlamp beam", between + kUp * 0.7f, Euler(7, 0, 0));
    auto& light = beam.AddComponent<Light>();
    light.type = Light::Type::Spot;
    light.color = Color::Hex(0xFFF1D0);
    light.intensity = 4;
    light.range = 70;
    light.spotAngle = 75;
    beam.SetActive(false);
    return beam;
}

Animator& AddWipers(SceneObject& root, const TruckModel& model) {
    const Ref<AudioSource> motor = AddVoice(root, "Wiper motor", Sound::WiperLoop);
    motor->loop = true;
    // The wiper pointers are copied, since the poses run after the reference to the model may have
    // ended.
    const auto raise = [wipers = model.wipers](float share) {
        for (Transform* wiper : wipers) wiper->SetLocalEulerAngles({0, 0, TruckModel::kWiperSweep * share});
    };
    // Both states hold this same number: Sweep writes how far up the wipers are, and Park starts
    // from there. A plain float would be copied into each closure, and Park would see 0.
    const auto reached = std::make_shared<float>(0);

    auto& animator = motor->Owner().AddComponent<Animator>();
    // The pose eases up and back within one turn: t = 0 gives 0, 0.25 gives 0.5, 0.5 gives 1, and
    // 1 gives 0 again, so the loop closes without a jump.
    animator.AddState({.name = "Sweep",
                       .seconds = kWiperSeconds,
                       .loop = true,
                       .pose = [=](float t) { raise(*reached = (1 - std::cos(2 * kPi * t)) / 2); },
                       .onEnter = [motor] { motor->Play(); }});
    // Lowers the wipers from where they stopped, within 0.4 seconds. If Sweep left them at 0.6,
    // they pass 0.3 halfway and end at 0.
    animator.AddState({.name = "Park",
                       .seconds = kWiperSeconds / 3,
                       .pose = [=](float t) { raise(*reached * (1 - t)); },
                       .onEnter = [motor] { motor->Stop(); }});
    animator.When(LightController::kWiperParameter, 1, "Sweep");
    animator.When(LightController::kWiperParameter, 0, "Park");
    return animator;
}

void AddLights(SceneObject& root, const TruckModel& model) {
    AddLamps(root, model.lamps).automatic = false;
    auto& lights = root.AddComponent<LightController>();
    lights.leftInd = {model.lamps.leftIndicator};
    lights.rightInd = {model.lamps.rightIndicator};
    lights.frontLights = {model.lamps.head, model.lamps.tail, AddHeadlampBeam(root, model)};
    lights.BrakeLights = {model.lamps.brake};
    lights.ReverseLights = {model.lamps.reverse};
    lights.WiperAnimator = AddWipers(root, model);
}

void AddSounds(CarController& car) {
    auto& sounds = car.Owner().AddComponent<VehicleSounds>();
    sounds.idleLoop = Clip(Sound::EngineIdleLoop);
    sounds.loadLoop = Clip(Sound::EngineLoadLoop);
    sounds.skidLoop = Clip(Sound::SkidLoop);
    sounds.reversingLoop = Clip(Sound::ReverseBeeperLoop);
    sounds.starter = Clip(Sound::Starter);
    sounds.airBrake = Clip(Sound::AirBrake);
    sounds.gearChange = Clip(Sound::GearChange);
    sounds.lightImpact = Clip(Sound::LightImpact);
    sounds.heavyImpact = Clip(Sound::HeavyImpact);
    // Pitch is the ratio to kEngineLoopRpm, so an engine at twice that speed plays at pitch 2.
    // Both limits are read once, here.
    sounds.idlePitch = car.idleRpm / kEngineLoopRpm;
    sounds.topPitch = car.maxRpm / kEngineLoopRpm;

    car.engineStopped.Wire(&AddVoice(car.Owner(), "Engine stop", Sound::EngineStop), &AudioSource::Play);
    GameEventSystem::OnHornPressed.Wire(&AddVoice(car.Owner(), "Horn", Sound::Horn), &AudioSource::Play);
}

void AddDamage(SceneObject& root, const TruckModel& model) {
    root.AddComponent<LevelArchitecture::ParkingHitDetector>();
    auto& damage = root.AddComponent<VehicleDamageVisuals>();
    damage.smokeMain = Effects::Smoke(root, model.smokeMount);
    damage.flameW1 = Effects::Flame(root, model.flameMounts[0]);
    damage.flameW2 = Effects::Flame(root, model.flameMounts[1]);
    damage.flameW3 = Effects::Flame(root, model.flameMounts[2]);
    damage.flameW4 = Effects::Flame(root, model.flameMounts[3]);
    damage.destroyedEffect = Effects::Explosion();
}

}  // namespace

void AddChassis(SceneObject& root, const VehicleModel& model, float mass, const Vec3& centreOfMass) {
    auto& body = root.AddComponent<RigidBody>();
    body.mass = mass;
    body.centerOfMass = centreOfMass;
    for (const ModelBox& box : model.colliders) {
        auto& collider = root.AddComponent<BoxCollider>();
        collider.center = box.centre;
        collider.size = box.size;
        collider.friction = 0.3f;  // Slides along a wall instead of climbing it.
    }
    for (const WheelModel& visual : model.wheels) {
        auto& wheel = visual.hub->Owner().AddComponent<WheelCollider>();
        wheel.radius = visual.radius;
        wheel.steered = visual.steered;
        wheel.driven = visual.driven;
        wheel.hub = visual.hub;
        wheel.tyre = visual.wheel;
    }
    // How far the body reaches behind the root's origin. With a length of 8 and a centre at z = 1
    // the rear is at -3, and 8 / 2 - 1 = 3.
    root.AddComponent<VehicleOutline>().tailLength = model.bounds.size.z / 2 - model.bounds.centre.z;
}

// A controller already on the root is kept with its settings, and AddSounds reads its rpm limits
// here; set those beforehand if they differ from the defaults. AddChassis goes first because it
// adds the outline that the next line requires.
CarController& MakeDrivable(SceneObject& root, const TruckModel& model) {
    root.tag = kPlayerTag;
    AddChassis(root, model, kTruckMass, {0, 0.9f, 0.3f});
    root.Require<VehicleOutline>().eyePoint = model.driverEye;
    auto& car = root.GetOrAddComponent<CarController>();
    car.hitchPoint = model.fifthWheel;
    root.AddComponent<VehicleCameraConfig>();
    root.AddComponent<VehicleAndTrailerPhysicsToggle>();
    if (model.steeringWheel) model.steeringWheel->Owner().AddComponent<SteeringColumn>().car = car;

    AddLights(root, model);
    AddSounds(car);
    AddDamage(root, model);
    for (const Vec3& tip : model.exhaustTips) Effects::Exhaust(car, tip);
    auto& shade = root.AddComponent<AOShadowCar>();
    shade.car = car;
    shade.shadowRend = Effects::GroundShade(root, model.bounds);

    // Runs after the other parts are added, and includes inactive ones, so that the headlamp beam,
    // which starts inactive, gets the layer too.
    root.Visit(Inactive::Include, [](SceneObject& part) { part.layer = Layers::kPlayerVehicle; });
    return car;
}

// Leaves the car as it is when there is no catalogue or it has no such vehicle. StatAtStage's
// answer is the share of the way between two limits: a power of 0.5 gives a torque of 3500 and a
// top speed of 120, and brakes of 0.5 a force of 48,000.
void ApplyUpgrades(CarController& car, int vehicleId) {
    const auto catalogue = VehicleDatabase::Instance();
    const auto profile = catalogue ? catalogue->GetVehicle(vehicleId) : nullptr;
    if (!profile) return;
    const VehicleSaveData& saved = SaveManager::GetVehicleData(vehicleId);
    const float power = StatAtStage(profile->powerOfVehicle, profile->maxPowerOfVehicle, saved.powerStage);
    const float handling = StatAtStage(profile->handlingOfVehicle, profile->maxHandlingOfVehicle, saved.handlingStage);
    const float brakes = StatAtStage(profile->brakesOfVehicle, profile->maxBrakesOfVehicle, saved.brakesStage);

    car.engineTorque = Lerp(1800.0f, 5200.0f, power);
    car.maxSpeed = Lerp(90.0f, 150.0f, power);
    car.cornering = Lerp(4.8f, 7.6f, handling);
    car.steerSpeed = Lerp(60.0f, 130.0f, handling);
    car.brakeForce = Lerp(34'000.0f, 62'000.0f, brakes);
}

Trailer& BuildTowable(SceneObject& root, const TrailerDesign& design) {
    const TrailerModel model = BuildTrailer(root, design);
    // A trailer of length 13.6 gets a mass of 700 * 13.6 = 9520, with its centre 0.68 behind the
    // origin.
    AddChassis(root, model, kTrailerMassPerMetre * design.length, {0, 1.1f, -0.05f * design.length});
    auto& trailer = root.GetOrAddComponent<Trailer>();
    trailer.kingpin = model.kingpin;
    trailer.legFoot = model.feet[1];
    trailer.legs = model.legs;
    trailer.legLift = model.legTravel;

    AddLamps(root, model.lamps);
    Effects::GroundShade(root, model.bounds);
    trailer.attached.Wire(&AddVoice(root, "Coupling", Sound::Coupling), &AudioSource::Play);
    trailer.detached.Wire(&AddVoice(root, "Air lines", Sound::AirBrake), &AudioSource::Play);
    return trailer;
}

// The design is captured by value because the template builds its trailers later. BuildTowable
// then finds the Trailer that it is handed already on the object, and does not add a second.
Template TowableTemplate(const TrailerDesign& design) {
    return Template::Of<Trailer>("Trailer", [design](Trailer& trailer) { BuildTowable(trailer.Owner(), design); });
}

}  // namespace Vrell::Content
