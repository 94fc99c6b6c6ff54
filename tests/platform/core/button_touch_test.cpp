// A tap presses the button under the finger: touched down and lifted over the same button.

#include <gtest/gtest.h>

#include "loop_components.h"
#include "test_engine.h"

namespace fb {
namespace {

using test_support::TestEngine;

// Plays one tap per case through the engine, a touch going down in one frame and lifting in the
// next, then counts how often the target's action ran. Each case builds its own engine and scene,
// so the count starts at zero and no press carries over.
struct Tap {
  const char* what;
  glm::vec2 down;
  glm::vec2 up;
  int pokes;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Tap& testCase, std::ostream* out) {
  *out << testCase.what;
}

class ButtonTouch : public testing::TestWithParam<Tap> {};

TEST_P(ButtonTouch, PressesTheButtonUnderTheFinger) {
  const ComponentRegistry registry = test_support::loopRegistry();
  TestEngine game(registry, FRISBEE_TEST_DATA);
  ASSERT_EQ(game.engine().openSceneNow("Buttons"), "");
  game.frames(1);

  const Tap& tap = GetParam();
  // An override is set before each frame, so press and release arrive in separate frames.
  game.engine().overrideNextInput({1, TouchPhase::Began, tap.down, {0, 0}, false});
  game.frames(1);
  // The fourth value is the movement since the touch began: {100, 300} for "lifted_elsewhere".
  game.engine().overrideNextInput({1, TouchPhase::Ended, tap.up, tap.up - tap.down, false});
  game.frames(1);

  EXPECT_EQ(game.at("Target")->component<test_support::Linker>()->pokes, tap.pokes);
}

// The last argument makes each case's text part of its test name, so the texts must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Taps, ButtonTouch,
                         testing::Values(Tap{"on_the_icon_inside_it", {100, 100}, {100, 100}, 1},
                                         Tap{"on_its_rim", {135, 130}, {135, 130}, 1},
                                         Tap{"lifted_elsewhere", {100, 100}, {200, 400}, 0},
                                         Tap{"under_a_panel_drawn_over_it", {300, 100}, {300, 100}, 0},
                                         Tap{"on_nothing", {200, 400}, {200, 400}, 0}),
                         [](const testing::TestParamInfo<Tap>& tap) { return tap.param.what; });

}  // namespace
}  // namespace fb
