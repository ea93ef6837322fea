/*
 * Answers a click with two signals, the inherited `onUsed` first and then `onClick`.
 */
#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Button : public Selectable, public ClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& /*event*/) override {
        onUsed.Raise();
        onClick.Raise();
    }
};

}  // namespace Engine
