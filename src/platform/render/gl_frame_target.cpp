/*
 * Allocates the GL framebuffers a frame is drawn into and switches between them. begin() rebuilds
 * them through create() when the size changes, then binds the multisampled buffer, the scene
 * texture's framebuffer or the output. When smoothing is on, bindOutput() moves drawing to the
 * output after the scene, and resolve() ends the frame. A name of 0 means the current mode has no
 * such buffer, and begin() and resolve() choose their path by that.
 */
#include "platform/render/gl_frame_target.h"

#include <epoxy/gl.h>

namespace fb {
namespace {

unsigned int colorTexture(glm::ivec2 size) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Attaches the new buffer to whichever framebuffer is bound, so the caller binds the right one
// first. The sample count has to match the colour attachment's, or GL treats the framebuffer as
// incomplete.
unsigned int depthBuffer(glm::ivec2 size, int samples) {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  glBindRenderbuffer(GL_RENDERBUFFER, id);
  if (samples > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, id);
  return id;
}

// A framebuffer with `texture` as its colour, left bound.
unsigned int framebufferOf(unsigned int texture) {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  glBindFramebuffer(GL_FRAMEBUFFER, id);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return id;
}

}  // namespace

// Multisampling with one sample or fewer has nothing to resolve, so it becomes None and frames go
// straight into the output.
GlFrameTarget::GlFrameTarget(Antialiasing antialiasing, int samples)
    : antialiasing_(antialiasing == Antialiasing::Multisampled && samples <= 1 ? Antialiasing::None
                                                                               : antialiasing),
      samples_(samples) {}

GlFrameTarget::~GlFrameTarget() {
  release();
}

void GlFrameTarget::release() {
  const unsigned int framebuffers[] = {outputFbo_, multisampledFbo_, sceneFbo_};
  const unsigned int renderbuffers[] = {outputDepth_, multisampledColor_, multisampledDepth_, sceneDepth_};
  const unsigned int textures[] = {outputTexture_, sceneTexture_};
  // GL ignores the name 0 in these calls, so buffers that the mode did not create need no check.
  glDeleteFramebuffers(3, framebuffers);
  glDeleteRenderbuffers(4, renderbuffers);
  glDeleteTextures(2, textures);
  outputFbo_ = outputTexture_ = outputDepth_ = 0;
  multisampledFbo_ = multisampledColor_ = multisampledDepth_ = 0;
  sceneFbo_ = sceneTexture_ = sceneDepth_ = 0;
  size_ = glm::ivec2(0);
}

void GlFrameTarget::create(glm::ivec2 size) {
  release();
  size_ = size;
  outputTexture_ = colorTexture(size);
  outputFbo_ = framebufferOf(outputTexture_);
  switch (antialiasing_) {
    case Antialiasing::None:
      outputDepth_ = depthBuffer(size, 1);
      break;
    case Antialiasing::SmoothedEdges:
      // Has to come before createScene(), which binds another framebuffer and would receive this
      // attachment instead.
      outputDepth_ = depthBuffer(size, 1);  // where the smoothing passes mark the edges
      createScene(size);
      break;
    case Antialiasing::Multisampled:
      createMultisampled(size);
      break;
  }
}

void GlFrameTarget::createMultisampled(glm::ivec2 size) {
  glGenFramebuffers(1, &multisampledFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, multisampledFbo_);
  glGenRenderbuffers(1, &multisampledColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor_);
  multisampledDepth_ = depthBuffer(size, samples_);
}

void GlFrameTarget::createScene(glm::ivec2 size) {
  sceneTexture_ = colorTexture(size);
  sceneFbo_ = framebufferOf(sceneTexture_);
  sceneDepth_ = depthBuffer(size, 1);
}

void GlFrameTarget::begin(glm::ivec2 size, bool scene) {
  if (size != size_) {
    create(size);
  }
  smoothing_ = scene && sceneFbo_ != 0;
  unsigned int framebuffer = outputFbo_;
  // Used even for a frame without a scene, because resolve() copies this buffer over the output at
  // the end and would overwrite anything drawn there directly.
  if (multisampledFbo_ != 0) {
    framebuffer = multisampledFbo_;
  } else if (smoothing_) {
    framebuffer = sceneFbo_;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size_.x, size_.y);
}

void GlFrameTarget::bindOutput() {
  glBindFramebuffer(GL_FRAMEBUFFER, outputFbo_);
}

void GlFrameTarget::resolve() {
  smoothing_ = false;
  if (multisampledFbo_ == 0) {
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampledFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, outputFbo_);
  // Reduces the samples of each pixel to one colour. A multisampled source cannot be scaled, so
  // both rectangles are the same. Only colour is copied, as the output has no depth buffer in this
  // mode.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, outputFbo_);
}

}  // namespace fb
