#pragma once

#include <string>

#include "content/theme/Widget.h"
#include "game/tutorial/TutorialRegistry.h"

namespace Vrell::Content {

/// The target of that name: the same asset for the screen, the control and the step that name it.
LevelArchitecture::MissionSystem::Tutorial::TargetPtr HintTarget(const std::string& name);

// Each offers a hint, with spotlight and hand, for as long as `screen` is active. That is any rectangle which covers
// the whole screen and holds the control. A hint takes no input, so the game goes on under it.

/// The hand taps a button, whose click clears the hint.
void OfferTapHint(Box screen, const std::string& name, Box button);
/// The hand drags between the pivots of two rectangles. Give the control `HintTarget(name)` to clear the hint with.
void OfferDragHint(Box screen, const std::string& name, Box control, Box from, Box to);

/// Makes the step on that object ask for the hint. Put it on a step that lasts, not on one that hands over a vehicle.
void ShowHintDuring(Engine::SceneObject& step, const std::string& name);

}  // namespace Vrell::Content
