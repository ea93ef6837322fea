#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/text/Text.h"

namespace Vrell {

/// Types the texts of a list one after another, from its first frame on.
class TypewriterTextSequence : public Engine::Component {
public:
    std::vector<std::string> toShow;
    /// Either or both; they show the same.
    Engine::Ref<Engine::Text> toAnimateText;
    Engine::Ref<Engine::Text> toAnimateText2;
    float multiplier = 0;    ///< Seconds for each character.
    float delayBetween = 0;  ///< Seconds for which a finished text stands.
    /// Texts may then repeat, and a round still has as many as the list.
    bool randomTexts = false;
    bool looping = false;
    Engine::Signal<> onCompleteSequence;

    /// Goes on to the next text at once.
    void Initiate() { GoToNext(); }

protected:
    void OnFirstFrame() override { GoToNext(); }

private:
    void GoToNext();
    void Type(const std::string& text);

    Engine::Tween typing;
    int counterText = 0;
};

}  // namespace Vrell
