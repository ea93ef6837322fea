#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"

namespace Vrell::UI::GamePlay::HUD {

/// One objective in a list. Its state is its look, so the three colours must differ.
class ChecklistItemUI : public Engine::Component {
public:
    // Each is optional.
    Engine::Ref<Engine::Text> taskText;
    Engine::Ref<Engine::Image> checkboxEmpty;
    Engine::Ref<Engine::Image> checkboxFilled;
    Engine::Ref<Engine::SceneObject> strikeThrough;
    Engine::Color activeColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Engine::Color pendingColor = Engine::kWhite;
    Engine::Color completedColor{0.5f, 0.5f, 0.5f, 1};

    void Setup(std::string_view text);
    void SetPending() { Show(pendingColor, false); }
    void SetActive() { Show(activeColor, false); }
    void SetCompleted() { Show(completedColor, true); }
    void UpdateProgressText(std::string_view newText);
    bool LooksActive() const;

private:
    void Show(const Engine::Color& color, bool completed);
};

/// The fields of a view that lists objectives in rows of two alternating looks.
class ChecklistRows {
public:
    Engine::Ref<Engine::Transform> contentContainer;
    // For the even and the odd rows. Either stands in for the other.
    Engine::Template checklistItemTemplateA;
    Engine::Template checklistItemTemplateB;

protected:
    bool CanMakeRows() const { return contentContainer && (checklistItemTemplateA || checklistItemTemplateB); }
    void DestroyRows() const;
    /// A pending row. Only when `CanMakeRows`.
    ChecklistItemUI& AddRow(std::size_t index, std::string_view text) const;
};

}  // namespace Vrell::UI::GamePlay::HUD
