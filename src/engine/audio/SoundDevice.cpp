/*
 * Turns clips into OpenAL buffers and plays them on OpenAL sources. A clip is first asked about
 * through `IsReady`, which has a worker render it and later collects the buffer's name; only then
 * can `Start` look that buffer up. Each started channel stays in a list until it is released, and
 * each buffer is kept until the device goes. A loopback runs on the same path, but its mix is
 * drawn by hand, one stretch of time after another.
 */
#include "engine/audio/SoundDevice.h"

#include <array>
#include <cstdint>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Where there is no sound card, the drivers fill the terminal with complaints about each one that they tried.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // Redirected only if there is a copy of the old descriptor to put back; otherwise errors would
    // stay lost for the rest of the run.
    if (terminal >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (terminal >= 0) dup2(terminal, STDERR_FILENO);
    for (const int descriptor : {terminal, nowhere}) {
        if (descriptor >= 0) close(descriptor);
    }
    return device;
}

/// Runs on a worker thread, since even copying a piece of music would cost a frame.
ALuint MakeBuffer(const AudioClip* clip) {
    const std::vector<float> samples = clip->Render();
    std::vector<std::int16_t> pcm(samples.size());
    // Clamped first, because converting a float that does not fit the integer is undefined. The
    // fraction is dropped: 1 gives 32767, 0.5 gives 16383 and -1 gives -32767.
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), Audio::kSampleRate);
    return buffer;
}

}  // namespace

// The order of the members matters: they are destroyed in reverse, so the context goes before the
// device that it was made on. An `Open` that fails halfway cleans up the same way.
struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Kind kind) {
    // Pairs of attribute and value, ended by a zero. Stereo floats are what `RenderLoopback` makes
    // room for, at two per frame.
    static constexpr std::array<ALCint, 7> kLoopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                                           ALC_STEREO_SOFT,
                                                           ALC_FORMAT_TYPE_SOFT,
                                                           ALC_FLOAT_SOFT,
                                                           ALC_FREQUENCY,
                                                           Audio::kSampleRate,
                                                           0};
    const bool loopback = kind == Kind::Loopback;

    auto opened = std::make_unique<Handles>();
    opened->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDeviceQuietly());
    if (!opened->device) return nullptr;
    opened->context.reset(alcCreateContext(opened->device.get(), loopback ? kLoopbackFormat.data() : nullptr));
    if (!opened->context || !alcMakeContextCurrent(opened->context.get())) return nullptr;
    // The gain that comes in already includes the fading with distance, so OpenAL must add none of
    // its own. Positions serve only to give a direction.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<SoundDevice>(new SoundDevice(kind, std::move(opened)));
}

SoundDevice::SoundDevice(Kind what, std::unique_ptr<Handles> opened) : kind(what), handles(std::move(opened)) {}

// Sources go first, since OpenAL refuses to delete a buffer that a source still uses. The context
// is let go last, before the handles destroy it.
SoundDevice::~SoundDevice() {
    while (!channels.empty()) Release(channels.back());
    for (auto& [clip, buffer] : buffers) {
        // A worker may still be rendering; waiting for it keeps the clip and the context alive
        // until it is done, and gives the name to delete.
        if (buffer.pending.valid()) Guarded(clip->name, [&made = buffer] { made.name = made.pending.get(); });
        if (buffer.name) alDeleteBuffers(1, &buffer.name);
    }
    alcMakeContextCurrent(nullptr);
}

bool SoundDevice::IsReady(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = buffers.try_emplace(clip);
    Buffer& buffer = entry->second;
    // The plain pointer stays valid on the worker because the map's key shares ownership of the
    // clip.
    if (isNew) buffer.pending = std::async(std::launch::async, MakeBuffer, clip.get());
    if (!buffer.pending.valid()) return true;
    // Speakers only peek, so the frame goes on without the sound. A loopback skips this and blocks
    // in `get` below.
    if (kind == Kind::Speakers && buffer.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }
    // Taking the result leaves the future invalid, which is how later calls know that the work is
    // over. If rendering threw, the name stays 0.
    Guarded(clip->name, [&] { buffer.name = buffer.pending.get(); });
    return true;
}

SoundDevice::Channel SoundDevice::Start(const std::shared_ptr<AudioClip>& clip, const Settings& settings) {
    Channel channel = 0;
    alGenSources(1, &channel);
    if (!channel) return 0;
    channels.push_back(channel);
    alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffers.at(clip).name));
    // Positions are measured from the listener, so the listener itself never has to be moved.
    alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
    // Set before playing, or the first samples would be heard at OpenAL's default gain and pitch.
    Update(channel, settings);
    alSourcePlay(channel);
    return channel;
}

void SoundDevice::Update(Channel channel, const Settings& settings) {
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    alSourcei(channel, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's listener looks along -Z.
    alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

bool SoundDevice::HasFinished(Channel channel) const {
    // Should the query fail, this value stands and the channel counts as finished, so it can still
    // be released.
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

void SoundDevice::Release(Channel channel) {
    alDeleteSources(1, &channel);
    std::erase(channels, channel);
}

void SoundDevice::SetMuted(bool value) {
    // Works on the listener's gain, which leaves each channel's own gain alone. Repeating the same
    // value costs no OpenAL call.
    if (std::exchange(muted, value) != value) alListenerf(AL_GAIN, value ? 0 : 1);
}

void SoundDevice::RenderLoopback(float seconds, std::vector<float>& samples) {
    if (kind != Kind::Loopback) return;
    const auto frames = std::lround(seconds * Audio::kSampleRate);
    const std::size_t start = samples.size();
    samples.resize(start + 2 * frames);
    // With no frames to draw, the index would lie past the end. A sixtieth of a second is 735
    // frames, so 1470 floats.
    if (frames > 0) alcRenderSamplesSOFT(handles->device.get(), &samples[start], static_cast<ALCsizei>(frames));
}

}  // namespace Engine
