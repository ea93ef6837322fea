#pragma once

#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// One line of typed text. It has the keyboard from a press on it until a press elsewhere, Escape, or its hiding.
class InputField : public Selectable {
public:
    enum class Content { Any, Digits };

    /// Shows the text, never as markup. Stretch it over a parent with a `Mask`: it slides to keep the caret in view.
    Ref<Text> label;
    /// Optional: shown while the field is empty.
    Ref<Text> placeholder;
    int characterLimit = 0;  ///< Of what the player types; 0 is none.
    Content content = Content::Any;

    Signal<std::string> onValueChanged;
    /// Enter was pressed. The field keeps the keyboard.
    Signal<std::string> onSubmit;
    Signal<bool> onFocusChanged;

    std::string GetText() const;
    void SetText(std::string_view text);

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    void Unfocus();
    /// The field that has the keyboard, if any.
    static InputField* Focused() { return focused; }

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Insert(std::string_view typed);
    void Press(Key key);
    void Erase(int index);
    void Changed();
    void ShowText();
    void ShowCaret();

    static inline Ref<InputField> focused;

    std::u32string characters;
    int caret = 0;
    Ref<Graphic> caretBar;
    float blinkStart = 0;
    float slide = 0;  ///< How far the label has moved to the left.
};

}  // namespace Engine
