#pragma once

/// Where every level is played: the one that the profile has selected.
namespace Vrell::Content::GameScene {

constexpr const char* kSceneName = "Game";

void Register();

}  // namespace Vrell::Content::GameScene
