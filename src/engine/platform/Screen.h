#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Maths.h"

// The picture that the game draws into. It has a size even when there is no window.
namespace Engine::Screen {

constexpr int kHighestQuality = 5;

/// In pixels; 1280x720 until it is set. Screen positions count from the bottom left corner, with +Y up.
glm::ivec2 Size();
void SetSize(glm::ivec2 pixels);
float Aspect();
/// Reads a size such as "1280x720"; nothing when it is malformed or beyond what a window can have.
std::optional<glm::ivec2> ParseSize(std::string_view text);

/// 0..`kHighestQuality`; scales shadows and anti-aliasing.
int QualityLevel();
void SetQualityLevel(int level);

/// Frames a second that the application aims for.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Screen
