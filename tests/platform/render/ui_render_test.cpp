// Text and UI as the desktop game draws them: a hidden window with the real GL renderer, and the
// engine fed the same events the window produces.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "art/game_art.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/log/debug_log.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene_library.h"
#include "platform/store/progress_store.h"
#include "platform/window/window.h"
#include "x_display.h"

namespace fb {
namespace {

// Stands in for game code behind a button: describe() publishes Click as an action that a scene's
// button can call by name, and the tests read the count back through ButtonTest::clicks().
class ClickCounter : public ComponentOf<ClickCounter> {
 public:
  static const ComponentType& describe() {
    // Built on the first call and kept for the whole process, so the returned reference stays
    // valid however many fixtures register the type.
    static const ComponentType type =
        ComponentTypeBuilder<ClickCounter>("ClickCounter").action("Click", &ClickCounter::Click).build();
    return type;
  }
  void Click() { ++clicks; }
  int clicks = 0;
};

class HiddenWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerGameArt();
    // The display has to be settled before Window::open, since ensureDisplay() may have to start a
    // server and set DISPLAY first. A machine without one skips these tests instead of failing
    // them.
    if (const std::string problem = test::ensureDisplay(); !problem.empty()) {
      GTEST_SKIP() << "no X display for a GL context: " << problem;
    }
    WindowOptions options;
    options.hidden = true;
    options.vsync = false;
    options.log = &log_;
    std::string error;
    window_ = Window::open(options, error);
    if (!window_) {
      GTEST_SKIP() << "no window with a GL context here: " << error;
    }
  }

  GlRenderer& renderer() { return window_->renderer(); }

  // Declared before window_, which is opened with a pointer to it: members are destroyed in
  // reverse order, so the log outlives the window.
  DebugLog log_;
  std::unique_ptr<Window> window_;
};

// ---- labels -----------------------------------------------------------------------------------

using LabelTest = HiddenWindowTest;

TEST_F(LabelTest, TextureWidthGrowsWithTheTextAndHeightWithTheFont) {
  struct Case {
    const char* shorter;
    const char* longer;
  };
  const Case cases[] = {{"1", "10"}, {"10", "100"}, {"I", "W"}, {"FINE", "EXCELLENT"}, {"0", "1000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shorter) + " < " + c.longer);
    const glm::ivec2 a = renderer().labelSize(c.shorter, 32.0f);
    const glm::ivec2 b = renderer().labelSize(c.longer, 32.0f);
    EXPECT_GT(a.x, 0);
    EXPECT_GT(b.x, a.x);
    EXPECT_EQ(a.y, b.y) << "one line at one size is one height";
  }
  const glm::ivec2 small = renderer().labelSize("GOOD", 20.0f);
  const glm::ivec2 large = renderer().labelSize("GOOD", 40.0f);
  // Sizes are whole pixels, so doubling the font need not double them exactly: a ratio from 1.7 to
  // 2.3 passes. The cast keeps the division from truncating, as 47 / 24 would give 1.
  EXPECT_NEAR(static_cast<double>(large.y) / small.y, 2.0, 0.3);
  EXPECT_NEAR(static_cast<double>(large.x) / small.x, 2.0, 0.3);
  // A line break has to add more than half a line's height: if "A" is 30 high, "A\nB" must be over
  // 45.
  EXPECT_GT(renderer().labelSize("A\nB", 24.0f).y, renderer().labelSize("A", 24.0f).y * 3 / 2);
}

TEST_F(LabelTest, EmptyTextHasNoTextureAndTheSameTextKeepsItsSize) {
  EXPECT_EQ(renderer().labelSize("", 24.0f), glm::ivec2(0, 0));
  const glm::ivec2 first = renderer().labelSize("NICE", 24.0f, true);
  EXPECT_EQ(renderer().labelSize("NICE", 24.0f, true), first);
}

// Bright pixels of a white label on black, and where they lie.
struct Ink {
  int count = 0;
  // Starts beyond any picture, with hi below it, so the first bright pixel sets both corners. With
  // no ink at all, lo stays greater than hi.
  glm::ivec2 lo{1 << 20};
  glm::ivec2 hi{-1};
};

Ink inkOf(const Image& image) {
  Ink ink;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // One channel is enough for white on black, where all three are equal. Faint edge pixels at
      // 128 or below do not count as ink.
      if (image.pixel(x, y)[0] > 128) {
        ++ink.count;
        ink.lo = glm::min(ink.lo, glm::ivec2(x, y));
        ink.hi = glm::max(ink.hi, glm::ivec2(x, y));
      }
    }
  }
  return ink;
}

