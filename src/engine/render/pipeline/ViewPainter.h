#pragma once

#include <functional>

#include "engine/render/pipeline/Quality.h"
#include "engine/render/pipeline/SkyPainter.h"
#include "engine/render/pipeline/SurfacePainter.h"

namespace Engine {

/// Draws what one camera sees: the shadow map, then solid things, the sky and translucent things.
class ViewPainter {
public:
    struct Job {
        const Camera& camera;
        const Atmosphere& atmosphere;
        Quality quality;
        std::uint32_t framebuffer = 0;  ///< Of the camera's pixel size.
        std::function<void(DrawList&)> gather;
        std::span<const Surface* const> surfacesToWarmUp;
        int lampsToWarmUp = 0;  ///< The most lamps that are likely to shine at once.
        std::span<const OcclusionMap::Box> occluders;
    };

    /// Leaves the job's framebuffer as the target.
    CameraPass Draw(const Job& job);

private:
    bool DrawShadows(const Job& job, const CameraPass& pass);
    /// Whether there is anything to hide behind.
    bool MapOccluders(const Job& job, const CameraPass& pass);

    DrawList list;
    OcclusionMap occlusion;
    ShadowMap shadows;
    SurfacePainter surfaces;
    SkyPainter sky;
};

}  // namespace Engine
