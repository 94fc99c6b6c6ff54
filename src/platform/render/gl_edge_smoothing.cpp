#include "platform/render/gl_edge_smoothing.h"

#include <epoxy/gl.h>

#include "platform/render/shader_sources.h"

namespace fb {
namespace {

bool buildPass(GlProgram& program, const char* body, std::string& error) {
  if (!program.build(shaders::kFullScreenVertex, std::string(shaders::kEdgeCommon) + body, error)) {
    error = "edge smoothing: " + error;
    return false;
  }
  glUseProgram(program.id());
  glUniform1i(program.uniform("uScene"), 0);
  return true;
}

}  // namespace

GlEdgeSmoothing::~GlEdgeSmoothing() {
  glDeleteVertexArrays(1, &vertexArray_);
}

bool GlEdgeSmoothing::init(std::string& error) {
  if (!buildPass(mark_, shaders::kEdgeMarkFragment, error) ||
      !buildPass(blend_, shaders::kEdgeBlendFragment, error)) {
    return false;
  }
  markLast_ = mark_.uniform("uLast");
  blendLast_ = blend_.uniform("uLast");
  blendPixel_ = blend_.uniform("uPixel");
  // The core profile draws nothing without a vertex array bound, even one with no attributes.
  glGenVertexArrays(1, &vertexArray_);
  return true;
}

void GlEdgeSmoothing::draw(unsigned int sceneTexture, glm::ivec2 size) {
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glBindVertexArray(vertexArray_);
  glEnable(GL_DEPTH_TEST);

  // Every pixel: the scene's colour, and depth 0 on edges, 1 elsewhere.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_ALWAYS);
  glUseProgram(mark_.id());
  glUniform2i(markLast_, size.x - 1, size.y - 1);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  // The triangle's depth 0.5 passes over the edges alone.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_GREATER);
  glUseProgram(blend_.id());
  glUniform2i(blendLast_, size.x - 1, size.y - 1);
  glUniform2f(blendPixel_, 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
  glDrawArrays(GL_TRIANGLES, 0, 3);

  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace fb
