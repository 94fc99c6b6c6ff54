#pragma once

// Draws RenderFrames with OpenGL 3.3 core (shaders kept to the GLES 3 subset) into an offscreen
// target of the frame's game size: the 3D meshes lit by one directional light and a sky/ground
// ambient, then blended effects, their edges smoothed (Antialiasing), then the UI layer in game
// pixels. The window shows the target
// scaled to fit (GlRenderer::frameBuffer). Every call needs the GL context current.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/image.h"
#include "platform/render/antialiasing.h"
#include "platform/render/render_frame.h"

namespace fb {

class DebugLog;

struct GlRendererOptions {
  Antialiasing antialiasing = Antialiasing::SmoothedEdges;
  int msaaSamples = 4;      // with Antialiasing::Multisampled; lowered to what GL offers
  DebugLog* log = nullptr;  // missing asset names and GL trouble; may be null
};

class GlRenderer final : public Renderer {
 public:
  // Null, with `error` set, when the context lacks what the renderer needs or a shader fails.
  static std::unique_ptr<GlRenderer> create(const GlRendererOptions& options, std::string& error);
  ~GlRenderer() override;

  void draw(const RenderFrame& frame) override;
  bool saveScreenshot(const std::string& pngFile) override;

  // Waits until GL has carried out every draw so far (benchmarks time whole frames with it).
  void finish();
  // The last drawn frame, top row first; empty before the first draw.
  Image readFrame() const;
  // The single-sampled framebuffer that holds the last frame, and its size in pixels.
  unsigned int frameBuffer() const;
  glm::ivec2 frameSize() const;
  // The size, in pixels, of the texture that a label with this text gets.
  glm::ivec2 labelSize(std::string_view text, float fontSize, bool bold = true);

 private:
  struct State;
  explicit GlRenderer(std::unique_ptr<State> state);
  std::unique_ptr<State> s_;
};

}  // namespace fb
