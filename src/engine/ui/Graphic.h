#pragma once

#include <memory>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

class Shader;
class Texture;

/// Something that a canvas draws, one to an object. Its mesh is kept until it is marked dirty or its rectangle changes.
///
/// Graphics with the same shader and texture share draw calls. A graphic's own shader gets:
///
///     layout(location = 0) in vec3 aPosition;  // already in world space
///     layout(location = 1) in vec4 aColor;
///     layout(location = 2) in vec4 aUv0;       // and aUv1 to aUv3 at 3 to 5
///     layout(location = 6) in vec3 aNormal;
///     layout(location = 7) in vec4 aTangent;
///     layout(location = 8) in float aOpacity;  // of the canvas groups above: multiply the whole result by it
///     uniform mat4 uViewProjection;
///     uniform sampler2D uTexture;              // white when there is none
///     uniform float uAlphaCutoff;              // discard where alpha is below it: masks need this
///
/// and writes an sRGB colour with premultiplied alpha.
class Graphic : public UiComponent {
public:
    /// Whether pointers hit its rectangle. They do even when it is fully transparent, and then it costs no drawing.
    bool raycastTarget = true;
    /// Whether the masks above apply to it.
    bool maskable = true;
    /// Takes precedence over `DefaultShader`.
    std::shared_ptr<Shader> customShader;

    /// Raised by every `SetVerticesDirty`.
    Signal<> verticesDirtied;

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    void SetVerticesDirty();
    /// Builds the mesh first if it is out of date.
    const UiMesh& GetMesh();
    /// Differs after every build, and between any two graphics.
    std::uint64_t MeshVersion() const { return meshVersion; }
    /// Around the vertices of the mesh last built.
    const Rect& MeshBounds() const { return meshBounds; }

    /// Has every load's warm-up prepare, for graphics of scenes yet to load, what one with this shader and texture
    /// needs of the driver on the screen, outside any mask. Without a shader it stands for the default one.
    static void Foresee(std::shared_ptr<Shader> shader, std::shared_ptr<Texture> texture);

    /// Both are asked in every drawn frame. Without a shader, the texture is multiplied by the vertex colour.
    virtual std::shared_ptr<Shader> DefaultShader() { return nullptr; }
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// True when drawing it would change no pixel, so that it can be skipped.
    virtual bool IsInvisible() const { return color.a <= 0; }

protected:
    /// Fills an empty mesh. The default is one quad over the rectangle.
    virtual void PopulateMesh(UiMesh& mesh);

    /// Overrides of this hook must call it.
    void OnEnable() override;

private:
    Color color = kWhite;
    UiMesh builtMesh;
    Rect meshBounds;
    std::uint64_t meshVersion = 0;
    bool meshDirty = true;
};

}  // namespace Engine
