/*
 * Renders every sound and measures the samples, so that a silent, overdriven, off-centre or
 * clicking clip is found without listening. Clips named as loops or music are checked where their
 * end meets their start; the others must begin and end near zero.
 */
#include <numeric>

#include "content/sounds/Sounds.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell::Content;

namespace {

using SoundsTest = EngineTest;

/// How sharply the wave bends at a sample of the first channel, taking the clip as a ring. A click is a sharp bend.
float Bend(const std::vector<float>& samples, std::size_t at, std::size_t channels) {
    // Channels are interleaved, so neighbours lie `channels` apart. Adding the size first keeps
    // the unsigned index from wrapping: with 8 stereo samples, position 0 has neighbours 6 and 2.
    const std::size_t size = samples.size();
    return std::abs(samples[(at + size - channels) % size] - 2 * samples[at] + samples[(at + channels) % size]);
}

void ExpectNoSeam(const std::vector<float>& samples, std::size_t channels) {
    // The small floor keeps near silence from failing. Counting starts at 2 because the last
    // sample's bend already spans the seam.
    float nearby = 1e-4f;
    for (std::size_t i = 2; i < 300; ++i) {
        nearby = std::max(
            {nearby, Bend(samples, i * channels, channels), Bend(samples, samples.size() - i * channels, channels)});
    }
    EXPECT_LT(Bend(samples, 0, channels), 2 * nearby);
}

TEST_F(SoundsTest, EverySoundIsAudibleAndNeitherClipsNorClicks) {
    for (int i = 0; i < static_cast<int>(Sound::Count); ++i) {
        const auto clip = Clip(static_cast<Sound>(i));
        SCOPED_TRACE(clip->name);
        const std::vector<float> samples = clip->Render();
        const auto count = static_cast<double>(samples.size());

        const double power = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) / count;
        EXPECT_GT(std::sqrt(power), 0.005);
        EXPECT_LT(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.9f);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / count, 0, 0.002);
        if (clip->name.ends_with("Loop") || clip->name.ends_with("Music")) {
            ExpectNoSeam(samples, clip->Channels());
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 1e-3);
        }
    }
}

}  // namespace
