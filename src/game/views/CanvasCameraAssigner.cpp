#include "game/views/CanvasCameraAssigner.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/cameras/GlobalCameraStack.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

bool LooksAtTheWorld(const Camera& camera) {
    const auto isNamed = [&](const char* word) { return camera.Name().find(word) != std::string::npos; };
    return camera.IsLive() && !isNamed("UI") && !isNamed("Canvas") && !isNamed("Overlay");
}

Camera* FindCamera() {
    auto* stack = LevelArchitecture::GlobalCameraStack::Instance();
    if (Camera* camera = stack ? stack->GetCameraBrain() : nullptr) return camera;
    const auto* brain = FindFirst<CameraBrain>();
    if (Camera* camera = brain ? brain->OutputCamera() : nullptr) return camera;
    const auto cameras = FindAll<Camera>();
    for (Camera* camera : cameras) {
        if (camera->IsLive() && camera->Owner().tag == Camera::kMainTag) return camera;
    }
    const auto found = std::ranges::find_if(cameras, [](const Camera* camera) { return LooksAtTheWorld(*camera); });
    return found == cameras.end() ? nullptr : *found;
}

}  // namespace

Routine CanvasCameraAssigner::AssignCamera() {
    Log::Info("[CanvasCameraAssigner] Looking for a camera for '{}'.", Name());
    while (!GetComponent<Canvas>()) co_await NextFrame();
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    Log::Info("[CanvasCameraAssigner] Canvas found on '{}'. Current RenderMode: {}, Current WorldCamera: {}", Name(),
              NameOf(canvas->renderMode), canvas->worldCamera ? canvas->worldCamera->Name() : "null");

    while (!canvas->worldCamera && !FindCamera()) co_await NextFrame();
    if (canvas->worldCamera) co_return;
    canvas->worldCamera = FindCamera();
    Log::Info("[CanvasCameraAssigner] Successfully assigned camera '{}' to canvas '{}'.", canvas->worldCamera->Name(),
              Name());
    if (canvas->renderMode != RenderMode::ScreenSpaceOverlay) co_return;
    Log::Warning(
        "[CanvasCameraAssigner] Warning: Canvas '{}' is set to ScreenSpaceOverlay. If you are using this canvas for "
        "particles/3D elements, please change its Render Mode to ScreenSpaceCamera in the Inspector so they render "
        "correctly.",
        Name());
}

}  // namespace Vrell::UI
