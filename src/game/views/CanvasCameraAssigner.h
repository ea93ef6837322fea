#pragma once

#include "engine/ui/Canvas.h"

namespace Vrell::UI {

/// Gives the canvas on its object a world camera, as soon as the scene has one.
class CanvasCameraAssigner : public Engine::Component {
protected:
    void OnEnable() override { assignRoutine = StartRoutine(AssignCamera()); }
    void OnDisable() override { assignRoutine.Stop(); }

private:
    Engine::Routine AssignCamera();

    Engine::RoutineHandle assignRoutine;
};

}  // namespace Vrell::UI
