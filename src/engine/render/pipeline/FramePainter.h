#pragma once

#include "engine/render/pipeline/ScreenTarget.h"
#include "engine/render/pipeline/StaticScenery.h"
#include "engine/render/pipeline/ViewPainter.h"

namespace Engine {

/// Draws a whole frame: the cameras that have a texture, those of the screen, and the overlays.
class FramePainter {
public:
    void Draw();
    /// The next frame that draws the screen also prepares the shaders and textures of all that is loaded, whether in
    /// view or not; if it is the first that is drawn, the one after it does.
    void RequestWarmUp() { warmUpDue = true; }
    /// Adds these to what every warm-up prepares. They are kept until the run ends.
    static void Foresee(std::vector<std::shared_ptr<const Surface>> surfaces);
    /// Merges the static scenery that has come since the last frame, which each frame does first anyway.
    void MergeScenery();

    long DrawnFrame() const { return drawnFrame; }
    /// Whether the frame being drawn, or the last one, has warmed up.
    bool IsWarmingUp() const { return warmsUp; }
    ScreenTarget& Target() { return screen; }

private:
    void DrawCamera(const Camera& camera, std::uint32_t framebuffer, const Quality& quality);
    void Gather(DrawList& list) const;

    ScreenTarget screen;
    StaticScenery scenery;
    ViewPainter painter;
    long drawnFrame = -1;
    bool warmUpDue = false;
    bool mayWarmUp = false;  ///< In the frame being drawn.
    bool warmsUp = false;
};

}  // namespace Engine
