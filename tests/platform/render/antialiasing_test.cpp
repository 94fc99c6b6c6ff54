// The ways the renderer smooths the 3D scene's edges, each in a hidden window: a slanted white card
// on black comes out with pixels between the two along its edges where it is smoothed, and a
// label over the scene keeps the pixels it has without smoothing.

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "art/game_art.h"
#include "platform/window/window.h"
#include "x_display.h"

namespace fb {
namespace {

constexpr int kSide = 160;
// The label's box, in pixels from the bottom left: clear of the card.
constexpr glm::vec2 kLabelLo{20, 8};
constexpr glm::vec2 kLabelHi{140, 44};

RenderFrame cardAndLabel() {
  RenderFrame frame;
  frame.width = kSide;
  frame.height = kSide;
  frame.camera.clearColor = {0, 0, 0, 1};
  frame.camera.projection = glm::ortho(-80.0f, 80.0f, -80.0f, 80.0f, -10.0f, 10.0f);
  MeshDraw card;
  card.mesh = "plane";  // 1 x 1 in the xz plane
  card.unlit = true;
  card.model = glm::translate(glm::mat4(1.0f), {0.0f, 20.0f, 0.0f}) *
               glm::rotate(glm::mat4(1.0f), glm::radians(20.0f), {0, 0, 1}) *
               glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {1, 0, 0}) *
               glm::scale(glm::mat4(1.0f), glm::vec3(70.0f));
  frame.meshes.push_back(card);
  UiDraw label;
  label.kind = UiKind::Label;
  label.center = (kLabelLo + kLabelHi) * 0.5f;
  label.size = kLabelHi - kLabelLo;
  label.text = "GOOD";
  label.fontSize = 28;
  frame.ui.push_back(label);
  return frame;
}

struct Drawn {
  Image image;
  std::string problem;  // why nothing was drawn
};

Drawn draw(Antialiasing antialiasing) {
  WindowOptions options;
  options.hidden = true;
  options.vsync = false;
  options.antialiasing = antialiasing;
  Drawn drawn;
  auto window = Window::open(options, drawn.problem);
  if (window) {
    window->renderer().draw(cardAndLabel());
    drawn.image = window->renderer().readFrame();
  }
  return drawn;
}

// Pixels neither black nor white in the card's part of the picture (above the label).
int betweenPixels(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.height - static_cast<int>(kLabelHi.y) - 4; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int red = image.pixel(x, y)[0];
      count += red > 24 && red < 232 ? 1 : 0;
    }
  }
  return count;
}

class AntialiasingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameArt();
    if (const std::string problem = test::ensureDisplay(); !problem.empty()) {
      GTEST_SKIP() << "no X display for a GL context: " << problem;
    }
  }
};

TEST_F(AntialiasingTest, SmoothedAndMultisampledEdgesBlendWhereUnsmoothedOnesStep) {
  const Drawn none = draw(Antialiasing::None);
  if (none.image.width == 0) {
    GTEST_SKIP() << "no window with a GL context here: " << none.problem;
  }
  ASSERT_EQ(none.image.width, kSide);
  // The card's edges are about 4 x 70 px long.
  EXPECT_LT(betweenPixels(none.image), 10) << "a single sample a pixel: black or white";
  for (const Antialiasing smoothed : {Antialiasing::SmoothedEdges, Antialiasing::Multisampled}) {
    const Drawn drawn = draw(smoothed);
    ASSERT_EQ(drawn.image.width, kSide) << drawn.problem;
    EXPECT_GT(betweenPixels(drawn.image), 100) << "antialiasing " << static_cast<int>(smoothed);
  }
}

TEST_F(AntialiasingTest, TheUiOverTheSmoothedSceneKeepsItsPixels) {
  const Drawn none = draw(Antialiasing::None);
  if (none.image.width == 0) {
    GTEST_SKIP() << "no window with a GL context here: " << none.problem;
  }
  const Drawn smoothed = draw(Antialiasing::SmoothedEdges);
  ASSERT_EQ(smoothed.image.width, kSide) << smoothed.problem;
  int inked = 0;
  // Rows from the top, as readFrame gives them.
  for (int y = kSide - static_cast<int>(kLabelHi.y); y < kSide - static_cast<int>(kLabelLo.y); ++y) {
    for (int x = static_cast<int>(kLabelLo.x); x < static_cast<int>(kLabelHi.x); ++x) {
      const std::uint8_t* a = none.image.pixel(x, y);
      const std::uint8_t* b = smoothed.image.pixel(x, y);
      ASSERT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << "at " << x << ", " << y;
      inked += a[0] > 128 ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 100) << "the label is drawn";
}

}  // namespace
}  // namespace fb
