/*
 * Sets up a game run and lets scenes be entered and photographed. Drawing stays off except within
 * Photograph, so ordinary frames cost no rendering.
 */
#include "tools/playtest/driver/GameRun.h"

#include "content/scenes/Install.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Playtest {
namespace {

std::unique_ptr<Window> OpenWindow(const GameRun::Options& options) {
    if (!options.canDraw) return nullptr;
    return std::make_unique<Window>(Window::Options{.size = options.size, .mode = Window::Mode::Offscreen});
}

}  // namespace

// The temporary folder and the window are declared before the runtime, so both are ready when it
// is made, and outlive it.
GameRun::GameRun(const Options& options)
    : window(OpenWindow(options)),
      runtime(
          {.dataFolder = options.dataFolder.empty() ? temporary.Path() : options.dataFolder, .seed = options.seed}) {
    Screen::SetSize(options.size);
    Screen::SetQualityLevel(options.quality);
    Vrell::Content::Install();
    // Without a window the renderer is never started, so a run that cannot draw must not call
    // Photograph.
    if (!window) return;
    Renderer::Start();
    Renderer::SetDrawing(false);
}

void GameRun::Enter(std::string_view scene) {
    Scenes::Load(scene);
    player.Frames();
}

void GameRun::Enter(int buildIndex) {
    Scenes::Load(buildIndex);
    player.Frames();
}

void GameRun::Photograph(const std::filesystem::path& file) {
    Renderer::SetDrawing(true);
    player.Frames();
    if (!Renderer::Capture().SavePng(file)) throw std::runtime_error("cannot write " + file.string());
    Renderer::SetDrawing(false);
}

}  // namespace Playtest
