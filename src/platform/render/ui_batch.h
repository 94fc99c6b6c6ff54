#pragma once

// The UI layer of one frame as textured quads in draw order, grouped into runs that share a
// texture so that each run is one draw call. Knows nothing of GL: textures are opaque ids.

#include <glm/glm.hpp>
#include <vector>

namespace fb {

struct UiVertex {
  glm::vec2 position;  // game pixels, origin bottom left
  glm::vec2 uv;        // v 0 is the picture's top row
  glm::vec4 color;     // premultiplied
  float saturation;    // 1 the picture's colours, 0 grey
};

struct UiRun {
  unsigned int texture = 0;
  int firstQuad = 0;
  int quadCount = 0;
};

// A texture as the UI layer sees it.
struct UiTexture {
  unsigned int id = 0;
  int width = 0;
  int height = 0;
  int sliceBorder = 0;  // nine-slice border in pixels, 0 for none
};

class UiBatch {
 public:
  void clear();
  // `lo`, `hi`: corners in pixels; `color` straight alpha (premultiplied here).
  void quad(unsigned int texture, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
            glm::vec4 color, float saturation = 1.0f);
  // The whole picture over the box, nine-sliced when it has a border: corners keep their pixel size
  // (shrunk evenly when the box is smaller than two borders), edges and middle stretch.
  void picture(const UiTexture& texture, glm::vec2 lo, glm::vec2 hi, glm::vec4 color,
               float saturation = 1.0f);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<UiRun>& runs() const { return runs_; }
  int quadCount() const { return static_cast<int>(vertices_.size() / 4); }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<UiRun> runs_;
};

}  // namespace fb
