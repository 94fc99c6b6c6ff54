#pragma once

// The offscreen target frames are drawn into: a multisampled colour and depth framebuffer, and a
// single-sampled one it resolves into (what the window shows and screenshots read).

#include <glm/glm.hpp>

namespace fb {

class GlFrameTarget {
 public:
  explicit GlFrameTarget(int samples) : samples_(samples) {}
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Makes the target `size` (costs nothing when it already is) and binds it for drawing.
  void begin(glm::ivec2 size);
  // Resolves the multisampled picture into the framebuffer that is read.
  void resolve();

  unsigned int readFramebuffer() const { return resolveFbo_; }
  glm::ivec2 size() const { return size_; }
  bool empty() const { return size_.x == 0; }

 private:
  void release();
  void create(glm::ivec2 size);

  int samples_;
  glm::ivec2 size_{0};
  unsigned int drawFbo_ = 0;
  unsigned int colorBuffer_ = 0;
  unsigned int depthBuffer_ = 0;
  unsigned int resolveFbo_ = 0;
  unsigned int resolveTexture_ = 0;
  unsigned int resolveDepth_ = 0;
};

}  // namespace fb
