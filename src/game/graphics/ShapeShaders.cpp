/*
 * Assembles the shaders for rectangles and glows from shared and separate pieces of GLSL. The
 * vertex stage undoes the packing done when the mesh was filled; the fragment stage measures the
 * distance to the rounded edge and turns it into coverage, shadow or glow. Colours leave it
 * premultiplied by alpha. The decoding mirrors FrameCode, PackColor and the two PopulateMesh
 * methods, so a change on one side needs the other.
 */
#include "game/graphics/ShapeShaders.h"

#include "engine/core/Service.h"
#include "game/graphics/GlowGraphic.h"

using namespace Engine;

// A software rasteriser runs both sides of every branch for every pixel, so all decoding and dividing is done per
// vertex and the fragment shaders are straight lines of cheap arithmetic.
namespace Vrell::UI::ShapeShaders {
namespace {

// Center with size 12 arrives as -4109; without the sign and the 1 that is 4108, which splits into
// 1 and 12. Placement times half the width is how far a frame reaches outwards, and the solid band
// runs back from there by its width. Without a frame the inner bound lies too far off to matter.
// The sum in vPoint has to match the mesh margin, or the shape would come out at the wrong scale.
constexpr const char* kVertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aUv0;
layout(location = 3) in vec4 aUv1;
layout(location = 4) in vec4 aUv2;
layout(location = 8) in float aOpacity;
uniform mat4 uViewProjection;
out vec2 vPoint;
out vec4 vColor;
flat out vec4 vShape;  // half width, half height, and the distances from the edge between which the shape is solid
flat out vec4 vRadii;

// The placement and the size that came with it; both 0 without a frame.
vec2 DecodeFrame(float code) {
    float bits = max(-code - 1.0, 0.0);
    float placement = floor(bits / 4096.0);
    return vec2(placement, bits - placement * 4096.0);
}

void EmitShape(bool framed, float placement, float frameWidth, float reach) {
    vec2 halfSize = aUv0.zw * 0.5;
    float outer = framed ? frameWidth * placement * 0.5 : 0.0;
    vShape = vec4(halfSize, framed ? outer - frameWidth : -1e6, outer);
    vRadii = clamp(aUv1, 0.0, max(min(halfSize.x, halfSize.y), 0.0));
    vPoint = (aUv0.xy * 2.0 - 1.0) * (halfSize + outer + reach + 1.0);
    vColor = vec4(aColor.rgb, aColor.a * aOpacity);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The signs of vPoint pick the corner's radius, and edge is the signed distance to the rounded
// outline. The final maximum cuts the hole: for an Inside frame 5 wide, edge -2 gives -2, in the
// band, and -8 gives 3, in the hole. Where reach is 0, the direction comes from the larger part of
// q, which avoids a division by 0.
constexpr const char* kFragmentCommon = R"(
uniform float uAlphaCutoff;
in vec2 vPoint;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vRadii;
out vec4 fragment;

// Negative inside. `outwards` is the way to the nearest edge.
float DistanceToShape(out vec2 outwards) {
    vec2 side = vPoint.x < 0.0 ? vRadii.xw : vRadii.yz;
    float radius = vPoint.y > 0.0 ? side.x : side.y;
    vec2 q = abs(vPoint) - vShape.xy + radius;
    vec2 corner = max(q, 0.0);
    float reach = length(corner);
    float edge = reach + min(max(q.x, q.y), 0.0) - radius;
    bool nearerHole = vShape.z - edge > edge - vShape.w;
    outwards = sign(nearerHole ? -vPoint : vPoint) * (reach > 0.0 ? corner / reach : step(q.yx, q));
    return max(edge - vShape.w, vShape.z - edge);
}

// 1 below 0 and 0 above 1.
float Fade(float t) {
    t = clamp(1.0 - t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
)";

// Two bytes share each float, so 25800 unpacks to 200 and 100. The shadow fades over twice the
// blur, whose minimum of 0.5 keeps the division finite; its colour is cleared when size and blur
// add up to 0, as that minimum would still leave a soft rim. The larger scale makes a texture
// cover the shape: a square one on 200 by 100 loses a quarter at top and bottom.
constexpr const char* kRectangleVertex = R"(
layout(location = 5) in vec4 aUv3;
layout(location = 6) in vec3 aNormal;
layout(location = 7) in vec4 aTangent;
flat out vec4 vEffects;  // outline size, where the shadow starts to fade, 1 / the length of that fade, shadow power
flat out vec3 vEmboss;   // towards the light, 1 / size
flat out vec4 vOutline, vShadow, vHighlight, vShade;
#ifdef TEXTURED
uniform sampler2D uTexture;
out vec2 vUv;
#endif

vec4 Unpack(vec2 pair) {
    vec2 high = floor(pair / 256.0);
    vec2 low = pair - high * 256.0;
    return vec4(low.x, high.x, low.y, high.y) / 255.0;
}

vec4 Premultiplied(vec4 color, float opacity) {
    return vec4(color.rgb, 1.0) * color.a * opacity;
}

void main() {
    bool framed = aUv2.x <= -1.0;
    vec2 frame = DecodeFrame(aUv2.x);
    float outline = framed ? frame.y : aUv2.x;
    float frameWidth = framed ? floor(aUv2.w / 256.0) : 0.0;
    EmitShape(framed, frame.x, frameWidth, outline + aUv2.y + aUv2.z);

    outline = max(outline, 0.0);
    float blur = max(aUv2.z, 0.5);
    vEffects = vec4(outline, outline + aUv2.y - blur, 0.5 / blur, aUv2.w - frameWidth * 256.0);
    vOutline = Premultiplied(Unpack(aUv3.xy), aOpacity);
    vShadow = Premultiplied(Unpack(aUv3.zw), aUv2.y + aUv2.z > 0.0 ? aOpacity : 0.0);

    vec4 strength = vec4(1.0, 1.0, 1.0, aNormal.x > 0.0 ? aNormal.z : 0.0);
    vEmboss = vec3(cos(aNormal.y), sin(aNormal.y), 1.0 / max(aNormal.x, 0.001));
    vHighlight = Unpack(aTangent.xy) * strength;
    vShade = Unpack(aTangent.zw) * strength;
#ifdef TEXTURED
    vec2 texels = vec2(textureSize(uTexture, 0));
    vec2 scale = aUv0.zw / texels;
    vUv = vPoint / (texels * max(scale.x, scale.y)) + 0.5;
#endif
}
)";

// Screen derivatives of vPoint.x give units per pixel, so an edge ramps over about one pixel, with
// coverage 0.5 at gap 0, even when rotated. The outline's share is what it covers beyond the fill,
// which needs an outline size of 0 or more. Emboss light is strongest at the edge and gone one
// emboss size inside.
constexpr const char* kRectangleFragment = R"(
flat in vec4 vEffects;
flat in vec3 vEmboss;
flat in vec4 vOutline, vShadow, vHighlight, vShade;
#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

void main() {
    vec2 outwards;
    float gap = DistanceToShape(outwards);
    vec2 pixel = vec2(dFdx(vPoint.x), dFdy(vPoint.x));
    float pixelsPerUnit = inversesqrt(dot(pixel, pixel) + 1e-12);
    float inFill = clamp(0.5 - gap * pixelsPerUnit, 0.0, 1.0);
    float inOutline = clamp(0.5 - (gap - vEffects.x) * pixelsPerUnit, 0.0, 1.0);
    float inShadow = min(Fade((gap - vEffects.y) * vEffects.z) * vEffects.w, 1.0);

    vec4 fill = vColor;
#ifdef TEXTURED
    fill *= texture(uTexture, vUv);
#endif
    float light = dot(outwards, vEmboss.xy) * clamp(1.0 + gap * vEmboss.z, 0.0, 1.0);
    vec4 relief = light > 0.0 ? vHighlight : vShade;
    fill.rgb = mix(fill.rgb, relief.rgb, abs(light) * relief.a);

    // The three lie side by side, so that a shadow does not darken a translucent fill.
    fragment = vec4(fill.rgb, 1.0) * (fill.a * inFill) + vOutline * (inOutline - inFill) +
               vShadow * (inShadow * (1.0 - inOutline));
    if (fragment.a < uAlphaCutoff) discard;
}
)";

// Spread 4 and blur 10 fade from -6 to 14, with half strength at 4 while the exponent is 1.
constexpr const char* kGlowVertex = R"(
flat out vec3 vFade;  // where it starts, 1 / its length, its exponent

void main() {
    vec2 frame = DecodeFrame(aUv2.w);
    EmitShape(aUv2.w < 0.0, frame.x, frame.y, aUv2.x + aUv2.y);
    float blur = max(aUv2.y, 0.75);
    vFade = vec3(aUv2.x - blur, 0.5 / blur, aUv2.z);
}
)";

constexpr const char* kGlowFragment = R"(
flat in vec3 vFade;

void main() {
    vec2 outwards;
    float strength = Fade((DistanceToShape(outwards) - vFade.x) * vFade.y);
    fragment = vec4(vColor.rgb, 1.0) * (strength > 0.0 ? vColor.a * pow(strength, vFade.z) : 0.0);
    if (fragment.a < uAlphaCutoff) discard;
}
)";

std::shared_ptr<Shader> Make(const char* name, const char* vertex, const char* fragment,
                             const std::string& defines = {}) {
    // The define goes first so that the conditional parts of both stages see it.
    return std::make_shared<Shader>(name, defines + kVertexCommon + vertex, defines + kFragmentCommon + fragment);
}

struct Shared {
    std::shared_ptr<Shader> rectangle = Make(RectangleGraphic::SHADER_NAME, kRectangleVertex, kRectangleFragment);
    // Carries the same name as the plain one, so the name cannot tell them apart.
    std::shared_ptr<Shader> textured =
        Make(RectangleGraphic::SHADER_NAME, kRectangleVertex, kRectangleFragment, "#define TEXTURED\n");
    std::shared_ptr<Shader> glow = Make(GlowGraphic::GLOW_SHADER_NAME, kGlowVertex, kGlowFragment);
};

}  // namespace

const std::shared_ptr<Shader>& Rectangle() {
    return Service<Shared>().rectangle;
}

const std::shared_ptr<Shader>& TexturedRectangle() {
    return Service<Shared>().textured;
}

const std::shared_ptr<Shader>& Glow() {
    return Service<Shared>().glow;
}

}  // namespace Vrell::UI::ShapeShaders
