/*
 * GoToNext types a text, and the end of the typing schedules GoToNext again after the pause, until
 * the list runs out. A looping list then starts over, and any other raises the completion signal.
 */
#include "game/menus/widgets/TypewriterTextSequence.h"

#include "engine/core/Random.h"
#include "engine/ui/UiTween.h"
#include "engine/ui/text/Utf8.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr const char* kNextCall = "GoToNext";

}  // namespace

void TypewriterTextSequence::GoToNext() {
    // A text that is cut short must not take a next step of its own.
    typing.Kill();
    // Initiate may come during the pause, when the waiting call would cut the new text short.
    CancelCalls(kNextCall);

    if (!HasIndex(toShow, counterText)) {
        // The counter stays past the end, so a further Initiate raises the signal again.
        if (!looping) return onCompleteSequence.Raise();
        if (toShow.empty()) return;
        counterText = 0;
    }
    Type(randomTexts ? Random::Shared().Pick(toShow) : toShow[counterText]);
    ++counterText;
}

void TypewriterTextSequence::Type(const std::string& text) {
    if (!toAnimateText && !toAnimateText2) return;
    // Characters are counted and not bytes, so 10 of them at 0.05 take half a second in any
    // script.
    const float seconds = multiplier * static_cast<float>(Utf8::Decode(text).size());
    typing = Tween::Sequence(*this).OnComplete(
        [this] { CallLater(kNextCall, &TypewriterTextSequence::GoToNext, delayBetween); });
    for (Text* label : {toAnimateText2.Get(), toAnimateText.Get()}) {
        if (!label) continue;
        label->SetText("");
        // Both labels start at 0 and so type together.
        typing.Insert(0, UiTween::Type(*label, text, seconds).SetEase(Ease::Linear));
    }
}

}  // namespace Vrell
