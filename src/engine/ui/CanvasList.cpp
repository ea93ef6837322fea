/*
 * Joins the interface to the frame: pointers in the input stage, layout before drawing, and
 * painting when the renderer signals. It also answers which canvases are outermost, and remembers
 * that per canvas until a transform version changes.
 */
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

void CanvasList::Add(Canvas& canvas) {
    // The new canvas may stand above older ones without a change to their transforms, so every
    // remembered answer is dropped.
    for (Entry& entry : entries) entry.checkedAt.reset();
    entries.push_back({canvas});
}

std::vector<Canvas*> CanvasList::Roots() {
    std::erase_if(entries, [](const Entry& entry) { return !entry.canvas; });
    std::vector<Canvas*> roots;
    for (Entry& entry : entries) {
        if (!entry.canvas->Owner().IsActiveInHierarchy()) continue;
        const std::uint32_t version = entry.canvas->GetTransform().Version();
        // An empty checkedAt differs from any version, so a new or reset entry is always worked
        // out here.
        if (std::exchange(entry.checkedAt, version) != version) entry.isRoot = entry.canvas->IsRoot();
        if (entry.isRoot) roots.push_back(entry.canvas);
    }
    return roots;
}

}  // namespace Engine
