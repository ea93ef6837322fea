#pragma once

#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// The screen that covers a change of scene. Each of its parts is optional.
class LoadingView : public VrellAnimatedView {
public:
    Engine::Ref<Engine::SceneObject> loadingStartScreen;
    Engine::Ref<Engine::SceneObject> loadingEndScreen;
    Engine::Ref<Engine::Button> loadingEndScreenContinueButton;
    Engine::Signal<> onStartScreenShown;
    Engine::Signal<> onEndScreenShown;
    Engine::Signal<> onContinueClicked;

    void ShowStartScreen();
    void ShowEndScreen();
    void OnContinueClicked();

    void OnPushed() override;
    void OnPopped() override;

private:
    void ShowScreen(bool end);
};

}  // namespace Vrell::UI
