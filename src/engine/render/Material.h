#pragma once

#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Maths.h"

namespace Engine {

class Texture;

enum class Blending { Opaque, Transparent, Additive };

/// The look of a surface. Colours are sRGB.
struct Surface {
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Color color;
    std::shared_ptr<Texture> texture;
    Vec2 uvScale{1, 1};
    Vec2 uvOffset;

    /// 0 is matt and by far the cheapest to draw; above it the highlight grows brighter and tighter.
    float gloss = 0;
    /// How much of the sky is mirrored face on: about 0.08 for paint, 0.3 for glass and 0.8 for chrome.
    float reflection = 0;
    /// Light that the surface gives off. Channels may exceed 1.
    Color emission = kBlack;
    /// Like `emission`, but only under a night sky, and multiplied by the vertex colour: windows and street lamps.
    /// On an opaque material the texture's alpha says where it glows.
    Color nightGlow = kBlack;

    /// Shows colour, texture and emission as they are, with neither light nor tone mapping.
    bool unlit = false;
    bool fog = true;
    Blending blending = Blending::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    /// For markings that lie on another surface: drawn as if slightly nearer, so that the two do not flicker.
    bool decal = false;
    /// Lower queues are drawn first, and the sky at 2500. At 0 the queue follows from `blending`.
    int renderQueue = 0;

    int Queue() const {
        if (renderQueue != 0) return renderQueue;
        return blending == Blending::Opaque ? kOpaqueQueue : kTransparentQueue;
    }
};

/// A surface that renderers share. Any field may change at any time, and all of them then show it.
class Material : public Asset, public Surface {
public:
    Material() = default;
    explicit Material(const Surface& surface) : Surface(surface) {}

    /// `Material::Make({.color = red, .gloss = 0.8f})`; given a material, it makes a copy.
    static std::shared_ptr<Material> Make(const Surface& surface = {}) { return std::make_shared<Material>(surface); }
};

}  // namespace Engine
