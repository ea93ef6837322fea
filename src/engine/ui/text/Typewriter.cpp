/*
 * ShowText gives the label its text, hides it all and keeps the characters as shown, so that tags
 * don't count. OnFrame then moves the visible count from one word's end to the next.
 */
#include "engine/ui/text/Typewriter.h"

#include "engine/scene/Time.h"

namespace Engine {

void Typewriter::ShowText(std::string_view text) {
    Text& label = Require<Text>();
    label.SetText(text);
    label.SetVisibleCharacters(0);
    characters = label.ShownCharacters();
    untilNextWord = 0;
    typing = true;
}

void Typewriter::OnFrame() {
    if (!typing) return;
    Text& label = Require<Text>();
    untilNextWord -= unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // A long frame catches up: at 0.12 seconds per word, 0.3 seconds from the start reveal three
    // words.
    for (; typing && untilNextWord <= 0; untilNextWord += secondsPerWord) {
        constexpr const char32_t* kBlanks = U" \n";
        const std::size_t wordStart = characters.find_first_not_of(kBlanks, label.VisibleCharacters());
        const std::size_t wordEnd = characters.find_first_of(kBlanks, wordStart);
        // No blank follows the last word, which ends the typing.
        typing = wordEnd != std::u32string::npos;
        label.SetVisibleCharacters(typing ? static_cast<int>(wordEnd) : Text::kAllCharacters);
    }
    if (!typing) onTextShown.Raise();
}

}  // namespace Engine
