#pragma once

#include "game/views/ViewStack.h"

namespace Vrell::UI {

/// The stack that holds a scene's screens. Each scene that shows any has one.
class GlobalViewStack : public ViewStack {
public:
    static GlobalViewStack* Instance() { return instance; }
    BaseView* ActiveView() const { return top(); }

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<GlobalViewStack> instance;
};

}  // namespace Vrell::UI
