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

}  // namespace fb::shaders
