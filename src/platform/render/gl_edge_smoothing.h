#pragma once

// The passes that smooth the edges of the single-sampled 3D scene (see shaders::kEdgeCommon):
// they read the scene texture and draw every pixel of the bound framebuffer, which needs a depth
// buffer for the edge marks. Needs the GL context current.

#include <glm/glm.hpp>
#include <string>

#include "platform/render/gl_program.h"

namespace fb {

class GlEdgeSmoothing {
 public:
  GlEdgeSmoothing() = default;
  ~GlEdgeSmoothing();
  GlEdgeSmoothing(const GlEdgeSmoothing&) = delete;
  GlEdgeSmoothing& operator=(const GlEdgeSmoothing&) = delete;

  // False with `error` set when the shaders do not build.
  bool init(std::string& error);
  // Leaves texture unit 0 bound to `sceneTexture`, blending and the depth test off.
  void draw(unsigned int sceneTexture, glm::ivec2 size);

 private:
  GlProgram mark_;
  GlProgram blend_;
  int markLast_ = -1;
  int blendLast_ = -1;
  int blendPixel_ = -1;
  unsigned int vertexArray_ = 0;
};

}  // namespace fb
