/*
 * Light is added up in linear terms, for which colours are squared on the way in and the sum goes
 * through a square root on the way out. The vertex stage hands over a base colour and, where a
 * feature needs them, the parts that each pixel has to weigh for itself. The fragment stage adds
 * those, applies texture and sheen, and mixes in the fog last, after the root, so the fog's colour
 * is expected as displayed and not as linear.
 */
#pragma once

// The surface shader. `SurfacePainter` defines TEXTURED, UNLIT, SHADOWED, SOFT, LAMPS, GLOSSY and GLOWING as 0 or 1,
// so that a draw pays only for what it shows. Sun and ambient light are worked out for each vertex; only shadows,
// lamps and gloss need each pixel.
namespace Engine::SurfaceSource {

// This text goes in front of both stages, with VARYING as out or in, so the two declarations
// cannot drift apart. The conditions have to match those around the code that writes and reads
// each value. The pixel's place is not passed on its own: the lamps get it back as vFromEye +
// uEye. The three uniforms stand here because both stages use them.
constexpr const char* kVaryings = R"(
VARYING vec4 vBase;  // Ambient and emitted light, and the sun's too where nothing can shade it.
#if TEXTURED
VARYING vec2 vUv;
#endif
#if SHADOWED
VARYING vec3 vSun;
VARYING vec3 vShadowPlace;
#endif
#if LAMPS || GLOSSY
VARYING vec3 vFromEye;
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif
#if GLOWING
VARYING vec3 vGlow;
#endif

uniform vec3 uEye, uTowardsSun, uSunlight;
)";

// Under GLOWING the glow is passed on separately, to be weighed by the texture's alpha, and is
// zeroed here so that it is not added twice. A two-sided surface turns its normal towards the eye;
// with uTwoSided at 0 the product is never above 0 and the normal stays. The factor on the ambient
// light runs from 0.82 facing away from the sun to 1.1 facing it. The shadow offset follows the
// turned normal, so it leads out of the side that is seen.
constexpr const char* kVertex = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uViewProjection, uModel, uNormalMatrix, uShadowMatrix;
uniform vec4 uColor, uUvTransform;
uniform vec3 uEmission, uGlow, uAmbientAbove, uAmbientAround, uAmbientBelow;
uniform float uTwoSided, uShadowOffset;

void main() {
    vec4 place = uModel * aPosition;
    gl_Position = uViewProjection * place;
    vec4 color = uColor * aColor;
#if TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    vec3 glow = uGlow * aColor.rgb * aColor.rgb;
#if GLOWING
    vGlow = glow;
    glow = vec3(0.0);
#endif
    vec3 albedo = color.rgb * color.rgb;
#if UNLIT
    vBase = vec4(sqrt(albedo + uEmission + glow), color.a);
#else
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    vec3 fromEye = place.xyz - uEye;
    normal *= uTwoSided * dot(normal, fromEye) > 0.0 ? -1.0 : 1.0;
    float facing = dot(normal, uTowardsSun);
    // The sky is brighter on the sun's side, which keeps two walls in the shade apart.
    vec3 ambient = mix(uAmbientAround, normal.y > 0.0 ? uAmbientAbove : uAmbientBelow, abs(normal.y));
    vBase = vec4(albedo * ambient * (0.96 + 0.14 * facing) + uEmission + glow, color.a);
    vec3 sun = albedo * uSunlight * max(facing, 0.0);
#if SHADOWED
    vSun = sun;
    vShadowPlace = (uShadowMatrix * vec4(place.xyz + normal * uShadowOffset, 1.0)).xyz;
#else
    vBase.rgb += sun;
#endif
#if LAMPS || GLOSSY
    vFromEye = fromEye;
    vNormal = normal;
    vAlbedo = albedo;
#endif
#endif
}
)";

// Shadows give way to full sun between a rim of 2/3 and 1, so the map's edge does not show. A
// lamp's three vectors are its place with 1 / reach, its direction with the cone's cosine, and its
// colour; at half its reach the squared fade leaves a quarter. Sheen raises alpha, but scaled by
// alpha * 8, so wholly clear texels stay clear. Unlit colours already had their root taken, hence
// neither the squared texel nor Displayed. At a fog density of 0.5 a quarter of the surface's own
// colour remains. The output is premultiplied.
constexpr const char* kFragment = R"(
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec2 uFog;    // Scale and offset from distance to density.
uniform vec2 uCover;  // The least alpha, and how much of it hides what lies behind.
out vec4 oColor;

#if SHADOWED
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowTexel;

