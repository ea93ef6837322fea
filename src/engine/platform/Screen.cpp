#include "engine/platform/Screen.h"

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
    Service<State>().size = glm::max(pixels, 1);
}

float Aspect() {
    return static_cast<float>(Size().x) / static_cast<float>(Size().y);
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
