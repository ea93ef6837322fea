#pragma once

#include <functional>

#include "engine/render/Renderer.h"
#include "engine/ui/drawing/UiBatches.h"

namespace Engine {

/// Draws the canvases, from the renderer's two hooks. Internal to `ui`.
class CanvasPainter {
public:
    CanvasPainter();

    /// The canvases in the world, and then those on the screen that belong to this camera.
    void DrawWithCamera(const CameraPass& pass);
    void DrawOverlays();
    /// See `Graphic::Foresee`.
    void Foresee(std::shared_ptr<Shader> shader, std::shared_ptr<Texture> texture);

private:
    struct View {
        Mat4 viewProjection;
        Vec2 size;  ///< In pixels.
        bool inWorld = false;
    };

    static View ScreenView();
    static std::vector<Canvas*> RootsWhere(const std::function<bool(const Canvas&)>& wanted);
    void Draw(const std::vector<Canvas*>& roots, const View& view, UiBatches& batches);
    std::vector<UiBatches::Item> ItemsOf(const DisplayList& list, const View& view);
    UiBatches::Item ItemOf(Graphic& graphic, const View& view);

    std::shared_ptr<Shader> colorShader;
    std::shared_ptr<Shader> textureShader;
    std::shared_ptr<Shader> glyphShader;
    std::shared_ptr<Texture> glyphTexture;
    UiBatches worldBatches;
    UiBatches cameraBatches;
    UiBatches overlayBatches;
    std::vector<UiBatches::Look> foreseen;
};

}  // namespace Engine
