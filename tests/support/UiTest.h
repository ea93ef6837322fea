#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/driver/Hands.h"

/// An engine with a player's hands on it. The screen is 1920x1080, so a canvas unit is a pixel.
class UiTest : public EngineTest, protected Playtest::Hands {
protected:
    UiTest() : Hands([this] { Frames(); }) { Engine::Screen::SetSize({1920, 1080}); }

    /// The rectangle of an overlay canvas, made on first use.
    Engine::RectTransform& Root() {
        if (!root) root = Engine::Canvas::Create("Canvas").GetRect();
        return *root;
    }

    /// A child with an image for pointers to hit, placed from the bottom left corner of its parent.
    static Engine::RectTransform& Box(Engine::RectTransform& parent, const Engine::Vec2& corner,
                                      const Engine::Vec2& size) {
        auto& rect = parent.AddChild("Box").Place(Engine::Align::BottomLeft, corner, size);
        rect.Owner().AddComponent<Engine::Image>();
        return rect;
    }

private:
    Engine::Ref<Engine::RectTransform> root;
};
