/*
 * Draws one camera's view into the job's framebuffer. It renders the sun's shadow map, maps the
 * occluders, gathers the visible items and then paints them in two runs with the sky between. One
 * `DrawList` serves all three passes in turn, so each pass must be done with its items before the
 * next calls `Begin`.
 */
#include "engine/render/pipeline/ViewPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

// Items with queue 2500 or less are painted before the sky, those from 2501 up after it.
constexpr int kSkyQueue = 2500;

}  // namespace

CameraPass ViewPainter::Draw(const Job& job) {
    const Camera& camera = job.camera;
    const Mat4 viewMatrix = camera.ViewMatrix();
    const CameraPass pass{&camera, viewMatrix, camera.ProjectionMatrix() * viewMatrix, camera.GetTransform().Position(),
                          camera.PixelSize()};
    // Each lamp slot costs every pixel that lamps may reach, even when no lamp is left to fill it.
    const auto SlotsFor = [&](int lamps) {
        // With a limit of 4 slots, 0 lamps give 1, 3 give 3 and 9 give 4. A limit of 0 gives none,
        // whatever the count.
        return std::min(std::max(lamps, 1), std::min(job.quality.lamps, Atmosphere::kMostLamps));
    };
    // Shadows are drawn while this view is being built, before the picture's list begins. The null
    // pointer tells later steps that there are none.
    const SurfacePainter::View view{pass, job.atmosphere, DrawShadows(job, pass) ? &shadows : nullptr,
                                    job.quality.softShadows, SlotsFor(job.atmosphere.LampCount())};

    // Must precede the `Begin` below, because it uses the same list for its own tests.
    const bool hides = MapOccluders(job, pass);
    list.Begin(pass, camera.layers, DrawList::Purpose::Picture, hides ? &occlusion : nullptr);
    list.daylight = job.atmosphere.Daylight();
    list.SetLight(view.lampSlots > 0 ? job.atmosphere.lampReach : Bounds(), view.shadows);
    job.gather(list);
    const std::span<const DrawItem> items = list.Finish();
    // A binary search, which relies on `Finish` returning the items in ascending order of queue.
    const auto afterSky = std::ranges::upper_bound(items, kSkyQueue, {}, &DrawItem::queue);

    glBindFramebuffer(GL_FRAMEBUFFER, job.framebuffer);
    glViewport(0, 0, pass.size.x, pass.size.y);
    const bool showsSky = camera.clear == Camera::Clear::Sky;
    // An orthographic camera that asks for a sky keeps this horizon colour, since the sky itself
    // is drawn only in perspective.
    const Color background = showsSky ? job.atmosphere.horizon.WithAlpha(1) : camera.background;
    Gpu::Clear(camera.clear == Camera::Clear::DepthOnly ? std::nullopt : std::optional(background));
    if (!job.surfacesToWarmUp.empty()) {
        surfaces.WarmUp(view, job.surfacesToWarmUp, SlotsFor(job.lampsToWarmUp));
        sky.WarmUp(pass);  // Whatever this camera shows, a later one with a sky draws into the same target.
    }
    surfaces.Draw(view, {items.begin(), afterSky});
    if (showsSky && !camera.orthographic) sky.Draw(pass, job.atmosphere);
    surfaces.Draw(view, {afterSky, items.end()});
    return pass;
}

bool ViewPainter::MapOccluders(const Job& job, const CameraPass& pass) {
    if (job.camera.orthographic || job.occluders.empty()) return false;
    // Begun only for the `Shows` and `Sees` tests; nothing is gathered into it.
    list.Begin(pass, job.camera.layers, DrawList::Purpose::Picture);
    occlusion.Begin(pass);
    for (const OcclusionMap::Box& box : job.occluders) {
        if (list.Shows(box.layer) && list.Sees(box.bounds, OcclusionMap::kReach)) occlusion.Add(box);
    }
    occlusion.Finish();
    return true;
}

bool ViewPainter::DrawShadows(const Job& job, const CameraPass& pass) {
    // The stricter limit wins: 80 from the atmosphere and 50 from the quality give 50, and a zero
    // in either turns shadows off.
    const float distance = std::min(job.atmosphere.shadowDistance, job.quality.shadowDistance);
    if (!job.camera.shadows || distance <= 0) return false;
    const CameraPass fromSun = shadows.Aim(pass, job.atmosphere.towardsSun, distance, job.quality.shadowMapSize);
    list.Begin(fromSun, job.camera.layers, DrawList::Purpose::Shadows);
    // `gather` runs here and again for the picture, so it must be repeatable within one `Draw`.
    job.gather(list);
    shadows.Draw(list.Finish());
    return true;
}

}  // namespace Engine
