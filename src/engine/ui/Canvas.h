#pragma once

#include <string_view>

#include "engine/ui/RectTransform.h"

namespace Engine {

class Camera;

enum class RenderMode {
    ScreenSpaceOverlay,  ///< Over everything that cameras draw.
    ScreenSpaceCamera,   ///< Over its camera's picture and under all overlays; an overlay while it has no camera.
    WorldSpace           ///< An object in the scene, hidden by whatever stands in front of it.
};
std::string_view NameOf(RenderMode mode);

/// Shows the graphics on and below its object, parents before children and earlier siblings before later ones. The
/// outermost canvas decides where; on the screen it sizes and scales its own rectangle. Disabling a canvas hides all
/// below it from eye and pointer, while the components there keep running.
class Canvas final : public UiComponent {
public:
    static constexpr int kExecutionOrder = -999;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// In the world this is the camera that pointers look through; the main camera when absent.
    Ref<Camera> worldCamera;
    /// Higher is in front. On a nested canvas it counts only with `overrideSorting`.
    int sortingOrder = 0;
    bool overrideSorting = false;
    /// All of this area always fits on the screen; the canvas is wider or taller where the screen's shape differs.
    Vec2 referenceSize{1920, 1080};

    /// A new root object with a canvas.
    static Canvas& Create(std::string name, int sortingOrder = 0);

    bool IsRoot() const { return GetRect().RootCanvas() == this; }
    bool IsInWorld() const { return renderMode == RenderMode::WorldSpace; }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// That of the camera through which pointers see a canvas in the world; nothing when there is none.
    std::optional<Mat4> ViewProjection() const;

    /// Covers the screen, if this is a root canvas on it. The frame loop calls it.
    void FitToScreen();

protected:
    void OnCreate() override;
};

/// Fades and gates everything on and below its object. Nested groups multiply.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    /// When off, nothing below reacts to a pointer. The controls keep their normal look.
    bool interactable = true;
    /// When off, pointers pass through to what lies behind.
    bool blocksRaycasts = true;

protected:
    void OnEnable() override;
};

/// Hides whatever lies below its object and outside its outline, from eye and pointer.
class Mask final : public UiComponent {
public:
    enum class Shape {
        Rectangle,  ///< The upright bounds of the object's rectangle. Nearly free.
        Graphic     ///< Where the object's graphic is at least half opaque. Costs a few draw calls.
    };

    Shape shape = Shape::Rectangle;
    bool showGraphic = true;

protected:
    void OnEnable() override;
};

}  // namespace Engine
