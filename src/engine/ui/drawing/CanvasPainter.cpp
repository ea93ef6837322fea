/*
 * Turns canvases into draw calls, once for a camera and once for the overlays. Each pass picks its
 * root canvases, flattens them into a display list, makes an item with matrix, look and pixel
 * bounds out of each entry worth drawing, and leaves merging and drawing to a UiBatches of its
 * own. Texts need an extra step: their glyphs are prepared in the shared atlas while the items are
 * made, and the atlas reaches the GPU later, when the glyph texture is bound. World canvases use
 * the camera's matrix and the depth test, the others a projection in screen pixels.
 */
#include "engine/ui/drawing/CanvasPainter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Service.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Text.h"

namespace Engine {
namespace {

// Half a step of an 8-bit channel: a fainter opacity would round to 0.
constexpr float kFaintestDrawn = 0.5f / 255;
/// Up to this scale a text keeps the glyphs of its natural size, so that a pop or a pulse draws no new ones.
constexpr float kLargestGlyphStretch = 1.25f;
/// Text in the world with a smaller em, in pixels, is left out.
constexpr float kSmallestWorldText = 2;

// Opacity is an attribute and not a uniform, so graphics that differ only in opacity can share a
// draw call. The locations follow the order of the attribute list in UiBatches, where opacity
// comes ninth and so has location 8.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUv0;
layout(location = 8) in float aOpacity;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(aColor.rgb, aColor.a * aOpacity);
    vUv = aUv0.xy;
})";

// SAMPLE is defined in a line put before this source. The colour leaves multiplied by its alpha,
// as the premultiplied blending in UiBatches expects. A cutoff of 0 discards nothing; masks set a
// higher one, so that their transparent pixels leave the stencil alone.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
in vec4 vColor;
in vec2 vUv;
out vec4 result;
void main() {
    vec4 color = vColor * SAMPLE;
    if (color.a < uAlphaCutoff) discard;
    result = vec4(color.rgb * color.a, color.a);
})";

// `sample` is a GLSL expression of type float or vec4, pasted in as the factor for the vertex
// colour.
std::shared_ptr<Shader> MakeShader(std::string name, std::string_view sample) {
    return std::make_shared<Shader>(std::move(name), kVertexShader,
                                    fmt::format("#define SAMPLE {}\n{}", sample, kFragmentShader));
}

/// The glyph atlas on the GPU: one channel, of which only the changed rows are sent.
class GlyphTexture final : public Texture {
public:
    GlyphTexture() : Texture(glm::ivec2(GlyphAtlas::kSide)) {}

    void Bind(int unit) override {
        constexpr int kSide = GlyphAtlas::kSide;
        // Has to be asked before Id() is called for the binding below, as a new texture still
        // needs its storage.
        const bool isNew = !handle.Exists();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, handle.Id());
        if (isNew) {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, kSide);
            for (const GLenum setting : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
                glTexParameteri(GL_TEXTURE_2D, setting, GL_LINEAR);
        }
        auto& atlas = Service<GlyphAtlas>();
        // The changed rows run from `first` up to but not including `end`: for 10 and 14, four
        // full rows are sent, starting at byte 10 * kSide. Sending them here brings glyphs added
        // while the items were made to the GPU before the draw that needs them.
        if (const auto [first, end] = atlas.TakeChangedRows(); first < end) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, kSide, end - first, GL_RED, GL_UNSIGNED_BYTE,
                            &atlas.Pixels()[first * kSide]);
        }
    }
};

/// The pixels that a rectangle can touch: all of them when it reaches behind the camera, none when it lies there.
Rect Project(const Rect& area, const Mat4& toClip, const Vec2& targetSize) {
    std::optional<Rect> bounds;
    int behind = 0;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec4 clip = toClip * Vec4(area.At(corner), 0, 1);
        // Dividing by such a w would mirror the point or fail, so the corner is only counted.
        if (clip.w <= 0) {
            ++behind;
            continue;
        }
        // From -1..1 to pixels: 0.5 on a target 800 wide gives 1.5 / 2 * 800 = 600.
        const Vec2 point = (Vec2(clip) / clip.w + 1.0f) / 2.0f * targetSize;
        // Starts from the first visible corner, since starting from an empty rectangle at the
        // origin would drag the bounds there.
        bounds = bounds.value_or(Rect{point, point}).Union({point, point});
    }
    const Rect target{{0, 0}, targetSize};
    if (!bounds) return {};
    return behind > 0 ? target : bounds->Intersection(target);
}

