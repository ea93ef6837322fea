#pragma once

#include "engine/core/Color.h"

// The colours and measures of every screen. Sizes are units of the 1920x1080 reference canvas.
namespace Vrell::Content::Theme {

constexpr Engine::Color kInk = Engine::Color::Hex(0x0B0F14);  ///< Wells, tracks and backdrops.
constexpr Engine::Color kPanel = Engine::Color::Hex(0x141A22, 0.92f);
constexpr Engine::Color kRaised = Engine::Color::Hex(0x202A36);
constexpr Engine::Color kLine = Engine::Color::Hex(0x35445A);
constexpr Engine::Color kText = Engine::Color::Hex(0xF2F5F8);
constexpr Engine::Color kQuiet = Engine::Color::Hex(0x9AA8B8);
constexpr Engine::Color kAccent = Engine::Color::Hex(0xFFB020);  ///< For one primary action a screen.
constexpr Engine::Color kOnAccent = Engine::Color::Hex(0x1F1503);
constexpr Engine::Color kGood = Engine::Color::Hex(0x3DD68C);
constexpr Engine::Color kBad = Engine::Color::Hex(0xFF5A5F);

constexpr float kTitleSize = 64;
constexpr float kHeadingSize = 40;
constexpr float kLabelSize = 30;
constexpr float kBodySize = 26;
constexpr float kCaptionSize = 22;

constexpr float kGap = 16;
constexpr float kMargin = 32;  ///< From the edge of the screen, and inside a panel.
constexpr float kRadius = 16;
constexpr float kRound = 1000;  ///< The radius of a pill or a circle.
constexpr float kTouchSize = 88;
constexpr float kTopBarHeight = 120;

}  // namespace Vrell::Content::Theme
