#pragma once

// GLSL bodies without the version line (GlProgram adds it): they compile as 3.30 core and as ES 3.00.

namespace fb::shaders {

// Lit or unlit meshes. Output is premultiplied alpha. The light is worked out per vertex: exact
// for the flat faces the hall is built of, smooth enough on the small curved ones, and it keeps
// the per-pixel work to a texture read and a multiply, which is what Mesa's software renderer
// pays for most. Both sides are lit, for surfaces seen from behind (blended cards, open meshes).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform int uUnlit;
out vec2 vUv;
out vec4 vColor;
out vec4 vFront;  // rgb: ambient and diffuse light; a: specular and rim
out vec4 vBack;
vec4 light(vec3 n, vec3 v) {
  vec3 l = normalize(-uLightDirection);
  float diffuse = max(dot(n, l), 0.0);
  float sky = n.y * 0.5 + 0.5;
  // Sky from above, warm light bounced off the wooden floor from below.
  vec3 ambient = mix(vec3(0.54, 0.48, 0.42), vec3(0.60, 0.66, 0.76), sky);
  vec3 h = normalize(l + v);
  float specular = pow(max(dot(n, h), 0.0), 48.0) * 0.35 * diffuse;
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.12;
  return vec4(ambient + diffuse * vec3(0.78, 0.75, 0.70), specular + rim);
}
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
  if (uUnlit == 1) {
    vFront = vec4(1.0, 1.0, 1.0, 0.0);
    vBack = vFront;
  } else {
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 v = normalize(uCameraPosition - world.xyz);
    vFront = light(n, v);
    vBack = light(-n, v);
  }
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vFront;
in vec4 vBack;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  vec4 tint = vColor * uTint;
  float alpha = texel.a * tint.a;
  vec4 light = gl_FrontFacing ? vFront : vBack;
  fragColor = vec4(texel.rgb * tint.rgb * tint.a * light.rgb + vec3(light.a * alpha), alpha);
}
)";

// Screen-space quads in game pixels, origin bottom left. Colour arrives premultiplied.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSaturation;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out float vSaturation;
void main() {
  vUv = aUv;
  vColor = aColor;
  vSaturation = aSaturation;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vSaturation;
uniform sampler2D uTexture;
out vec4 fragColor;
// Greyed after tinting, so a disabled button loses its tint's colour too, not only its picture's.
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(vec3(grey), color.rgb, vSaturation), color.a);
}
)";

// One triangle that covers the screen, from the vertex index alone (no buffers), at depth 0.5.
inline constexpr const char* kFullScreenVertex = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// The smoothing of stair-stepped edges in the single-sampled scene picture, in two full-screen
// passes over the output. The first copies the scene and marks the pixels on an edge in the
// depth buffer: those where the brightness of the pixel and its four neighbours spans enough
// contrast. The second, drawn with a depth test that passes on marked pixels only, does the
// costly part there alone (a software renderer skips every block of pixels that fails the test
// before it runs the shader; a GPU skips them too). Both start with kEdgeCommon.
inline constexpr const char* kEdgeCommon = R"(
precision highp float;
precision highp int;
uniform sampler2D uScene;  // filters linearly: a read between pixel centres blends them
uniform ivec2 uLast;       // the last pixel's column and row
out vec4 fragColor;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
const float kMinContrast = 0.05;
const float kRelativeContrast = 0.12;
float lumaAt(ivec2 p) {
  return dot(texelFetch(uScene, clamp(p, ivec2(0), uLast), 0).rgb, kLuma);
}
bool onEdge(float m, float n, float s, float e, float w) {
  float hi = max(m, max(max(n, s), max(e, w)));
  float lo = min(m, min(min(n, s), min(e, w)));
  return hi - lo >= max(kMinContrast, hi * kRelativeContrast);
}
)";

inline constexpr const char* kEdgeMarkFragment = R"(
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  vec4 centre = texelFetch(uScene, p, 0);
  bool edge = onEdge(dot(centre.rgb, kLuma), lumaAt(p + ivec2(0, 1)), lumaAt(p + ivec2(0, -1)),
                     lumaAt(p + ivec2(1, 0)), lumaAt(p + ivec2(-1, 0)));
  fragColor = centre;
  gl_FragDepth = edge ? 0.0 : 1.0;
}
)";

