/*
 * Fills in a dialog's texts and pairs a fade with a slide in each direction; both halves take the
 * same default duration, so they run in step.
 */
#include "game/views/modal/DialogView.h"

#include "game/views/animation/ViewTransitions.h"

using namespace Engine;

namespace Vrell::UI {

using namespace ViewTransitions;

void DialogView::Setup(const std::string& title, const std::string& message) {
    _title->SetText(title);
    _message->SetText(message);
}

Routine DialogView::OnEnterTransition() {
    return Parallel(FadeIn(*this), SlideFromLeft(*_content));
}

Routine DialogView::OnExitTransition() {
    return Parallel(FadeOut(*this), SlideToRight(*_content));
}

}  // namespace Vrell::UI
