#pragma once

// The offscreen target frames are drawn into. The output (a single-sampled colour texture) is what
// the window shows and screenshots read. The 3D scene goes into it directly, into a multisampled
// buffer resolved into it at the end of the frame, or into a scene texture that the edge smoothing
// passes read to draw the output (with a depth buffer of its own for their marks), before the UI
// is drawn over it.

#include <glm/glm.hpp>

#include "platform/render/antialiasing.h"

namespace fb {

class GlFrameTarget {
 public:
  GlFrameTarget(Antialiasing antialiasing, int samples);
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // Makes the target `size` (costs nothing when it already is) and binds what the 3D scene is drawn
  // into. A frame without a scene to smooth (`scene` false) is drawn straight into the output.
  void begin(glm::ivec2 size, bool scene);
  // True from begin(.., true) to resolve() when the scene was drawn into sceneTexture(), for the
  // smoothing passes to read and draw into the output that bindOutput() binds.
  bool smoothing() const { return smoothing_; }
  unsigned int sceneTexture() const { return sceneTexture_; }
  void bindOutput();
  // Resolves the multisampled picture into the output.
  void resolve();

  unsigned int readFramebuffer() const { return outputFbo_; }
  glm::ivec2 size() const { return size_; }
  bool empty() const { return size_.x == 0; }

 private:
  void release();
  void create(glm::ivec2 size);
  void createMultisampled(glm::ivec2 size);
  void createScene(glm::ivec2 size);

  Antialiasing antialiasing_;
  int samples_;
  bool smoothing_ = false;
  glm::ivec2 size_{0};
  unsigned int outputFbo_ = 0;
  unsigned int outputTexture_ = 0;
  unsigned int outputDepth_ = 0;
  unsigned int multisampledFbo_ = 0;
  unsigned int multisampledColor_ = 0;
  unsigned int multisampledDepth_ = 0;
  unsigned int sceneFbo_ = 0;
  unsigned int sceneTexture_ = 0;
  unsigned int sceneDepth_ = 0;
};

}  // namespace fb
