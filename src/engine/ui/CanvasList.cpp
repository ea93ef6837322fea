#include "engine/ui/CanvasList.h"

#include "engine/core/Service.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/drawing/CanvasPainter.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

CanvasList::CanvasList() {
    Runtime::AddToFrame(Stage::Input, [] { Service<PointerRouter>().Step(); });
    Runtime::AddToFrame(Stage::BeforeDraw, Layout::Update);
    Renderer::cameraDrawn.Subscribe([](const CameraPass& pass) { Service<CanvasPainter>().DrawWithCamera(pass); });
    Renderer::overlay.Subscribe([] { Service<CanvasPainter>().DrawOverlays(); });
}

std::vector<Canvas*> CanvasList::Roots() {
    std::erase(canvases, nullptr);
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases) {
        if (canvas->Owner().IsActiveInHierarchy() && canvas->IsRoot()) roots.push_back(canvas);
    }
    return roots;
}

}  // namespace Engine
