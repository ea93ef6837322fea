#pragma once

namespace Vrell::Content::MenuScenes {

constexpr const char* kStart = "Start";
constexpr const char* kMenu = "Menu";

/// The first scene, with its loading view and intro, and the menu scene with its showroom.
void Register();

}  // namespace Vrell::Content::MenuScenes
