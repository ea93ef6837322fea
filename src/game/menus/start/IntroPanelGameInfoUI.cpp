/*
 * A timed call from Setup and a skip by the player both end in CloseIntroPanel, which raises the
 * finish events and pops the panel. Once the panel has left the stack, closing and skipping do
 * nothing.
 */
#include "game/menus/start/IntroPanelGameInfoUI.h"

#include "game/events/GameEventSystem.h"

namespace Vrell::UI {
namespace {

constexpr const char* kCloseCall = "CloseIntroPanel";

}  // namespace

void IntroPanelGameInfoUI::OnPushed() {
    VrellAnimatedView::OnPushed();
    GameEventSystem::TriggerStateChanged("INTRO");
}

void IntroPanelGameInfoUI::Setup(float duration) {
    introDuration = duration;
    CallLater(kCloseCall, &IntroPanelGameInfoUI::CloseIntroPanel, duration);
}

void IntroPanelGameInfoUI::CloseIntroPanel() {
    if (!isInStack()) return;
    // After a skip the timed call is still waiting, so it is dropped here.
    CancelCalls(kCloseCall);
    onIntroFinished.Raise();
    GameEventSystem::TriggerIntroFinished();
    // A listener may have popped the panel during the events above.
    if (isInStack()) PopMe();
}

void IntroPanelGameInfoUI::SkipIntro() {
    if (!isInStack()) return;
    onIntroSkipped.Raise();
    GameEventSystem::TriggerIntroSkipped();
    CloseIntroPanel();
}

}  // namespace Vrell::UI
