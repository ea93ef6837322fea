#pragma once

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

struct OffscreenWindow {
    static constexpr glm::ivec2 kScreenSize{640, 360};
    Engine::Window window{{.size = kScreenSize, .mode = Engine::Window::Mode::Offscreen}};
};

/// A fixture with an offscreen window, for looking at pixels. Only the frames asked for with `Picture` are drawn.
template <class Fixture>
class WithDrawing : protected OffscreenWindow, public Fixture {
protected:
    WithDrawing() {
        Engine::Screen::SetSize(kScreenSize);
        Engine::Renderer::Start();
        Engine::Renderer::SetDrawing(false);
    }

    /// Runs one frame and returns what it drew.
    Engine::Bitmap Picture() {
        Engine::Renderer::SetDrawing(true);
        this->Frames();
        Engine::Bitmap picture = Engine::Renderer::Capture();
        Engine::Renderer::SetDrawing(false);
        return picture;
    }
};

using DrawingTest = WithDrawing<EngineTest>;
