#pragma once

#include "engine/scene/Component.h"

namespace Vrell {

/// Shows each kind of modal window and logs the answer: something to wire buttons to, and to copy from.
class ModalWindowsExample : public Engine::Component {
public:
    void ShowSimple();
    void ShowWithButtons();
    void ShowNonIgnorable();
    void ShowInput();
    void ShowToast();
};

}  // namespace Vrell