// On an edge pixel: its orientation is the axis across which the brightness of the 3 x 3 block
// changes most, and the neighbour across it is the one that differs more. The edge is followed
// both ways, on the line between the pixel's row and that neighbour's (a read there is the
// average of the two), to the first place where one of the two rows changes: the ends of this
// step of the staircase. The edge the steps stand for runs from the middle of one end's riser to
// the other's, so a pixel near the end where its own row gives way takes a share of the colour
// across: a half at the end, down to none at the middle of the step. A long straight edge (no
// end within reach) keeps its crisp pixels. A pixel that stands out from all around it (a thin
// line, a 45-degree stair) is blended towards its neighbour a little as well.
inline constexpr const char* kEdgeBlendFragment = R"(
uniform vec2 uPixel;  // one pixel in texture coordinates
const float kLonePixel = 0.5;
const float kStride[8] = float[8](1.0, 1.0, 1.0, 1.0, 2.0, 2.0, 4.0, 4.0);
float lumaAt(vec2 uv) {
  return dot(textureLod(uScene, uv, 0.0).rgb, kLuma);
}
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy);
  float m = lumaAt(p);
  float n = lumaAt(p + ivec2(0, 1));
  float s = lumaAt(p + ivec2(0, -1));
  float e = lumaAt(p + ivec2(1, 0));
  float w = lumaAt(p + ivec2(-1, 0));
  float ne = lumaAt(p + ivec2(1, 1));
  float nw = lumaAt(p + ivec2(-1, 1));
  float se = lumaAt(p + ivec2(1, -1));
  float sw = lumaAt(p + ivec2(-1, -1));

  // Second differences across y (an edge along x) and across x, the middle counted twice.
  float acrossY = 2.0 * abs(n + s - 2.0 * m) + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
  float acrossX = 2.0 * abs(e + w - 2.0 * m) + abs(ne + nw - 2.0 * n) + abs(se + sw - 2.0 * s);
  bool alongX = acrossY >= acrossX;
  float before = alongX ? s : w;
  float after = alongX ? n : e;
  bool towardsAfter = abs(after - m) >= abs(before - m);
  float other = towardsAfter ? after : before;
  vec2 across = (alongX ? vec2(0.0, uPixel.y) : vec2(uPixel.x, 0.0)) * (towardsAfter ? 1.0 : -1.0);
  vec2 along = alongX ? vec2(uPixel.x, 0.0) : vec2(0.0, uPixel.y);

  vec2 uv = gl_FragCoord.xy * uPixel;
  vec2 between = uv + across * 0.5;
  float pair = (m + other) * 0.5;
  float change = abs(other - m) * 0.25;
  bool searchBack = true;
  bool searchAhead = true;
  float back = 0.0;
  float ahead = 0.0;
  float backLuma = pair;
  float aheadLuma = pair;
  for (int i = 0; i < 8 && (searchBack || searchAhead); ++i) {
    if (searchBack) {
      back += kStride[i];
      backLuma = lumaAt(between - along * back);
      searchBack = abs(backLuma - pair) < change;
    }
    if (searchAhead) {
      ahead += kStride[i];
      aheadLuma = lumaAt(between + along * ahead);
      searchAhead = abs(aheadLuma - pair) < change;
    }
  }
  bool backNearer = back < ahead;
  float nearest = backNearer ? back : ahead;
  bool found = backNearer ? !searchBack : !searchAhead;
  float endLuma = backNearer ? backLuma : aheadLuma;
  bool givesWay = found && (endLuma - pair) * (other - m) > 0.0;
  float blend = givesWay ? 0.5 - (nearest - 0.5) / (back + ahead - 1.0) : 0.0;

  float hi = max(m, max(max(n, s), max(e, w)));
  float lo = min(m, min(min(n, s), min(e, w)));
  float around = (2.0 * (n + s + e + w) + ne + nw + se + sw) / 12.0;
  float lone = clamp(abs(around - m) / max(hi - lo, 1e-4), 0.0, 1.0);
  lone = lone * lone * (3.0 - 2.0 * lone);
  blend = max(blend, lone * lone * kLonePixel);
  fragColor = textureLod(uScene, uv + across * blend, 0.0);
}
)";

}  // namespace fb::shaders
