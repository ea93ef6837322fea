#include "engine/audio/Mixer.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// The shortest time in which a gain may cover its whole range; a jump would click.
constexpr float kFadeSeconds = 0.05f;
/// How long a channel is kept after fading out, since the device runs a little behind the game.
constexpr float kDeviceLagSeconds = 0.15f;
constexpr float kMinPitch = 0.05f;

}  // namespace

Mixer::Mixer() {
    Runtime::AddToFrame(Stage::BeforeDraw, [this] { Step(); });
    // No frames follow while the application is in the background, and loops would drone on.
    Runtime::suspending.Subscribe([this] {
        if (device) device->SetMuted(true);
    });
}

bool Mixer::Open(SoundDevice::Kind kind) {
    if (!device) device = SoundDevice::Open(kind);
    return device != nullptr;
}

void Mixer::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, Role role) {
    for (Voice& voice : voices) {
        if (role == Role::Main && voice.role == role && voice.source == &source) Cut(voice);
    }
    voices.push_back({.source = source, .clip = std::move(clip), .volumeScale = volumeScale, .role = role});
}

void Mixer::Stop(const AudioSource& source) {
    for (Voice& voice : voices) {
        if (voice.source == &source) Cut(voice);
    }
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::Cut(Voice& voice) {
    voice.source = nullptr;
    voice.stopped = true;
}

void Mixer::Step() {
    const float seconds = Time::UnscaledDelta();
    for (Voice& voice : voices) {
        // A sound whose samples are still being made waits for them.
        if (device && !device->IsReady(voice.clip)) continue;
        if (device) Sound(voice, seconds);
        if (voice.source) Advance(voice, seconds);
    }
    std::erase_if(voices, [](const Voice& voice) { return !voice.source && !voice.channel; });
    if (!device) return;
    device->SetMuted(false);
    device->RenderLoopback(seconds, rendered);
}

void Mixer::Advance(Voice& voice, float seconds) {
    voice.time += seconds * std::max(voice.source->pitch, kMinPitch);
    if (voice.time < voice.clip->Length()) return;
    if (voice.role == Role::Main && voice.source->loop) {
        voice.time = Repeat(voice.time, voice.clip->Length());
    } else {
        voice.source = nullptr;
    }
}

void Mixer::Sound(Voice& voice, float seconds) {
    if (voice.source) {
        Follow(voice, seconds);
        const bool canJoin = voice.settings.loop || voice.time == 0;
        if (!voice.channel && canJoin) voice.channel = device->Start(voice.clip, voice.settings);
    } else if (voice.stopped) {
        if (voice.settings.gain == 0) voice.silentFor += seconds;
        voice.settings.gain = MoveTowards(voice.settings.gain, 0, seconds / kFadeSeconds);
    }
    if (!voice.channel) return;

    device->Update(voice.channel, voice.settings);
    // After a long frame the game's clock is ahead of the device's, so only the device knows that a clip has run out.
    if (!voice.source && (voice.silentFor > kDeviceLagSeconds || device->HasFinished(voice.channel))) {
        device->Release(std::exchange(voice.channel, 0));
    }
}

void Mixer::Follow(Voice& voice, float seconds) const {
    const AudioSource& source = *voice.source;
    SoundDevice::Settings& settings = voice.settings;
    settings.loop = voice.role == Role::Main && source.loop;
    settings.pitch = std::max(source.pitch, kMinPitch);

    const bool held = settings.loop && !source.isMusic && Time::Scale() == 0;
    const float bus = source.isMusic ? musicVolume : soundVolume;
    const float level = Clamp01(source.volume * voice.volumeScale) * bus * Place(source, settings.direction);
    const float gain = source.mute || held ? 0 : level;

    // A clip that plays once begins at zero by itself and must keep its attack; a loop begins in mid-swing.
    if (voice.channel) {
        settings.gain = MoveTowards(settings.gain, gain, seconds / kFadeSeconds);
    } else {
        settings.gain = settings.loop ? 0 : gain;
    }
}

float Mixer::Place(const AudioSource& source, Vec3& direction) const {
    direction = {};
    if (!source.spatial || listeners.empty()) return 1;
    const Transform& ear = listeners.back()->GetTransform();
    const Vec3 offset = ear.DirectionToLocal(source.GetTransform().Position() - ear.Position());
    const float distance = glm::length(offset);
    direction = Normalized(offset);
    if (distance <= source.minDistance) return 1;
    return source.minDistance / distance * (1 - InverseLerp(source.maxDistance / 2, source.maxDistance, distance));
}

}  // namespace Engine
