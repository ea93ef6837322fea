/*
 * Turns the vehicle's state into sound. Each frame sets the levels of the looping sources,
 * smoothing load and slip so that the loops do not jump, while starter, gear, brake and impact
 * sounds are played once through a shared source. OnCreate makes the sources and subscribes to the
 * vehicle's signals, so it must run before the rest.
 */
#include "engine/vehicle/VehicleSounds.h"

#include "engine/physics/Collision.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/CarController.h"

namespace Engine {
namespace {

constexpr float kFullVolumeDistance = 24;  // Farther than the chase camera stands behind a trailer.
constexpr float kAudibleImpactSpeed = 0.6f;
constexpr float kHeavyImpactSpeed = 4;
constexpr float kImpactInterval = 0.25f;

void SetLevel(AudioSource& source, float level) {
    source.volume = level;
    source.SetPlaying(level > 0.01f);
}

}  // namespace

void VehicleSounds::OnCreate() {
    vehicle = Require<CarController>();
    idle = AddSource(idleLoop);
    load = AddSource(loadLoop);
    skid = AddSource(skidLoop);
    beeper = AddSource(reversingLoop);
    effects = AddSource(nullptr);
    vehicle->engineStarted.Subscribe(this, [this] { Play(starter, 0.8f); });
    vehicle->gearChanged.Subscribe(this, [this] { Play(gearChange, 0.35f); });
}

void VehicleSounds::OnFrame() {
    MixEngine();
    ReleaseAirBrake();

    // Silent up to a slip of 0.35 or a speed of 8 km/h; a slip of 0.675 at 19 km/h gives 0.5 * 0.5
    // = 0.25.
    const float slip = InverseLerp(0.35f, 1, vehicle->Slip()) * InverseLerp(8, 30, vehicle->Speed());
    heardSlip = Lerp(heardSlip, slip, Damping(10, Time::Delta()));
    SetLevel(*skid, 0.55f * heardSlip * volume);
    SetLevel(*beeper, vehicle->IsLive() && vehicle->IsEngineRunning() && vehicle->IsReversing() ? 0.3f * volume : 0);
}

void VehicleSounds::OnCollisionBegan(const Collision& collision) {
    const float speed = collision.ImpactSpeed();
    // A run of quick knocks would otherwise set off a sound at each one.
    if (speed < kAudibleImpactSpeed || Time::Now() < nextImpactTime) return;
    nextImpactTime = Time::Now() + kImpactInterval;
    // What is light and free to move gets the light sound at any speed.
    const bool yields = collision.body && !collision.body->isKinematic && collision.body->mass < 500;
    Play(speed > kHeavyImpactSpeed && !yields ? heavyImpact : lightImpact, Lerp(0.35f, 1.0f, speed / 10));
}

AudioSource& VehicleSounds::AddSource(const Clip& loop) {
    return Owner().AddChild("Sound").AddComponent<AudioSource>([&](AudioSource& source) {
        source.clip = loop;
        source.loop = loop != nullptr;
        source.spatial = true;
        source.minDistance = kFullVolumeDistance;
    });
}

void VehicleSounds::Play(const Clip& clip, float loudness) {
    if (clip) effects->PlayOneShot(clip, loudness * volume);
}

void VehicleSounds::MixEngine() {
    // Below idle, as the engine catches or dies, its note sags and fades.
    const float running = Clamp01(vehicle->Rpm() / vehicle->idleRpm);
    heardLoad = Lerp(heardLoad, vehicle->EngineLoad(), Damping(7, Time::Delta()));
    idle->pitch = load->pitch = Lerp(idlePitch, topPitch, vehicle->Revs()) * Lerp(0.5f, 1.0f, running);

    const float level = volume * running * Lerp(0.45f, 0.6f, vehicle->Revs());
    // Square roots keep the loudness about even as the loops cross over: at full load the idle
    // loop still has sqrt(0.15), about 0.39, of the level.
    SetLevel(*idle, level * std::sqrt(1 - 0.85f * heardLoad));
    SetLevel(*load, level * std::sqrt(heardLoad));
}

void VehicleSounds::ReleaseAirBrake() {
    const bool braking = vehicle->BrakeInput() > 0.3f || vehicle->HandbrakeInput() > 0.3f;
    if (braking && vehicle->Speed() > 6) brakesCharged = true;
    // The air goes when the brakes come off or the vehicle has all but stopped, once for each
    // braking from above 6 km/h.
    if (!brakesCharged || (braking && vehicle->Speed() > 0.5f)) return;
    brakesCharged = false;
    Play(airBrake, vehicle->Speed() > 6 ? 0.3f : 0.6f);
}

}  // namespace Engine