float Sunshine() {
#if SOFT
    vec3 a = vec3(0.8, 0.3, 0.0) * uShadowTexel, b = vec3(-0.3, 0.8, 0.0) * uShadowTexel;
    float sunshine = 0.25 * (texture(uShadowMap, vShadowPlace + a) + texture(uShadowMap, vShadowPlace - a) +
                             texture(uShadowMap, vShadowPlace + b) + texture(uShadowMap, vShadowPlace - b));
#else
    float sunshine = texture(uShadowMap, vShadowPlace);
#endif
    vec3 offCentre = vShadowPlace * 2.0 - 1.0;
    float rim = max(dot(offCentre.xy, offCentre.xy), offCentre.z * offCentre.z);
    return mix(sunshine, 1.0, clamp(rim * 3.0 - 2.0, 0.0, 1.0));
}
#endif

#if LAMPS
uniform vec4 uLamps[LAMP_SLOTS * 3];

vec3 Lamplight(vec3 place, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMP_SLOTS * 3; i += 3) {
        vec3 ray = place - uLamps[i].xyz;
        float distance = length(ray) + 0.001;
        ray /= distance;
        float fade = max(1.0 - distance * uLamps[i].w, 0.0);
        float cone = smoothstep(0.0, 1.0 - uLamps[i + 1].w, dot(ray, uLamps[i + 1].xyz) - uLamps[i + 1].w);
        // Far more than a grazing ray's due, or headlamps would not show on the road.
        float facing = -dot(normal, ray);
        sum += uLamps[i + 2].rgb * fade * fade * cone * clamp(min(0.55 + 0.45 * facing, 0.55 + 5.0 * facing), 0.0, 1.0);
    }
    return sum;
}
#endif

#if GLOSSY
uniform vec3 uZenith, uHorizon, uGround;
uniform vec3 uFinish;  // Gloss, reflection, and the tightness of the highlight.

// The light that the surface mirrors, and as alpha the share of its own colour that this displaces.
vec4 Sheen(vec3 normal, float sunshine) {
    vec3 view = normalize(vFromEye);
    vec3 mirrored = reflect(view, normal);
    float blur = 0.03 + 0.5 * (1.0 - uFinish.x);
    vec3 sky = mix(uHorizon, uZenith, sqrt(clamp(mirrored.y, 0.0, 1.0)));
    vec3 around = mix(uGround * (0.55 - 0.35 * mirrored.y), sky, smoothstep(-blur, blur, mirrored.y + 0.08));
    float grazing = 1.0 - abs(dot(view, normal));
    grazing *= grazing;
    float share = uFinish.y + (1.0 - uFinish.y) * grazing * grazing * 0.4 * uFinish.x * uFinish.x;
    // Metal, which mirrors most, tints what it mirrors. Paint does a little, or a blue sky would turn red into pink.
    vec3 hue = (vAlbedo + 0.1) / (max(vAlbedo.r, max(vAlbedo.g, vAlbedo.b)) + 0.1);
    vec3 tint = mix(0.4 + 0.6 * hue, vAlbedo, smoothstep(0.35, 0.7, uFinish.y));

    float miss = 1.0 - dot(normal, normalize(uTowardsSun - view));
    float lobe = 1.0 / (1.0 + uFinish.z * miss);
    float highlight = (lobe * lobe * 1.6 * uFinish.x + lobe * 0.15) * uFinish.x;
    highlight *= sunshine * clamp(dot(normal, uTowardsSun) * 4.0, 0.0, 1.0);
    return vec4(tint * (around * share * (0.75 + 0.25 * sunshine) + uSunlight * highlight), share);
}
#endif

// Leaves all but the brightest light as it is, and eases that towards white.
vec3 Displayed(vec3 light) {
    vec3 excess = max(light - 0.6, 0.0);
    return sqrt(max(light - excess * excess / (excess + 0.42), 0.0));
}

void main() {
    vec4 color = vBase;
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(uTexture, vUv);
#endif
#if UNLIT
    color *= texel;
#else
    float sunshine = 1.0;
#if SHADOWED
    sunshine = Sunshine();
    color.rgb += vSun * sunshine;
#endif
#if LAMPS || GLOSSY
    vec3 normal = normalize(vNormal);
#endif
#if LAMPS
    color.rgb += vAlbedo * Lamplight(vFromEye + uEye, normal);
#endif
    color *= vec4(texel.rgb * texel.rgb, texel.a);
#if GLOSSY
    vec4 sheen = Sheen(normal, sunshine);
    color.rgb = color.rgb * (1.0 - sheen.a) + sheen.rgb;
    color.a += (1.0 - color.a) * sheen.a * min(color.a * 8.0, 1.0);
#endif
#if GLOWING
    color.rgb += vGlow * texel.a;
#endif
    color.rgb = Displayed(color.rgb);
#endif
    float clearness = 1.0 - clamp(uFog.x / gl_FragCoord.w + uFog.y, 0.0, 1.0);
    color.rgb = mix(uFogColor, color.rgb, clearness * clearness);
    color.a = max(color.a, uCover.x);
    oColor = vec4(color.rgb, uCover.y) * color.a;
}
)";

}  // namespace Engine::SurfaceSource