/// False for a text in the world that is too far away to read, or behind the camera.
bool PrepareWorldText(Text& text, const Mat4& viewProjection, float targetHeight) {
    const Mat4& matrix = text.GetTransform().Matrix();
    const float distance = (viewProjection * matrix[3]).w;
    // The second row of the matrix holds the vertical scale of the projection; the camera's
    // rotation does not change its length.
    const float zoom = glm::length(Vec3(glm::transpose(viewProjection)[1]));
    // Pixels per unit of the text's own space. With a scale and zoom of 1, a target 1000 high and
    // a distance of 10, that is 1000 / 2 / 10 = 50.
    const float density = glm::length(Vec3(matrix[1])) * zoom * targetHeight / 2 / distance;
    if (distance <= 0 || density * text.Style().size < kSmallestWorldText) return false;
    // Rounded up to a power of two, so 50 becomes 64. Glyphs are then shrunk rather than blown up,
    // and a moving camera asks for new ones only when the density crosses a power of two.
    text.PrepareGlyphs(std::exp2(std::ceil(std::log2(density))));
    return true;
}

void PrepareScreenText(Text& text, const Canvas& root) {
    const float canvasScale = root.GetTransform().LocalScale().y;
    // How much the text is scaled beyond its canvas. On a canvas of scale 2, a total scale of 2.4
    // gives 1.2 and keeps the glyphs at 2, while a total of 3 gives 1.5, is rounded up to 2, and
    // asks for glyphs at 4.
    const float stretch = glm::length(Vec3(text.GetTransform().Matrix()[1])) / canvasScale;
    text.PrepareGlyphs(canvasScale * (stretch <= kLargestGlyphStretch ? 1 : std::ceil(stretch)));
}

}  // namespace

CanvasPainter::CanvasPainter()
    : colorShader(MakeShader("UiColor", "1.0")),
      textureShader(MakeShader("UiTexture", "texture(uTexture, vUv)")),
      glyphShader(MakeShader("UiGlyph", "vec4(vec3(1.0), texture(uTexture, vUv).r)")),
      glyphTexture(std::make_shared<GlyphTexture>()) {}

void CanvasPainter::DrawWithCamera(const CameraPass& pass) {
    auto inWorld = RootsWhere(
        [&](const Canvas& root) { return root.IsInWorld() && (pass.camera->layers & LayerBit(root.Owner().layer)); });
    // Farthest first, because blended canvases must be painted from back to front. The stable sort
    // keeps the list's order for equal distances.
    std::ranges::stable_sort(inWorld, std::greater(), [&](const Canvas* root) {
        return glm::distance(root->GetTransform().Position(), pass.position);
    });
    Draw(inWorld, {pass.viewProjection, pass.size, true}, worldBatches);

    const auto onScreen = RootsWhere([&](const Canvas& root) {
        return root.renderMode == RenderMode::ScreenSpaceCamera && root.worldCamera == pass.camera;
    });
    // These canvases are chosen by camera but placed in screen pixels, hence the screen view and
    // not the camera's matrix.
    Draw(onScreen, ScreenView(), cameraBatches);
}

void CanvasPainter::DrawOverlays() {
    // Runs before the roots are gathered, so that the overlays are drawn with up-to-date
    // rectangles.
    Layout::Update();
    if (Renderer::IsWarmingUp()) UiBatches::WarmUp(foreseen, ScreenView().viewProjection);
    Draw(RootsWhere(IsOverlay), ScreenView(), overlayBatches);
}

void CanvasPainter::Foresee(std::shared_ptr<Shader> shader, std::shared_ptr<Texture> texture) {
    // The same fallback as in ItemOf, so that the warmed-up shader is the one a plain graphic will
    // use.
    if (!shader) shader = texture ? textureShader : colorShader;
    foreseen.push_back({.shader = std::move(shader), .texture = std::move(texture)});
}

