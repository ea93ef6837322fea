#pragma once

#include "engine/ui/text/Text.h"

namespace Engine {

/// Reveals the `Text` of its object word by word.
class Typewriter : public Component {
public:
    float secondsPerWord = 0.12f;
    bool unscaledTime = false;
    Signal<> onTextShown;

    /// Starts again, with this text.
    void ShowText(std::string_view text);

protected:
    void OnFrame() override;

private:
    std::u32string characters;
    float untilNextWord = 0;
    bool typing = false;
};

}  // namespace Engine
