#pragma once

#include <map>

#include "engine/render/Shader.h"
#include "engine/render/pipeline/Atmosphere.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/ShadowMap.h"

namespace Engine {

/// Draws items, each with the cheapest variant of the surface shader that does it justice.
class SurfacePainter {
public:
    /// All that the items of one view have in common. It must outlive their drawing.
    struct View {
        const CameraPass& pass;
        const Atmosphere& atmosphere;
        ShadowMap* shadows = nullptr;
        bool softShadows = false;
        int lampSlots = 0;  ///< At least as many as the atmosphere has lamps, but while warming up.
    };

    void Draw(const View& view, std::span<const DrawItem> items);

    /// Has the driver compile, for the present target, every variant that these surfaces may come to need, under as
    /// many as `mostLamps` lamps.
    void WarmUp(const View& view, std::span<const Surface* const> surfaces, int mostLamps);

private:
    enum Feature : unsigned {
        kTextured = 1,
        kUnlit = 2,
        kShadowed = 4,
        kSoft = 8,
        kLamps = 16,
        kGlossy = 32,
        kGlowing = 64,
    };
    /// Above the features, the number of lamps that a variant with `kLamps` adds up. A fixed count lets the compiler
    /// unroll the loop, which a software rasteriser runs several times faster.
    static constexpr int kLampSlotShift = 8;
    struct Variant {
        std::unique_ptr<Shader> shader;
        long viewNumber = 0;  ///< Of the view that its uniforms were last set for.
    };

    static unsigned Features(const View& view, const Surface& surface, bool shadowed, bool lamplit);
    static std::unique_ptr<Shader> MakeShader(unsigned features);
    static void SetViewUniforms(Shader& shader, const View& view);
    static void SetItemUniforms(Shader& shader, const View& view, const DrawItem& item);
    void Begin(const View& view);
    void DrawOne(const View& view, const DrawItem& item, unsigned features);

    std::map<unsigned, Variant> variants;
    long viewNumber = 0;
};

}  // namespace Engine
