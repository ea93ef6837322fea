#include "game/hud/objectives/MissionChecklistView.h"

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/mission/MissionStep.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

namespace {

/// "Reach the depot (2/5)" without its count.
std::string WithoutProgress(std::string text) {
    constexpr const char* kSpace = " \t\r\n";
    const auto bracket = text.rfind('(');
    if (bracket == std::string::npos || bracket == 0) return text;
    text.erase(bracket);
    text.erase(text.find_last_not_of(kSpace) + 1);
    return text.erase(0, text.find_first_not_of(kSpace));
}

}  // namespace

void MissionChecklistView::Setup() {
    if (closeButton) closeButton->onClick.Subscribe(this, &MissionChecklistView::CloseView);
}

void MissionChecklistView::CloseView() {
    if (auto* screens = GlobalViewStack::Instance()) screens->Pop(this);
}

void MissionChecklistView::OnEnable() {
    PopulateChecklist();
    GameEventSystem::OnObjectiveUpdated.Subscribe(this, &MissionChecklistView::HandleObjectiveUpdated);
    GameEventSystem::OnMissionStepCompleted.Subscribe(this, &MissionChecklistView::HandleMissionStepCompleted);
    GameEventSystem::OnCheckpointReached.Subscribe(this, &MissionChecklistView::HandleCheckpointReached);
    GameEventSystem::OnMissionInitialized.Subscribe(this, &MissionChecklistView::HandleMissionInitialized);
}

void MissionChecklistView::OnDisable() {
    GameEventSystem::OnObjectiveUpdated.UnsubscribeAll(this);
    GameEventSystem::OnMissionStepCompleted.UnsubscribeAll(this);
    GameEventSystem::OnCheckpointReached.UnsubscribeAll(this);
    GameEventSystem::OnMissionInitialized.UnsubscribeAll(this);
}

void MissionChecklistView::PopulateChecklist() {
    Log::Info("[MissionChecklistView] PopulateChecklist called.");
    DestroyRows();
    itemsDict.clear();
    const MissionStepList steps = GameEventSystem::CurrentMissionSteps();
    if (!steps || steps->empty()) {
        Log::Warning("[MissionChecklistView] GameEventSystem.CurrentMissionSteps is {}.", steps ? "EMPTY" : "NULL");
        return;
    }
    Log::Info("[MissionChecklistView] Found {} mission steps. Evaluating...", steps->size());
    for (const auto& step : *steps) {
        if (!step) continue;
        if (step->objectiveText.empty()) {
            Log::Info("[MissionChecklistView] Skipping step {} because objectiveText is empty.", step->Name());
            continue;
        }
        if (RowOf(step->Name())) continue;
        Log::Info("[MissionChecklistView] Instantiating checklist item for {} with text: {}", step->Name(),
                  step->objectiveText);
        if (!CanMakeRows()) continue;
        ChecklistItemUI& row = AddRow(itemsDict.size(), step->objectiveText);
        if (step->IsComplete()) row.SetCompleted();
        itemsDict.emplace_back(step->Name(), row);
    }
}

void MissionChecklistView::HandleObjectiveUpdated(const std::string& text) {
    for (const auto& [name, row] : itemsDict) {
        if (!row->taskText) continue;
        if (row->taskText->GetText().starts_with(text)) {
            row->SetActive();
        } else if (row->LooksActive()) {
            row->SetPending();
        }
    }
}

void MissionChecklistView::HandleMissionStepCompleted(const std::string& stepName, const std::string& /*stepType*/) {
    ChecklistItemUI* row = RowOf(stepName);
    if (!row) return;
    row->SetCompleted();
    onTaskCompletedFeedback.Raise();
}

void MissionChecklistView::HandleCheckpointReached(int current, int total) {
    for (const auto& [name, row] : itemsDict) {
        if (!row->LooksActive()) continue;
        row->UpdateProgressText(fmt::format("{} ({}/{})", WithoutProgress(row->taskText->GetText()), current, total));
        return;
    }
}

ChecklistItemUI* MissionChecklistView::RowOf(std::string_view stepName) const {
    for (const auto& [name, row] : itemsDict) {
        if (name == stepName) return row;
    }
    return nullptr;
}

}  // namespace Vrell::UI::GamePlay::HUD
