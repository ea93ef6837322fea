#include "engine/render/Renderer.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "engine/core/Log.h"
#include "engine/render/pipeline/FramePainter.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

namespace Engine::Renderer {
namespace {

struct Drawing {
    Gpu::Context& context = Service<Gpu::Context>();  ///< Made first, so that it outlives the painter's GL objects.
    std::optional<FramePainter> painter;              ///< From the start on.
    bool on = true;
    bool waitsForPicture = false;
    std::chrono::duration<double> drawTime{};
};

}  // namespace

void Start() {
    if (IsStarted()) return;
    Drawing& drawing = Service<Drawing>();
    drawing.context.isSoftware = Gpu::IsSoftwareDevice();
    drawing.painter.emplace();
    Runtime::AddToFrame(Stage::Draw, [&drawing] {
        if (!drawing.on) return;
        const auto began = std::chrono::steady_clock::now();
        drawing.painter->Draw();
        if (drawing.waitsForPicture) glFinish();
        drawing.drawTime = std::chrono::steady_clock::now() - began;
    });
    // The frame after a load is still behind the loading view, where nobody minds a long one. The new scenery is
    // merged at once, before that frame's steps and queries, so that meanwhile other threads can finish what the load
    // has given them, such as the ground's collider.
    Scenes::loaded.Subscribe([&drawing] {
        if (!drawing.on) return;
        drawing.painter->RequestWarmUp();
        // A fault here must not keep the listeners after this one, such as the loading view's, from hearing of it.
        Guarded("merging the loaded scenery", [&drawing] { drawing.painter->MergeScenery(); });
    });
}

void Foresee(std::vector<std::shared_ptr<const Surface>> surfaces) {
    FramePainter::Foresee(std::move(surfaces));
}

bool IsWarmingUp() {
    return IsStarted() && Service<Drawing>().painter->IsWarmingUp();
}

bool IsStarted() {
    return Service<Drawing>().painter.has_value();
}

void SetDrawing(bool on) {
    Service<Drawing>().on = on;
}

Bitmap Capture() {
    if (!IsStarted()) return {Screen::Size().x, Screen::Size().y, kBlack};
    FramePainter& painter = *Service<Drawing>().painter;
    if (painter.DrawnFrame() != Time::Frame()) painter.Draw();
    Bitmap picture = painter.Target().Picture().Read();
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Gpu::Statistics Statistics() {
    return Service<Drawing>().context.statistics;
}

void SetWaitingForPicture(bool on) {
    Service<Drawing>().waitsForPicture = on;
}

double DrawSeconds() {
    return Service<Drawing>().drawTime.count();
}

int DefaultQuality() {
    return Gpu::IsSoftwareDevice() ? 2 : Screen::kHighestQuality;
}

}  // namespace Engine::Renderer
