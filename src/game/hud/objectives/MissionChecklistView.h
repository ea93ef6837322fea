#pragma once

#include "engine/ui/widgets/Button.h"
#include "game/hud/objectives/ChecklistItemUI.h"
#include "game/views/BaseView.h"

namespace Vrell::UI::GamePlay::HUD {

/// Lists the running mission's objectives, and follows them for as long as it is open. Play goes on meanwhile.
class MissionChecklistView : public BaseView, public ChecklistRows {
public:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Signal<> onTaskCompletedFeedback;

    /// Right after the push.
    void Setup();
    void CloseView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateChecklist();
    void HandleObjectiveUpdated(const std::string& text);
    void HandleMissionStepCompleted(const std::string& stepName, const std::string& stepType);
    void HandleCheckpointReached(int current, int total);
    void HandleMissionInitialized() { PopulateChecklist(); }
    ChecklistItemUI* RowOf(std::string_view stepName) const;

    /// The names of the steps' objects with their rows, in mission order.
    std::vector<std::pair<std::string, Engine::Ref<ChecklistItemUI>>> itemsDict;
};

}  // namespace Vrell::UI::GamePlay::HUD
