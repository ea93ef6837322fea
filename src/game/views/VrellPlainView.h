#pragma once

#include "game/views/BaseView.h"

namespace Vrell::UI {

/// A view without animation that fills its stack's area: the base of the HUD's control panels.
class VrellPlainView : public BaseView {
protected:
    Engine::Routine OnEnterTransition() override {
        StretchOverParent();
        return {};
    }
};

}  // namespace Vrell::UI
