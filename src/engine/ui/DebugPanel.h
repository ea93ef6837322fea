#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"

struct ImGuiContext;

namespace Engine {

/// A developer's immediate-mode panel in front of all else. In every frame, `onGui` describes it afresh through the
/// three static functions.
class DebugPanel : public Graphic, public PressHandler, public DragHandler {
public:
    Signal<> onGui;

    /// On a new canvas below `owner`. All measures are screen pixels, and `corner` counts from the top left.
    static DebugPanel& Create(SceneObject& owner, const Vec2& corner, const Vec2& size, float fontSize);

    static void Label(const std::string& text);
    /// True in the frame in which it is clicked.
    static bool Button(const std::string& text);
    /// Puts the next item beside the last.
    static void SameLine();

    std::shared_ptr<Texture> MainTexture() const override { return glyphs; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { held = false; }
    void OnDrag(const PointerEvent& event) override { pointer = event.position; }

protected:
    void OnFrame() override;
    void PopulateMesh(UiMesh& mesh) override { mesh = drawn; }

private:
    void LoadFont(float fontSize);
    void FeedPointer();
    void KeepDrawing(float unitsPerPixel);

    std::shared_ptr<ImGuiContext> context;
    std::shared_ptr<Texture> glyphs;
    UiMesh drawn;
    Vec2 screenCorner;
    Vec2 screenSize;
    Vec2 pointer;
    bool held = false;
    bool pressUnseen = false;  ///< So that a click within one frame still counts.
};

}  // namespace Engine
