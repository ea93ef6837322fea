#include "game/hud/objectives/ChecklistItemUI.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

void ChecklistItemUI::Setup(std::string_view text) {
    UpdateProgressText(text);
    SetPending();
}

void ChecklistItemUI::UpdateProgressText(std::string_view newText) {
    if (taskText) taskText->SetText(newText);
}

bool ChecklistItemUI::LooksActive() const {
    return taskText && taskText->GetColor() == activeColor;
}

void ChecklistItemUI::Show(const Color& color, bool completed) {
    if (taskText) taskText->SetColor(color);
    if (checkboxEmpty) checkboxEmpty->Owner().SetActive(!completed);
    if (checkboxFilled) checkboxFilled->Owner().SetActive(completed);
    if (strikeThrough) strikeThrough->SetActive(completed);
}

void ChecklistRows::DestroyRows() const {
    if (!contentContainer) return;
    for (const Transform* row : std::vector(contentContainer->Children())) {
        row->Owner().SetActive(false);  // Or the layout would keep its place until the frame ends.
        row->Owner().Destroy();
    }
}

ChecklistItemUI& ChecklistRows::AddRow(std::size_t index, std::string_view text) const {
    const bool takeA = checklistItemTemplateA && (index % 2 == 0 || !checklistItemTemplateB);
    const Template& recipe = takeA ? checklistItemTemplateA : checklistItemTemplateB;
    auto& row = recipe.Instantiate(contentContainer).Require<ChecklistItemUI>();
    row.GetTransform().SetLocalScale(Vec3(1));
    row.Setup(text);
    return row;
}

}  // namespace Vrell::UI::GamePlay::HUD
