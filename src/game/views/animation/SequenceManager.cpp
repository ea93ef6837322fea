/*
 * Plays or resets a set of panel intros together by passing the same call to each sequence in the
 * list. The fade-out leaves those sequences alone and works on the canvas group instead.
 */
#include "game/views/animation/SequenceManager.h"

#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell {

void SequenceManager::CollectFromChildren() {
    const auto found = Owner().GetComponentsInChildren<ScaleFadeFillSeq>();
    playRewindables.assign(found.begin(), found.end());
    canvasGroup = GetComponent<CanvasGroup>();
}

void SequenceManager::PlayAll() {
    for (const auto& sequence : playRewindables) sequence->PlayAnimation();
}

void SequenceManager::ResetAll() {
    for (const auto& sequence : playRewindables) sequence->ResetAnimation();
}

void SequenceManager::RewindAll() {
    if (auto* group = GetComponent<CanvasGroup>()) UiTween::Fade(*group, 0, 1);
}

// Makes the panel visible again after a finished `RewindAll`; an alpha between 0 and 1 stays as it
// is.
void SequenceManager::OnEnable() {
    if (canvasGroup && canvasGroup->alpha == 0) canvasGroup->alpha = 1;
}

}  // namespace Vrell
