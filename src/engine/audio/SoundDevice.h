#pragma once

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Maths.h"

namespace Engine {

/// The OpenAL device, with the samples of every clip that it has been asked for. Internal to `audio`.
class SoundDevice {
public:
    enum class Kind { Speakers, Loopback };
    /// Names one playing sound; 0 is none.
    using Channel = unsigned;

    struct Settings {
        float gain = 0;
        float pitch = 1;
        bool loop = false;
        Vec3 direction;  ///< In the listener's space; zero for the centre.
    };

    /// Nothing when there is no such device.
    static std::unique_ptr<SoundDevice> Open(Kind kind);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// The first call has the samples made on another thread. A loopback waits for them, to be repeatable.
    bool IsReady(const std::shared_ptr<AudioClip>& clip);
    /// The clip must be ready. Gives 0 when all channels are taken.
    Channel Start(const std::shared_ptr<AudioClip>& clip, const Settings& settings);
    void Update(Channel channel, const Settings& settings);
    bool HasFinished(Channel channel) const;
    void Release(Channel channel);
    void SetMuted(bool value);

    /// Appends that much of the mix, if this is a loopback.
    void RenderLoopback(float seconds, std::vector<float>& samples);

private:
    struct Handles;
    struct Buffer {
        std::future<unsigned> pending;
        unsigned name = 0;
    };

    SoundDevice(Kind what, std::unique_ptr<Handles> opened);

    Kind kind;
    std::unique_ptr<Handles> handles;
    std::map<std::shared_ptr<AudioClip>, Buffer> buffers;
    std::vector<Channel> channels;
    bool muted = false;
};

}  // namespace Engine
