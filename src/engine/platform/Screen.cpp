/*
 * Holds the picture's size, quality and frame rate in one shared State. The setters force each
 * value into range, so readers need no checks of their own.
 */
#include "engine/platform/Screen.h"

#include <charconv>

#include "engine/core/Service.h"

namespace Engine::Screen {
namespace {

struct State {
    glm::ivec2 size{1280, 720};
    int quality = kHighestQuality;
    int frameRate = 60;
};

}  // namespace

glm::ivec2 Size() {
    return Service<State>().size;
}

void SetSize(glm::ivec2 pixels) {
    // At least one pixel a side, which keeps Aspect from dividing by zero.
    Service<State>().size = glm::max(pixels, 1);
}

float Aspect() {
    return static_cast<float>(Size().x) / static_cast<float>(Size().y);
}

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int pixels = 0;
        const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), pixels);
        // Zero marks a failure. Every character must be read, so "720p" fails, and a number too
        // large for an int leaves `pixels` at 0, below the least size.
        return read.ptr == digits.data() + digits.size() && pixels >= 64 && pixels <= 8192 ? pixels : 0;
    };
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    // Only the first x splits, so in "800x600x2" the second half is not a number and nothing is
    // returned.
    const glm::ivec2 size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

int QualityLevel() {
    return Service<State>().quality;
}

void SetQualityLevel(int level) {
    Service<State>().quality = std::clamp(level, 0, kHighestQuality);
}

int TargetFrameRate() {
    return Service<State>().frameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Service<State>().frameRate = std::max(framesPerSecond, 1);
}

}  // namespace Engine::Screen
