#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

// Content may leave out any part of a menu. Each of these does nothing for one that is missing.
namespace Vrell::UI::Parts {

inline void SetText(Engine::Text* label, std::string_view text) {
    if (label) label->SetText(text);
}

/// For what a player typed, which is never read as markup.
inline void SetPlainText(Engine::Text* label, std::string_view text) {
    if (label) label->EditStyle().richText = false;
    SetText(label, text);
}

inline void SetColor(Engine::Graphic* graphic, const Engine::Color& color) {
    if (graphic) graphic->SetColor(color);
}

inline void SetFill(Engine::Image* bar, float amount) {
    if (bar) bar->SetFillAmount(Engine::Clamp01(amount));
}

inline void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const Engine::Component* component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

inline void SetInteractable(Engine::Selectable* control, bool interactable) {
    if (control) control->SetInteractable(interactable);
}

/// Replaces the listeners that code gave the button. Those that content wired stay.
template <class Target, class Handler>
void Bind(Engine::Button* button, Target* target, Handler handler) {
    if (!button) return;
    button->onClick.ClearSubscribers();
    button->onClick.Subscribe(target, std::move(handler));
}

/// As in "1,250,000".
inline std::string WithSeparators(int amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

}  // namespace Vrell::UI::Parts