CanvasPainter::View CanvasPainter::ScreenView() {
    const Vec2 size = Screen::Size();
    // Maps 0..size in pixels to the clip range, with the origin at the bottom left.
    Mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    projection[2].z = 0;  // What is turned out of the screen's plane must not be clipped.
    return {projection, size};
}

std::vector<Canvas*> CanvasPainter::RootsWhere(const std::function<bool(const Canvas&)>& wanted) {
    auto roots = Service<CanvasList>().Roots();
    std::erase_if(roots, [&](const Canvas* root) { return !wanted(*root); });
    return roots;
}

void CanvasPainter::Draw(const std::vector<Canvas*>& roots, const View& view, UiBatches& batches) {
    if (roots.empty()) return;
    const DisplayList list(roots);
    // Read before the items are made, because preparing glyphs for them is what can fill the
    // atlas.
    const int generation = Service<GlyphAtlas>().Generation();
    auto items = ItemsOf(list, view);
    // When the atlas filled up on the way, the texts that came before that have lost their glyphs.
    if (Service<GlyphAtlas>().Generation() != generation) items = ItemsOf(list, view);

    std::vector<UiBatches::Item> masks;
    // No mask may be skipped here, even an invisible one: the stencil numbers in entries and masks
    // are positions in this list.
    for (const DisplayList::Stencil& stencil : list.stencils)
        masks.emplace_back(ItemOf(*stencil.graphic, view)).look.stencil = stencil.outer;
    batches.Draw(std::move(items), std::move(masks), view.viewProjection);
}

std::vector<UiBatches::Item> CanvasPainter::ItemsOf(const DisplayList& list, const View& view) {
    std::vector<UiBatches::Item> items;
    items.reserve(list.entries.size());
    for (const DisplayList::Entry& entry : list.entries) {
        // Tested before any glyphs are prepared, so hidden texts take no room in the atlas.
        if (entry.opacity < kFaintestDrawn || entry.graphic->IsInvisible()) continue;
        if (auto* text = dynamic_cast<Text*>(entry.graphic)) {
            if (!view.inWorld) PrepareScreenText(*text, *entry.root);
            if (view.inWorld && !PrepareWorldText(*text, view.viewProjection, view.size.y)) continue;
        }

        UiBatches::Item item = ItemOf(*entry.graphic, view);
        // Drops what lies wholly outside its clip, and keeps hidden parts from counting as
        // overlaps when batches are merged.
        if (entry.clip) item.bounds = item.bounds.Intersection(*entry.clip);
        if (item.bounds.IsEmpty()) continue;
        item.opacity = entry.opacity;
        item.look.clip = entry.clip;
        item.look.stencil = entry.stencil;
        items.push_back(std::move(item));
    }
    return items;
}

UiBatches::Item CanvasPainter::ItemOf(Graphic& graphic, const View& view) {
    // The item points to the graphic's own mesh, which therefore has to stay in place until the
    // batches have uploaded it.
    UiBatches::Item item{.mesh = &graphic.GetMesh()};
    item.meshVersion = graphic.MeshVersion();
    item.matrix = graphic.GetTransform().Matrix();

    UiBatches::Look& look = item.look;
    look.depthTest = view.inWorld;
    look.texture = graphic.MainTexture();
    look.shader = graphic.customShader ? graphic.customShader : graphic.DefaultShader();
    if (dynamic_cast<Text*>(&graphic)) {
        // Replaces the main texture even under a custom shader, which thus samples the atlas too.
        look.texture = glyphTexture;
        if (!look.shader) look.shader = glyphShader;
        // The glyphs lie on a pixel grid that starts at the text's origin.
        if (!view.inWorld) item.matrix[3] = glm::round(item.matrix[3]);
    }
    if (!look.shader) look.shader = look.texture ? textureShader : colorShader;
    // Comes after the rounding above, so the bounds match the place where the text is drawn.
    item.bounds = Project(graphic.MeshBounds(), view.viewProjection * item.matrix, view.size);
    return item;
}

}  // namespace Engine
