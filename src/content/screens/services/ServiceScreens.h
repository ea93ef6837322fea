#pragma once

// The looks that the desktop's services borrow from the game.
namespace Vrell::Content {

/// The list of all achievements, as a view on the scene's stack.
void RegisterAchievementsView();
/// Driving tips in the ads' places, and notifications as toasts.
void RegisterHouseCards();

}  // namespace Vrell::Content
