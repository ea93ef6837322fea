#pragma once

#include "content/theme/Kit.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::Content {

/// Registers the views of the first scene and of the menu scene.
void RegisterMenus();

/// For the menu scene's builder.
void BuildTopBar();

// What the menus' builders share.

/// Where a menu's own parts begin, below the top bar.
constexpr float kMenuTop = Theme::kTopBarHeight + 24;

/// Makes a view one that replaces the menu before it. Answers the layer for its parts, which has the title on it.
Widget<Engine::CanvasGroup> MenuScreen(UI::VrellAnimatedView& view, std::string_view title, float dimming = 0);
/// Darkens the scene towards the left edge, behind the navigation.
void SideShade(Box screen);
/// The large glowing button at the bottom right.
Widget<Engine::Button> MainAction(Box screen, std::string_view label);
/// A picture is made when it is first drawn, so a screenful at once would hold up a frame. This hides one until it is
/// its turn, with so many turns in a frame.
void ShowInTurn(Box picture, int turnsPerFrame);
/// Plays the sound whenever the signal is raised.
void Chime(Engine::Signal<>& signal, Sound sound);

void RegisterGarage();
void RegisterCustomization();
void RegisterLevelChoice();
void RegisterProfile();

}  // namespace Vrell::Content
