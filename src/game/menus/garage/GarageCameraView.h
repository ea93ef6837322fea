#pragma once

#include <string>

#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Photo mode: its shutter saves the screen, without any interface, to the device's gallery.
class GarageCameraView : public VrellAnimatedView {
public:
    Engine::Ref<Engine::Button> takeSnapshotButton;  ///< Off while a photo is being saved.
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::CanvasGroup> mainUiGroup;  ///< Hidden from the photo.
    std::string albumName = "Haulmere";

    void OnPopped() override;

    void TakeSnapshot();
    void CloseView();

protected:
    void OnCreate() override;

private:
    Engine::Routine CaptureAndSaveRoutine();
};

}  // namespace Vrell::UI
