#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"

namespace Engine {

class CarController;

/// Makes the `CarController` on its object heard. Every clip is optional.
class VehicleSounds : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    Clip idleLoop;  ///< The engine running free, and pulling; they are mixed by the load.
    Clip loadLoop;
    Clip skidLoop;
    Clip reversingLoop;
    Clip starter;
    Clip airBrake;
    Clip gearChange;
    Clip lightImpact;
    Clip heavyImpact;
    float idlePitch = 1;  ///< Of the engine loops at idle, and at the limit.
    float topPitch = 2.6f;
    float volume = 1;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionBegan(const Collision& collision) override;

private:
    AudioSource& AddSource(const Clip& loop);
    void Play(const Clip& clip, float loudness);
    void MixEngine();
    void ReleaseAirBrake();

    Ref<CarController> vehicle;
    Ref<AudioSource> idle;
    Ref<AudioSource> load;
    Ref<AudioSource> skid;
    Ref<AudioSource> beeper;
    Ref<AudioSource> effects;
    float heardLoad = 0;
    float heardSlip = 0;
    bool brakesCharged = false;  ///< The brakes have slowed it, and will let their air go.
    float nextImpactTime = 0;
};

}  // namespace Engine
