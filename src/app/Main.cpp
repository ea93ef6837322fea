#include <chrono>
#include <thread>

#include "app/Options.h"
#include "content/scenes/Install.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

using SteadyClock = std::chrono::steady_clock;

void RunFrames(Window& window, Runtime& runtime) {
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    while (!window.IsCloseRequested()) {
        std::this_thread::sleep_until(nextFrame);
        const auto now = SteadyClock::now();
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Screen::TargetFrameRate();
        nextFrame = std::max(nextFrame + period, now);
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);

        window.PumpEvents();
        runtime.SetPaused(window.IsMinimised());
        if (runtime.IsPaused()) continue;
        runtime.Step(elapsed.count());
        window.Present();
    }
}

/// A second copy on the same folder would save over the first one's progress, so it does not start.
void HoldTheDataFolder(const Vrell::App::Options& options, Files::Lock& lock) {
    if (!options.dataFolder.empty()) Folders::SetData(options.dataFolder);
    if (!lock.TryTake(Folders::Data() / "lock"))
        throw std::runtime_error(fmt::format("another copy of Haulmere is using {}", Folders::Data().string()));
}

void Play(const Vrell::App::Options& options) {
    Files::Lock lock;
    HoldTheDataFolder(options, lock);
    Window window(options.window);
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    Runtime runtime({.dataFolder = options.dataFolder, .seed = seed});

    Vrell::Content::Install();
    if (options.scene.empty()) {
        Scenes::Load(0);
    } else {
        Scenes::Load(options.scene);
    }
    Input::SetDeveloperKeys(options.developer);
    Screen::SetQualityLevel(options.quality.value_or(Renderer::DefaultQuality()));
    Renderer::Start();
    Audio::OpenDevice();

    Log::Info("Haulmere {} has started.", HAULMERE_VERSION);
    RunFrames(window, runtime);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto parsed = Vrell::App::ParseCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    Play(std::get<Vrell::App::Options>(parsed));
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "haulmere: %s\n", failure.what());
    return 1;
}
