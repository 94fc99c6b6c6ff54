#pragma once

// What one frame shows, as plain data: the engine fills it from the scene, a renderer draws it.
// Screen coordinates are game pixels with the origin at the bottom left and y upwards.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/ui/text_align.h"

namespace fb {

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 lightDirection{-0.3f, -1.0f, -0.4f};  // towards which the main light shines
  glm::vec4 clearColor{0.55f, 0.75f, 0.95f, 1.0f};
};

struct MeshDraw {
  std::string mesh;     // asset name of a generated mesh
  std::string texture;  // asset name of the material's main texture; empty: plain colour
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};  // multiplies the texture
  bool unlit = false;     // effects and glows
  // Unlit draws are blended over the scene: alpha blending, or adding light when `additive`.
  // Lit draws with colour alpha below 1 are alpha-blended too.
  bool additive = false;
};

enum class UiKind { Panel, Image, Label, Button, Bar };

struct UiDraw {
  UiKind kind = UiKind::Panel;
  glm::vec2 center{0.0f};  // pixels
  glm::vec2 size{0.0f};    // pixels
  glm::vec4 color{1.0f};   // tint of the picture, or the colour of the text
  std::string picture;     // Image, Button, Panel, Bar background: asset name, may be empty
  std::string text;        // Label, and a Button's caption
  float fontSize = 24.0f;  // pixels
  TextAlign align = TextAlign::Center;
  bool interactable = true;  // Button, and an image or label inside one: false draws the disabled look
  bool pressed = false;      // Button: held down by the first finger
  float fill = 1.0f;         // Bar: 0..1 share drawn in `fillColor`
  glm::vec4 fillColor{0.2f, 0.8f, 0.3f, 1.0f};
  glm::vec4 textColor{1.0f};  // Button: the caption's colour (`color` tints the button's picture)
  bool bold = true;           // Label, Button caption: DejaVu Sans Bold, else Regular
  bool shadow = true;         // Label, Button caption: a soft drop shadow under the text
};

struct RenderFrame {
  int width = 420;
  int height = 800;
  CameraView camera;
  std::vector<MeshDraw> meshes;
  std::vector<UiDraw> ui;  // drawn in order, later over earlier
  bool showFps = false;
  float framesPerSecond = 0.0f;
};

// Draws frames. The null renderer of headless runs draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void draw(const RenderFrame& frame) = 0;
  // Writes the last drawn frame as a PNG; false when this renderer cannot (headless).
  virtual bool saveScreenshot(const std::string& pngFile) = 0;
};

class NullRenderer final : public Renderer {
 public:
  void draw(const RenderFrame&) override {}
  bool saveScreenshot(const std::string&) override { return false; }
};

}  // namespace fb
