/*
 * Scales root canvases to the screen and enters canvases, groups and masks in the parts of their
 * rectangles, where the display list finds them. A canvas also joins the shared list on creation
 * and is fitted at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasList.h"

namespace Engine {

std::string_view NameOf(RenderMode mode) {
    constexpr std::array kNames{"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"};
    // The names follow the order of the enum; a value outside it makes at() throw.
    return kNames.at(static_cast<std::size_t>(mode));
}

Canvas& Canvas::Create(std::string name, int sortingOrder) {
    auto& canvas = SceneObject::Create(std::move(name)).AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Vec2(Screen::Size()) / GetRect().RootCanvas()->referenceSize;
    // The smaller ratio lets the whole reference area fit. With 1920 x 1080 on a screen of 2560 x
    // 1080 the ratios are 1.33 and 1, so the scale is 1 and FitToScreen makes the canvas 2560
    // units wide.
    return std::min(fit.x, fit.y);
}

std::optional<Mat4> Canvas::ViewProjection() const {
    const Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    return camera ? std::optional(camera->ProjectionMatrix() * camera->ViewMatrix()) : std::nullopt;
}

void Canvas::FitToScreen() {
    if (IsInWorld() || !IsRoot()) return;
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    GetTransform().SetLocalScale(Vec3(scale));
    GetTransform().SetLocalPosition({screen / 2.0f, 0});
    if (GetRect().SizeDelta() != screen / scale) GetRect().SetSizeDelta(screen / scale);
}

void Canvas::OnCreate() {
    GetRect().parts.canvas = this;
    Service<CanvasList>().Add(*this);
    FitToScreen();
}

void CanvasGroup::OnEnable() {
    GetRect().parts.group = this;
}

void Mask::OnEnable() {
    GetRect().parts.mask = this;
}

}  // namespace Engine
