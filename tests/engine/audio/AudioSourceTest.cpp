/*
 * Listens to what the audio engine renders, through a loopback that hands the mixed samples back
 * to the test. Humming spawns a looping source, time is run on, and TakeRendered gives the
 * interleaved left and right samples made since it was last called. The loopback must be open
 * before anything can be heard; one test leaves it closed to show that playback then still keeps
 * time.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

/// Begins and ends at its peak, so that only the engine can keep it from clicking.
std::shared_ptr<AudioClip> Hum() {
    // At 100 cycles a second, 0.1 seconds hold ten whole waves, so the end joins the beginning
    // smoothly when looped. A start or stop without a fade would jump by up to 0.8.
    return std::make_shared<AudioClip>("Hum", 0.1f, [](std::span<float> samples) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = 0.8f * std::cos(2 * kPi * 100 * static_cast<float>(i) / Audio::kSampleRate);
        }
    });
}

class AudioSourceTest : public EngineTest {
protected:
    static AudioSource& Humming(bool isMusic = false) {
        return Spawn<AudioSource>([=](AudioSource& source) {
            source.clip = Hum();
            source.loop = source.playOnEnable = true;
            source.isMusic = isMusic;
        });
    }

    /// The left and right peaks, once fades are over.
    Vec2 Heard() {
        // Fades run out first and their samples are thrown away. The 0.1 seconds that follow hold
        // ten waves, enough to contain a peak.
        RunFor(0.2f);
        Audio::TakeRendered();
        RunFor(0.1f);
        const std::vector<float> samples = Audio::TakeRendered();
        Vec2 peak;
        for (std::size_t i = 0; i < samples.size(); i += 2) peak = glm::max(peak, Vec2(samples[i], samples[i + 1]));
        return peak;
    }
};

TEST_F(AudioSourceTest, WithoutADeviceKeepsTimeAndMakesNoSamples) {
    auto& source = Spawn<AudioSource>();
    source.pitch = 2;
    // The clip's generator fails the test if it is ever asked for samples.
    source.PlayOneShot(std::make_shared<AudioClip>("Costly", 1, [](std::span<float>) { FAIL(); }));
    Time::SetScale(0);
    // At pitch 2 the one-second clip lasts 0.5 seconds: still playing at 0.46, over by 0.54. The
    // time scale of 0 does not hold it up.
    RunFor(0.46f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.08f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StartsLoopsRestartsAndDiesWithoutAClick) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = Humming();
    RunFor(0.3f);
    // Starts again in the middle of playing, which cuts the wave off at an arbitrary point.
    source.Play();
    RunFor(0.3f);
    source.Owner().Destroy();
    RunFor(0.4f);

    const std::vector<float> samples = Audio::TakeRendered();
    // The first sample is measured against the silence before it.
    float largestStep = std::abs(samples.front());
    for (std::size_t i = 2; i < samples.size(); ++i) {
        // Two back is the previous sample of the same channel.
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 2]));
    }
    // Without this, plain silence would pass the check for clicks.
    EXPECT_GT(std::ranges::max(samples), 0.3f);
    EXPECT_LT(largestStep, 0.02f);
    EXPECT_LT(Heard().x, 1e-3);
}

TEST_F(AudioSourceTest, EffectsAndMusicAreSilencedSeparately) {
    ASSERT_TRUE(Audio::OpenLoopback());
    for (const bool isMusic : {false, true}) {
        AudioSource& source = Humming(isMusic);
        Audio::SetSoundVolume(0);
        Audio::SetMusicVolume(1);
        EXPECT_EQ(Heard().x > 0.01f, isMusic);
        Audio::SetSoundVolume(1);
        Audio::SetMusicVolume(0);
        EXPECT_EQ(Heard().x > 0.01f, !isMusic);
        // Both volumes are up again, so only the pause can silence the source.
        Audio::SetMusicVolume(1);
        Time::SetScale(0);
        EXPECT_EQ(Heard().x > 0.01f, isMusic) << "only music loops through a pause";
        Time::SetScale(1);
        source.Stop();
    }
}

TEST_F(AudioSourceTest, SpatialSoundComesFromItsSideAndFadesWithDistance) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Turned to face +x, the listener has +z on its left.
    Spawn<AudioListener>().GetTransform().SetRotation(Euler(0, 90, 0));
    AudioSource& source = Humming();
    source.spatial = true;
    source.GetTransform().SetPosition({0, 0, 10});
    const Vec2 near = Heard();
    EXPECT_GT(near.x, 2 * near.y);
    source.GetTransform().SetPosition({0, 0, 48});
    EXPECT_NEAR(Heard().x, near.x / 4, 0.01);
    source.GetTransform().SetPosition({0, 0, 300});
    EXPECT_LT(Heard().x, 1e-3);
}

}  // namespace
