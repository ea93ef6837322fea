#pragma once

// All that a screen's builder needs. content/screens/UiGallery.cpp shows it at work.
//
//     void BuildGameOver(GameOverUI& view) {
//         Backdrop(view);
//         auto card = Card(view, "MISSION FAILED");
//         auto actions = Row(card);
//         view.menuButton = Button(actions, "<icon=home> MENU");
//         view.restartButton = PrimaryButton(actions, "<icon=restart> RETRY");
//     }
//
// The kit sets fields after adding components, so use it inside a template, a scene builder or `Engine::Build`.

#include "content/theme/Buttons.h"
#include "content/theme/Gauges.h"
#include "content/theme/Inputs.h"
#include "content/theme/Panels.h"
#include "content/theme/Sprites.h"
#include "content/theme/Texts.h"
