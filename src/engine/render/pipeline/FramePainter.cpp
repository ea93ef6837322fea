#include "engine/render/pipeline/FramePainter.h"

#include "engine/render/Light.h"
#include "engine/render/effects/EffectSurfaces.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Paint and glass, like those of the vehicles that are spawned only after their scene has loaded.
struct LikelySurfaces {
    Surface paint{.gloss = 1};
    Surface glass{.gloss = 1, .blending = Blending::Transparent};
};

/// Given by the game, for the scenes that it has yet to load.
struct ForeseenSurfaces {
    std::vector<std::shared_ptr<const Surface>> surfaces;
};

std::vector<const Surface*> LoadedSurfaces() {
    const LikelySurfaces& likely = Service<LikelySurfaces>();
    const EffectSurfaces& effects = Service<EffectSurfaces>();
    std::vector<const Surface*> surfaces{&effects.plain, &effects.flare, &likely.paint, &likely.glass};
    for (const auto& surface : Service<ForeseenSurfaces>().surfaces) surfaces.push_back(surface.get());
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>(Inactive::Include)) {
        surfaces.push_back(renderer->material.get());
        for (const auto& material : renderer->moreMaterials) surfaces.push_back(material.get());
    }
    for (const LineRenderer* line : FindAll<LineRenderer>(Inactive::Include)) surfaces.push_back(line->material.get());
    std::erase(surfaces, nullptr);
    return surfaces;
}

/// The lamps that are loaded, whether they shine yet or not, and the headlamps of the vehicle that is spawned after
/// its scene has loaded. Each number of lamps needs variants of its own, and each variant costs memory.
int LikelyLamps() {
    const auto lights = FindAll<Light>(Inactive::Include);
    return 1 + static_cast<int>(
                   std::ranges::count_if(lights, [](const Light* light) { return light->type != Light::Type::Sun; }));
}

}  // namespace

void FramePainter::Foresee(std::vector<std::shared_ptr<const Surface>> surfaces) {
    auto& foreseen = Service<ForeseenSurfaces>().surfaces;
    foreseen.insert(foreseen.end(), std::make_move_iterator(surfaces.begin()), std::make_move_iterator(surfaces.end()));
}

void FramePainter::Draw() {
    RenderWorld& world = Service<RenderWorld>();
    const Quality quality = Quality::OfLevel(Screen::QualityLevel());
    const long lastDrawn = std::exchange(drawnFrame, Time::Frame());
    const bool followsOn = lastDrawn == Time::Frame() - 1;
    // The run's first frame is left out, so that whatever the start shows is on the screen while the driver compiles.
    mayWarmUp = lastDrawn >= 0;
    warmsUp = false;
    Gpu::Context& context = Service<Gpu::Context>();
    context.statistics = {};
    context.trianglesUnsent = 0;  // The frame before ended with everything sent.
    screen.Resize(glm::max(Screen::Size(), 1), quality.antiAliasing);
    scenery.Update(world);

    std::vector<Camera*> cameras = world.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) {
        if (!camera->targetTexture) continue;
        const bool isDue = !followsOn || drawnFrame % std::max(camera->redrawInterval, 1) == 0;
        if (isDue) DrawCamera(*camera, camera->targetTexture->Framebuffer(), quality);
    }

    std::erase_if(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
    if (cameras.empty()) {
        screen.Picture().BeginDrawing();
        Gpu::Clear(kBlack);
    } else {
        if (cameras.front()->clear == Camera::Clear::DepthOnly) screen.ClearWorld();
        for (const Camera* camera : cameras) DrawCamera(*camera, screen.WorldFramebuffer(), quality);
        screen.Resolve();
        screen.Picture().BeginDrawing();
    }
    Renderer::overlay.Raise();
    screen.CopyToWindow();
}

void FramePainter::MergeScenery() {
    scenery.Update(Service<RenderWorld>());
}

void FramePainter::DrawCamera(const Camera& camera, std::uint32_t framebuffer, const Quality& quality) {
    const RenderWorld& world = Service<RenderWorld>();
    const SceneLighting* lighting = world.Lighting();
    Atmosphere atmosphere(lighting ? *lighting : Service<SceneLighting>(), world.Sun());
    if (!camera.orthographic) atmosphere.ChooseLamps(world.lights, camera.GetTransform().Position(), quality.lamps);

    std::vector<const Surface*> toWarmUp;
    int lampsToWarmUp = 0;
    if (!camera.targetTexture && mayWarmUp && std::exchange(warmUpDue, false)) {
        warmsUp = true;
        toWarmUp = LoadedSurfaces();
        lampsToWarmUp = LikelyLamps();
    }
    const auto gather = [this](DrawList& list) { Gather(list); };
    Renderer::cameraDrawn.Raise(
        painter.Draw({camera, atmosphere, quality, framebuffer, gather, toWarmUp, lampsToWarmUp, scenery.Occluders()}));
}

void FramePainter::Gather(DrawList& list) const {
    scenery.Submit(list);
    for (Drawable* drawable : Service<RenderWorld>().Drawables()) {
        if (!list.Shows(drawable->Owner().layer)) continue;
        drawable->Submit(list);
        list.EndQuads();
    }
}

}  // namespace Engine
