#include "engine/render/pipeline/EdgeSmoother.h"

#include "engine/render/gpu/GpuMesh.h"

namespace Engine {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec4 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// The corners tell the direction of the edge through the pixel, which is then sampled along it twice, near and far.
// The far pair is kept unless it brings in a brightness that none of the neighbours has: then the edge was not
// straight, and the near pair blurs less.
constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;

const float kSpan = 6.0;

float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.59, 0.11)); }
vec3 At(vec2 uv) { return texture(uPicture, uv).rgb; }
// A whole pixel away needs no filtering, which costs a software rasteriser more than the fetch itself.
float BrightnessBeside(ivec2 pixel, ivec2 step) {
    ivec2 last = textureSize(uPicture, 0) - 1;
    return Brightness(texelFetch(uPicture, clamp(pixel + step, ivec2(0), last), 0).rgb);
}

void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 middle = texelFetch(uPicture, pixel, 0);
    float m = Brightness(middle.rgb);
    float nw = BrightnessBeside(pixel, ivec2(-1, 1));
    float ne = BrightnessBeside(pixel, ivec2(1, 1));
    float sw = BrightnessBeside(pixel, ivec2(-1, -1));
    float se = BrightnessBeside(pixel, ivec2(1, -1));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));

    vec2 across = vec2(sw + se - nw - ne, nw + sw - ne - se);
    float damping = max((nw + ne + sw + se) * 0.03, 1.0 / 128.0);
    vec2 along = clamp(across / (min(abs(across.x), abs(across.y)) + damping), -kSpan, kSpan) * uTexel;

    vec3 near = 0.5 * (At(vUv - along / 6.0) + At(vUv + along / 6.0));
    vec3 far = 0.5 * near + 0.25 * (At(vUv - along * 0.5) + At(vUv + along * 0.5));
    float farBrightness = Brightness(far);
    vec3 smoothed = farBrightness < darkest || farBrightness > brightest ? near : far;
    oColor = vec4(brightest - darkest < max(1.0 / 24.0, brightest / 8.0) ? middle.rgb : smoothed, middle.a);
}
)";

}  // namespace

EdgeSmoother::EdgeSmoother()
    : shader("Edge smoothing", kVertex, kFragment), screen({{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}}, {0, 1, 2}) {}

void EdgeSmoother::Draw(RenderTexture& picture) {
    if (!shader.Use()) return;
    Gpu::SetState({});
    picture.Bind();
    shader.Set("uTexel", 1.0f / Vec2(picture.Size()));
    screen.OnGpu().Draw();
}

}  // namespace Engine
