#pragma once

// GLSL bodies without the version line (GlProgram adds it): they compile as 3.30 core and as ES 3.00.

namespace fb::shaders {

// Lit or unlit meshes. Output is premultiplied alpha.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform int uUnlit;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  vec4 tint = vColor * uTint;
  float alpha = texel.a * tint.a;
  vec3 base = texel.rgb * tint.rgb * tint.a;
  if (uUnlit == 1) {
    fragColor = vec4(base, alpha);
    return;
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) {
    n = -n;
  }
  vec3 l = normalize(-uLightDirection);
  vec3 v = normalize(uCameraPosition - vWorld);
  float diffuse = max(dot(n, l), 0.0);
  float sky = n.y * 0.5 + 0.5;
  vec3 ambient = mix(vec3(0.40, 0.36, 0.34), vec3(0.60, 0.66, 0.76), sky);
  vec3 h = normalize(l + v);
  float specular = pow(max(dot(n, h), 0.0), 48.0) * 0.35 * diffuse;
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.12;
  vec3 lit = base * (ambient + diffuse * vec3(0.78, 0.75, 0.70)) + vec3(specular + rim) * alpha;
  fragColor = vec4(lit, alpha);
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
void main() {
  vec4 texel = texture(uTexture, vUv);
  float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
  texel.rgb = mix(vec3(grey), texel.rgb, vSaturation);
  fragColor = texel * vColor;
}
)";

}  // namespace fb::shaders
