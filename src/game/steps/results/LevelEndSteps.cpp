/*
 * Closes a level with one of three screens, pushed onto the global view stack through
 * ShowInPlaceOfTop. The steps differ in what completes them: FinishLevelStep does so right away,
 * the congratulations wait for a timer, and the summary waits for its continue callback. A missing
 * view stack is logged and does not stop a step from completing.
 */
#include "game/steps/results/LevelEndSteps.h"

#include "engine/core/Log.h"
#include "game/hud/screens/CongratulationsView.h"
#include "game/hud/screens/LevelClearUI.h"
#include "game/hud/screens/LevelSummaryView.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {
namespace {

using UI::GlobalViewStack;
using namespace UI::GamePlay;

template <class View>
View* ShowInPlaceOfTop(GlobalViewStack& screens) {
    if (screens.Count() > 0) screens.Pop();
    return screens.Push<View>();
}

}  // namespace

void FinishLevelStep::StartStep() {
    MissionStep::StartStep();
    auto* screens = GlobalViewStack::Instance();
    if (!screens) {
        Log::Error("FinishLevelStep: No GlobalViewStack found to display LevelClearUI!");
    } else if (auto* view = ShowInPlaceOfTop<LevelClearUI>(*screens)) {
        view->Setup(StarsToShow(), {});
    }
    CompleteStep();
}

// The saved stars hold this run's result only if a step that records it has come earlier.
int FinishLevelStep::StarsToShow() const {
    if (starSource == StarSource::InspectorOverride) return earnedStars;
    return SaveManager::GetLocalLevelData(SaveManager::Data().currentActiveModeId, Selection::LevelIndex())
        .starsAchieved;
}

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

void ShowCongratulationsStep::StartStep() {
    MissionStep::StartStep();
    if (auto* screens = GlobalViewStack::Instance()) {
        ShowInPlaceOfTop<CongratulationsView>(*screens);
    } else {
        Log::Warning("ShowCongratulationsStep: GlobalViewStack is missing. Cannot display UI.");
    }
    // Started even without a screen, so the mission goes on after the same delay. OnDisable stops
    // the routine, and the step is then not completed from here.
    delayRoutine = StartRoutine(Celebrate());
}

Routine ShowCongratulationsStep::Celebrate() {
    co_await Seconds(duration);
    auto* screens = GlobalViewStack::Instance();
    // The stack may have changed during the wait, so it is fetched again and popped only while
    // this screen is on top.
    if (screens && dynamic_cast<CongratulationsView*>(screens->ActiveView())) screens->Pop();
    CompleteStep();
}

void ShowLevelSummaryStep::StartStep() {
    MissionStep::StartStep();
    auto* screens = GlobalViewStack::Instance();
    if (!screens) Log::Warning("ShowLevelSummaryStep: GlobalViewStack is missing. Cannot display UI.");
    summaryView = screens ? ShowInPlaceOfTop<LevelSummaryView>(*screens) : nullptr;
    // Without its view there is no button to wait for.
    if (!summaryView) return CompleteStep();
    // The callback holds a Ref instead of a bare pointer, so a click after the step is gone does
    // nothing.
    summaryView->Setup([step = Ref<ShowLevelSummaryStep>(this)] {
        if (step) step->HandleContinueClicked();
    });
}

void ShowLevelSummaryStep::HandleContinueClicked() {
    // The view may have left the stack by another way, and must not be popped then.
    if (summaryView && summaryView->isInStack()) summaryView->PopMe();
    summaryView = nullptr;
    CompleteStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
