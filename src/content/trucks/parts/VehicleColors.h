#pragma once

#include "engine/core/Color.h"

// The colours of everything on a vehicle that the player cannot paint.
namespace Vrell::Content::VehicleColors {

constexpr Engine::Color kShadow = Engine::Color::Hex(0x101215);  ///< Gaps, seals and recesses.
constexpr Engine::Color kRubber = Engine::Color::Hex(0x27282B);
constexpr Engine::Color kPlastic = Engine::Color::Hex(0x30343A);
constexpr Engine::Color kFrame = Engine::Color::Hex(0x3A3E45);
constexpr Engine::Color kSteel = Engine::Color::Hex(0x7C838C);
constexpr Engine::Color kAluminium = Engine::Color::Hex(0xC4CBD4);
constexpr Engine::Color kChrome = Engine::Color::Hex(0xEEF2F8);
constexpr Engine::Color kAmber = Engine::Color::Hex(0xF59A1C);

}  // namespace Vrell::Content::VehicleColors
