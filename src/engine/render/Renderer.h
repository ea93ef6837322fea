#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

class Camera;
struct Surface;

/// A camera's view while it is being drawn.
struct CameraPass {
    const Camera* camera = nullptr;
    Mat4 view;
    Mat4 viewProjection;
    Vec3 position;
    glm::ivec2 size;  ///< Of the target, in pixels.
};

namespace Renderer {

/// From now on every frame is drawn at `Screen::Size()`. A GL context must be current, and stay so for the run.
void Start();
bool IsStarted();

/// While this is off frames pass undrawn, as in a run with no window.
void SetDrawing(bool on);

/// The picture of the present frame, which is drawn now if it has not been yet. Black when there is no window.
Bitmap Capture();

/// Of the last frame that was drawn.
Gpu::Statistics Statistics();

/// While this is on, drawing a frame waits until the picture is finished, as a measure of its whole cost needs. The
/// GPU is otherwise left to finish it while the next frame is worked out.
void SetWaitingForPicture(bool on);
/// Real seconds that the last frame took to draw, and to finish if drawing waited for that.
double DrawSeconds();

/// Whether the frame being drawn prepares what is loaded, whether in view or not: from the screen camera that does so
/// to the end of the frame, and until the next is drawn. Listeners of `overlay` may prepare theirs then.
bool IsWarmingUp();

/// Surfaces that scenes yet to be loaded are made of. Every load's warm-up prepares them too, so the first load of a
/// scene that has them need not wait while the driver compiles their shaders. May be called before `Start`.
void Foresee(std::vector<std::shared_ptr<const Surface>> surfaces);

/// The quality level that suits the device. A GL context must be current.
int DefaultQuality();

// Listeners of these two draw with `Gpu`, `Shader` and `GpuMesh`. They set the state that they need, and leave the
// scissor off and the stencil at 0.
/// Raised for each camera once its world is drawn, with the depth still in place.
inline StaticSignal<CameraPass> cameraDrawn;
/// Raised after all cameras, to draw over the whole screen.
inline StaticSignal<> overlay;

}  // namespace Renderer
}  // namespace Engine
