/*
 * Holds GLSL text for lit meshes, shadow depth, shaped sprites and a blur over the whole target. A
 * vertex stage hands values to its fragment stage by matching names, so both must change together.
 * No source has a #version line, MeshVertex reads LAMPS and MeshFragment reads SHADOWED; all three
 * must stand ahead of the text when it is compiled.
 */
#pragma once

// The sources of the renderer's shaders. Surfaces are flat, so nearly all lighting is done once a vertex;
// that is what keeps a software driver, which pays for every pixel, at full speed.
namespace Shaders {

// The transform arrives as rows, so vectors stand on the left of the matrix; a last component of 0
// keeps translation out of normals. A lamp's w scales distance so that its light ends at length 1:
// with w 0.1, a surface 5 away gets a falloff of 0.5, squared to 0.25. The arrays have one entry
// to spare because GLSL allows none of length 0. `sunlit` travels apart from `shaded`, so that a
// shadow takes away sunlight alone.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec4 positionAndTinted;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 color;
layout(location = 7) in vec3 emission;
layout(location = 8) in vec3 tint;

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform float shadowOffset;
uniform vec3 eye, toSun, sun, sky, bounce, fog;
uniform vec2 fogRange;
uniform float darkness;
uniform vec4 lampPlaces[LAMPS + 1];
uniform vec4 lampColors[LAMPS + 1];

out vec4 shaded;
out vec3 sunlit;
out vec3 shadowPlace;

vec3 LampLight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = (lampPlaces[i].xyz - position) * lampPlaces[i].w;
        float reach = max(length(toLamp), 0.001);
        float falloff = max(1.0 - reach, 0.0);
        light += lampColors[i].rgb * falloff * falloff * (0.65 + 0.35 * dot(normal, toLamp) / reach);
    }
    return light;
}

void main() {
    mat3x4 transform = mat3x4(row0, row1, row2);
    vec3 position = vec4(positionAndTinted.xyz, 1.0) * transform;
    vec3 normal = normalize(vec4(normalAndGlow.xyz * 2.0 - 1.0, 0.0) * transform);
    gl_Position = worldToClip * vec4(position, 1.0);
    shadowPlace = (worldToShadow * vec4(position + normal * shadowOffset, 1.0)).xyz * 0.5 + 0.5;

    vec3 paint = vertexColor.rgb * color.rgb * mix(vec3(1.0), tint, positionAndTinted.w);
    // Moonlight washes colours out; without that, green under blue light would be nearly black.
    vec3 pale = mix(paint, vec3(dot(paint, vec3(0.3, 0.55, 0.15))), 0.6 * darkness);
    vec3 ambient = mix(bounce, sky, normal.y * 0.5 + 0.5);
    vec3 lit = mix(pale * ambient + paint * LampLight(position, normal), paint, normalAndGlow.w) + emission;

    float haze = smoothstep(fogRange.x, fogRange.y, distance(position, eye));
    shaded = vec4(mix(lit, fog, haze), vertexColor.a * color.a);
    sunlit = pale * sun * max(dot(normal, toSun), 0.0) * (1.0 - normalAndGlow.w) * (1.0 - haze);
})";

// `shadowPlace` is not divided by w, so worldToShadow must leave w at 1, as an orthographic
// projection does. Averaging four taps softens the edge. A coordinate 0.5 or more from the centre,
// such as 1.1, lies beyond the map and counts as sunlit.
inline constexpr const char* MeshFragment = R"(
in vec4 shaded;
in vec3 sunlit;
in vec3 shadowPlace;
out vec4 pixel;

uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;

float Tap(float x, float y) {
    return texture(shadowMap, shadowPlace + vec3(x, y, 0.0) * shadowTexel);
}

float Sunshine() {
#if SHADOWED
    float open = (Tap(-0.4, -1.0) + Tap(1.0, -0.4) + Tap(0.4, 1.0) + Tap(-1.0, 0.4)) * 0.25;
    vec3 offCentre = abs(shadowPlace - 0.5);
    return max(open, step(0.5, max(offCentre.x, max(offCentre.y, offCentre.z))));
#else
    return 1.0;
#endif
}

void main() {
    pixel = vec4(shaded.rgb + sunlit * Sunshine(), shaded.a);
})";

// Must place vertices just as MeshVertex does, from the same rows at locations 3 to 5, or shadows
// would come away from their meshes.
inline constexpr const char* ShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;

uniform mat4 worldToClip;

void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1.0) * mat3x4(row0, row1, row2), 1.0);
})";

inline constexpr const char* ShadowFragment = "void main() {}";

// `outline` is flat because its settings belong to the whole shape and must not blend between
// corners.
inline constexpr const char* SpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexPlace;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexOutline;

uniform mat4 worldToClip;

out vec2 place;
out vec4 color;
flat out vec4 outline;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    place = vertexPlace;
    color = vertexColor;
    outline = vertexOutline;
})";

// `radius` reaches 1 at the edge. outline.x turns the disc into a square, and outline.y into a
// star with hollow sides: (0.3, 0.3) gives 1.08, just outside. A hole of 0.6 leaves a ring whose
// `band`, half its width, is 0.2, so a soft ring is strongest at 0.8. fwidth keeps a hard edge
// about a pixel wide.
inline constexpr const char* SpriteFragment = R"(
in vec2 place;
in vec4 color;
flat in vec4 outline;
out vec4 pixel;

void main() {
    vec2 folded = abs(place);
    float star = folded.x + folded.y + 1.6 * sqrt(folded.x * folded.y);
    float radius = mix(mix(length(place), max(folded.x, folded.y), outline.x), star, outline.y);

    float hole = outline.z;
    float band = hole > 0.0 ? (1.0 - hole) * 0.5 : 1.0;
    float inside = min(1.0 - radius, hole > 0.0 ? radius - hole : 1.0);
    float cover = clamp(inside / max(outline.w * band, max(fwidth(radius), 0.0001)), 0.0, 1.0);
    pixel = color * mix(cover, cover * cover, outline.w);
})";

// One triangle that covers the target, from no vertex data.
inline constexpr const char* CoverVertex = R"(
out vec2 place;

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
})";

// A nine-texel bell curve along one direction, read in five filtered samples.
inline constexpr const char* BlurFragment = R"(
in vec2 place;
out vec4 pixel;

uniform sampler2D picture;
uniform vec2 stride;

vec4 Pair(float reach) {
    return texture(picture, place + stride * reach) + texture(picture, place - stride * reach);
}

void main() {
    pixel = texture(picture, place) * 0.228 + Pair(1.385) * 0.316 + Pair(3.231) * 0.07;
})";

} // namespace Shaders
