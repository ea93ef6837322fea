/*
 * Draws a small stage of meshes off screen and hands the result to a texture as its pixels.
 * Portrait only stores the callback in the texture's generator, so TakePortrait runs when the
 * pixels are first needed. It builds a hidden room, lets the callback fill it and set the camera,
 * then has Shoot draw it into an enlarged film, which Reduced brings down to size. The callback
 * may call FrameSubject, but only after its meshes are in place, since that measures what is on
 * the stage.
 */
#include "engine/render/Portrait.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gpu/SavedState.h"
#include "engine/render/pipeline/ViewPainter.h"

namespace Engine {
namespace {

/// A portrait is drawn at this multiple of its size and then reduced, which smooths its edges.
constexpr int kOversampling = 2;
constexpr Quality kPortraitQuality{.shadowMapSize = 1024, .shadowDistance = 500, .softShadows = true};

/// A portrait is taken in the middle of a frame's drawing, so it cannot borrow that frame's painter.
struct PortraitPainter : ViewPainter {};

/// From premultiplied to straight alpha, too.
Bitmap Reduced(const Bitmap& large) {
    Bitmap small(large.width / kOversampling, large.height / kOversampling);
    constexpr int kSamples = kOversampling * kOversampling;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color sum = kClear;
            for (int i = 0; i < kSamples; ++i) {
                // The index i walks a 2 by 2 block row by row: for the small pixel (3, 5) it reads
                // (6, 10), (7, 10), (6, 11) and (7, 11).
                sum = sum + large.At(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
            }
            // Dividing by the summed alpha, not by the sample count, keeps edges from darkening:
            // two opaque red samples and two clear ones give full red at alpha 0.5. Blocks with no
            // alpha are skipped, as they would divide by zero.
            if (sum.a > 0) small.Set(x, y, sum.Shaded(1 / sum.a).WithAlpha(sum.a / kSamples));
        }
    }
    return small;
}

void Shoot(const Studio& studio) {
    // Added after the callback has run, so a sunDirection that it changed still counts.
    Light& sun = studio.stage.AddChild("Sun", {}, LookRotation(studio.sunDirection)).AddComponent<Light>();
    const Atmosphere atmosphere(studio.lighting, &sun);
    const auto gather = [drawables = studio.stage.GetComponentsInChildren<Drawable>()](DrawList& list) {
        for (Drawable* drawable : drawables) {
            if (drawable->IsEnabled() && list.Shows(drawable->Owner().layer)) drawable->Submit(list);
        }
    };
    const std::uint32_t film = studio.camera.targetTexture->Framebuffer();
    Service<PortraitPainter>().Draw({studio.camera, atmosphere, kPortraitQuality, film, gather});
}

Bitmap TakePortrait(glm::ivec2 size, const std::function<void(Studio&)>& arrange) {
    if (!Renderer::IsStarted()) return {size.x, size.y};
    const Gpu::SavedState interrupted;
    const auto film = std::make_shared<RenderTexture>(size.x * kOversampling, size.y * kOversampling);
    SceneObject& room = SceneObject::Create("Studio");
    // Done before any component is added, so that the room's SceneLighting does not enrol itself
    // among the world's lightings.
    room.SetActive(false);
    Studio studio{room.AddChild("Stage"), room.AddChild("Camera").AddComponent<Camera>(),
                  room.AddComponent<SceneLighting>()};
    studio.camera.targetTexture = film;
    studio.camera.fieldOfView = 30;
    Guarded("Portrait", [&] {
        arrange(studio);
        Shoot(studio);
    });
    // The film is held here as well as by the camera, so it can still be read once the room is
    // gone.
    room.Destroy();
    return Reduced(film->Read());
}

}  // namespace

void Studio::FrameSubject(const Vec3& direction, float margin) const {
    // The corners of each mesh's own box, as the camera is turned: far tighter than one box around them all.
    const Quat rotation = LookRotation(direction);
    std::vector<Vec3> corners;
    Bounds seen;
    for (const MeshRenderer* renderer : stage.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->mesh || renderer->mesh->vertices.empty()) continue;
        const Bounds& box = renderer->mesh->LocalBounds();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner = glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4));
            // Turned into the camera's axes, where x and y lie across the view and z is depth.
            corners.push_back(glm::conjugate(rotation) * renderer->GetTransform().PointToWorld(corner));
            seen.Include(corners.back());
        }
    }
    if (seen.IsEmpty()) return;

    // Half the view's width and height at a distance of 1. Dividing by the margin narrows the
    // view, which pushes the camera back.
    const Vec2 slopes = Vec2(camera.Aspect(), 1) * std::tan(glm::radians(camera.fieldOfView) / 2) / margin;
    float distance = 0;
    for (const Vec3& corner : corners) {
        const Vec3 offset = corner - seen.Centre();
        // A corner lies at distance + offset.z from the camera, so nearer corners need more room:
        // with a slope of 0.25, a corner 1 off the axis and 0.5 nearer than the centre needs 1 /
        // 0.25 + 0.5 = 4.5.
        distance =
            std::max(distance, std::max(std::abs(offset.x) / slopes.x, std::abs(offset.y) / slopes.y) - offset.z);
    }
    camera.GetTransform().SetPositionAndRotation(rotation * (seen.Centre() - kForward * distance), rotation);
    camera.nearClip = std::min(camera.nearClip, distance / 20);
    camera.orthographicSize = std::max(seen.Size().y, seen.Size().x / camera.Aspect()) / 2 * margin;
    // Twice the depth of the farthest corner, which is at most distance plus half the subject's
    // depth.
    lighting.shadowDistance = 2 * distance + seen.Size().z;
}

std::shared_ptr<Texture> Portrait(int width, int height, std::function<void(Studio&)> arrange) {
    const glm::ivec2 size(width, height);
    auto texture =
        std::make_shared<Texture>(size, [size, arranger = std::move(arrange)] { return TakePortrait(size, arranger); });
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

}  // namespace Engine