TEST_F(LabelTest, ADrawnLabelInksItsOwnBoxOnly) {
  RenderFrame frame;
  frame.width = 420;
  frame.height = 800;
  frame.camera.clearColor = {0, 0, 0, 1};
  UiDraw label;
  label.kind = UiKind::Label;
  label.center = {210, 400};
  label.size = {300, 80};
  label.text = "EXCELLENT";
  label.fontSize = 40;
  label.shadow = false;
  frame.ui.push_back(label);
  renderer().draw(frame);
  const Ink ink = inkOf(renderer().readFrame());
  const glm::ivec2 size = renderer().labelSize("EXCELLENT", 40);
  // Stops here when hardly anything was drawn: an empty Ink, with lo at 1 << 20 and hi at -1,
  // would pass all four box limits below.
  ASSERT_GT(ink.count, 200);
  // Top row first: the box spans rows 360..440 around the middle.
  EXPECT_GE(ink.lo.x, 210 - size.x / 2 - 1);
  // The extra pixel allows for the halved width rounding down: a texture 181 wide gives 90 to each
  // side.
  EXPECT_LE(ink.hi.x, 210 + size.x / 2 + 1);
  EXPECT_GT(ink.hi.x - ink.lo.x, size.x * 3 / 4) << "the glyphs fill most of their texture";
  EXPECT_GE(ink.lo.y, 360);
  EXPECT_LE(ink.hi.y, 440);
}

// ---- buttons ----------------------------------------------------------------------------------

class ButtonTest : public HiddenWindowTest {
 protected:
  void SetUp() override {
    HiddenWindowTest::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function only, so this one has to leave by
    // itself when there is no window.
    if (IsSkipped()) {
      return;
    }
    registry_.add(ClickCounter::describe());
    scenes_ = std::make_unique<SceneLibrary>(registry_, FRISBEE_TEST_DATA);
    ASSERT_EQ(scenes_->loadBuildList(), "");
    engine_ =
        std::make_unique<Engine>(registry_, *scenes_, EngineServices{store_, log_, audio_, device_, random_});
    ASSERT_EQ(engine_->openSceneNow("Buttons"), "");
    engine_->frame(1.0 / 60);
  }

  // A left click as the window reports it: down and up at one game point, a frame each.
  void click(glm::vec2 at) {
    engine_->pushEvent({PlatformEvent::Type::TouchDown, 0, at});
    engine_->frame(1.0 / 60);
    engine_->pushEvent({PlatformEvent::Type::TouchUp, 0, at});
    engine_->frame(1.0 / 60);
  }

  // Gives -1 when the scene has no counter, so that a missing object cannot pass for a button that
  // was not clicked.
  int clicks() {
    auto* counter = engine_->component<ClickCounter>(ObjectRef{engine_->world().findByPath("Counter")});
    return counter != nullptr ? counter->clicks : -1;
  }

  // Runs no engine frame of its own: the picture shows the state the last frame() left.
  Image drawn() {
    RenderFrame frame;
    engine_->buildRenderFrame(frame);
    renderer().draw(frame);
    return renderer().readFrame();
  }

  ProgressStore store_{log_};
  RecordingAudio audio_;
  HeadlessDevice device_;
  RandomSource random_{1};
  ComponentRegistry registry_;
  std::unique_ptr<SceneLibrary> scenes_;
  // Last of the members, so it is destroyed before the services, registry and scenes it was built
  // with.
  std::unique_ptr<Engine> engine_;
};

// Used both as game points for clicks and as pixels for colours, which relies on the picture
// having one pixel to a point.
constexpr glm::vec2 kEnabled{110, 400};
constexpr glm::vec2 kDisabled{310, 400};

// The enabled click in the middle proves that the counter works, so the unchanged counts around it
// mean the disabled button ignored its clicks.
TEST_F(ButtonTest, AClickRunsTheEnabledButtonOnly) {
  click(kDisabled);
  EXPECT_EQ(clicks(), 0);
  click(kEnabled);
  EXPECT_EQ(clicks(), 1);
  click(kDisabled);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTest, ADisabledButtonLooksGreyAndAnEnabledOneKeepsItsColour) {
  const Image image = drawn();
  auto saturation = [&](glm::vec2 at) {
    // Game points count up from the bottom and picture rows down from the top: in a picture 800
    // high, y 400 reads row 399.
    const std::uint8_t* p = image.pixel(static_cast<int>(at.x), image.height - 1 - static_cast<int>(at.y));
    // The gap between the strongest and weakest channel: any grey gives 0, while 90, 200, 110
    // gives 110.
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
  };
  EXPECT_GT(saturation(kEnabled), 60) << "the green tint shows on the enabled button";
  EXPECT_LT(saturation(kDisabled), saturation(kEnabled) / 2) << "the disabled button is drawn nearly grey";
}

TEST_F(ButtonTest, EnablingTheButtonLetsTheNextClickThrough) {
  engine_->setInteractable(ObjectRef{engine_->world().findByPath("Disabled")}, true);
  click(kDisabled);
  // The fixture is new for each test, so the count starts at 0 and this click alone makes it 1.
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
}  // namespace fb
