/*
 * Gives the text a world-space canvas on its own object and, with `faceCamera`, copies the main
 * camera's rotation in the late frame, which keeps it parallel to the screen.
 */
#include "engine/ui/text/WorldText.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Engine {

WorldText::WorldText() {
    SetStyle({.font = Fonts::kHeading, .size = 0.5f, .align = Align::Centre, .wrap = false, .minSize = 0.02f});
}

void WorldText::OnCreate() {
    Owner().AddComponent<Canvas>([](Canvas& canvas) { canvas.renderMode = RenderMode::WorldSpace; });
}

void WorldText::OnLateFrame() {
    if (const Camera* camera = faceCamera ? Camera::Main() : nullptr)
        GetTransform().SetRotation(camera->GetTransform().Rotation());
}

}  // namespace Engine
