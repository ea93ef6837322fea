/*
 * Makes the parts of a number plate: a quad shared by all plates, a texture painted from a design,
 * and a text object just in front. All three are measured by kPlateSize, and motif and text box
 * both use kMargin, so the lettering keeps clear of the ends.
 */
#include "content/trucks/parts/Plates.h"

#include "content/props/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/WorldText.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

const Vec2 kPlateSize{0.8f, 0.2f};
constexpr Color kLettering = Color::Hex(0x14171C);
constexpr float kMargin = 0.1f;  ///< The share of the width at each end that the lettering leaves to the motif.

bool IsInked(PlateDesign::Motif motif, const Vec2& uv) {
    const bool atAnEnd = std::abs(uv.x - 0.5f) > 0.5f - kMargin;
    switch (motif) {
        case PlateDesign::Motif::Plain: return false;
        case PlateDesign::Motif::Tab: return uv.x < kMargin;
        case PlateDesign::Motif::Tabs: return atAnEnd;
        case PlateDesign::Motif::Rails: return std::abs(uv.y - 0.5f) > 0.32f;
        case PlateDesign::Motif::Chequers:
            // 20 columns over 0.8 and 5 rows over 0.2 make squares of 0.04, two columns at each
            // end.
            return atAnEnd && (static_cast<int>(uv.x * 20) + static_cast<int>(uv.y * 5)) % 2 == 0;
        // The plate is four times as wide as high, so the factor 4 makes the stripes slant at 45
        // degrees.
        case PlateDesign::Motif::Hazard: return atAnEnd && Repeat(uv.x * 4 + uv.y, 0.5f) < 0.25f;
    }
    return false;
}

}  // namespace

std::shared_ptr<Mesh> PlateMesh() {
    return Resources::Cached("Meshes/Plate", [] { return MeshBuilder().Quad({}, kPlateSize, -kForward).Build(); });
}

std::shared_ptr<Texture> PlateTexture(const PlateDesign& design) {
    auto texture = Texture::Painted(256, 64, [design](Vec2 uv) {
        // In metres rather than uv, so the 9 mm border is equally thick on all sides.
        const Vec2 fromEdge = (0.5f - glm::abs(uv - 0.5f)) * kPlateSize;
        if (std::min(fromEdge.x, fromEdge.y) < 0.009f) return kLettering;
        return IsInked(design.motif, uv) ? design.ink : Lerp(design.lower, design.ground, uv.y);
    });
    texture->wrap = Texture::Wrap::Clamp;
    return texture;
}

WorldText& AddPlateText(SceneObject& plate) {
    SceneObject& object = plate.AddChild("Text");
    // 0.608 by 0.18, a little less than the 0.64 between the motifs. Longer text shrinks to fit.
    object.AddComponent<RectTransform>().SetSize(kPlateSize * Vec2(0.96f - 2 * kMargin, 0.9f));
    // The plate faces -Z, so this is in front of it.
    object.GetTransform().SetLocalPosition({0, 0, -0.006f});
    return object.AddComponent<WorldText>([](WorldText& text) {
        TextStyle& style = text.EditStyle();
        style.size = 0.14f;
        style.minSize = 0.04f;
        style.overflow = TextOverflow::Shrink;
        text.SetColor(kLettering);
    });
}

}  // namespace Vrell::Content
