// UI anchors: where each kind puts an element on the two screen formats, inside a region that
// itself moved, and taps that follow the laid-out buttons of the real menu.

#include "platform/ui/ui_anchor.h"

#include <gtest/gtest.h>

#include <string>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::ScriptedGame;

struct AnchorCase {
  const char* name;
  UiAnchors anchors;
  float width;          // of the screen
  ScreenRect expected;  // for an element designed at centre (60, 700), size 100 x 40
};

const ScreenRect kDesigned{{60.0f, 700.0f}, {100.0f, 40.0f}};

class AnchorKinds : public testing::TestWithParam<AnchorCase> {};

INSTANTIATE_TEST_SUITE_P(
    EachKind, AnchorKinds,
    testing::Values(
        AnchorCase{"left_420", {Anchor::Low, Anchor::Low}, 420, {{60, 700}, {100, 40}}},
        AnchorCase{"left_480", {Anchor::Low, Anchor::Low}, 480, {{60, 700}, {100, 40}}},
        AnchorCase{"centre_420", {Anchor::Centre, Anchor::Centre}, 420, {{60, 700}, {100, 40}}},
        AnchorCase{"centre_480", {Anchor::Centre, Anchor::Centre}, 480, {{90, 700}, {100, 40}}},
        AnchorCase{"right_420", {Anchor::High, Anchor::High}, 420, {{60, 700}, {100, 40}}},
        AnchorCase{"right_480", {Anchor::High, Anchor::High}, 480, {{120, 700}, {100, 40}}},
        AnchorCase{"stretch_420", {Anchor::Stretch, Anchor::Stretch}, 420, {{60, 700}, {100, 40}}},
        AnchorCase{"stretch_480", {Anchor::Stretch, Anchor::Stretch}, 480, {{90, 700}, {160, 40}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_P(AnchorKinds, PlaceTheElementOnTheScreen) {
  const ScreenRect rect =
      placeRect(kDesigned, anchoredShift(GetParam().anchors, screenShift({GetParam().width, 800.0f})));
  EXPECT_EQ(rect.center, GetParam().expected.center);
  EXPECT_EQ(rect.size, GetParam().expected.size);
}

TEST(AnchorsUp, FollowTheTopOfATallerScreen) {
  const EdgeShift taller = screenShift({420.0f, 900.0f});
  EXPECT_EQ(placeRect(kDesigned, anchoredShift({Anchor::Low, Anchor::High}, taller)).center.y, 800.0f);
  EXPECT_EQ(placeRect(kDesigned, anchoredShift({Anchor::Low, Anchor::Stretch}, taller)).size.y, 140.0f);
  EXPECT_EQ(placeRect(kDesigned, anchoredShift({Anchor::Low, Anchor::Low}, taller)).center.y, 700.0f);
}

TEST(AnchorsNested, AChildFollowsTheEdgesOfItsParentsRegion) {
  // A bar stretched across the 480 screen, and a button anchored to its right end.
  const EdgeShift bar = anchoredShift({Anchor::Stretch, Anchor::High}, screenShift({480.0f, 800.0f}));
  EXPECT_EQ(placeRect(kDesigned, anchoredShift({Anchor::High, Anchor::Centre}, bar)).center.x, 120.0f);
  EXPECT_EQ(placeRect(kDesigned, anchoredShift({Anchor::Centre, Anchor::Centre}, bar)).center.x, 90.0f);
  // Inside a panel kept in the middle, a left-anchored child moves with the panel.
  const EdgeShift panel = anchoredShift({Anchor::Centre, Anchor::Centre}, screenShift({480.0f, 800.0f}));
  EXPECT_EQ(placeRect(kDesigned, anchoredShift({Anchor::Low, Anchor::Low}, panel)).center.x, 90.0f);
}

TEST(AnchorNames, ReadTheSceneWordsAndRefuseOthers) {
  EXPECT_EQ(horizontalAnchorNamed("left"), Anchor::Low);
  EXPECT_EQ(horizontalAnchorNamed("center"), Anchor::Centre);
  EXPECT_EQ(horizontalAnchorNamed("right"), Anchor::High);
  EXPECT_EQ(verticalAnchorNamed("top"), Anchor::High);
  EXPECT_EQ(verticalAnchorNamed("stretch"), Anchor::Stretch);
  EXPECT_FALSE(horizontalAnchorNamed("top").has_value());
  EXPECT_FALSE(verticalAnchorNamed("left").has_value());
}

// The menu on the wide format: drawn and tapped where its anchors put it.
class WideMenu : public testing::Test {
 protected:
  void SetUp() override {
    game.game().device().width = 480;
    game.open("Menu");
    game.frames(1);
  }
  glm::vec2 pointOf(const std::string& path) {
    const auto point = game.cmd({{"cmd", "screen_point"}, {"path", path}})["point"];
    return {point[0].get<float>(), point[1].get<float>()};
  }
  ScreenRect rectOf(const std::string& path) {
    return game.engine().screenRect(ObjectRef{game.engine().world().findByPath(path)});
  }
  void tap(glm::vec2 at) {
    game.cmd({{"cmd", "touch"}, {"phase", "began"}, {"x", at.x}, {"y", at.y}});
    game.frames(1);
    game.cmd({{"cmd", "touch"}, {"phase", "ended"}, {"x", at.x}, {"y", at.y}});
    game.frames(1);
  }
  ScriptedGame game{FRISBEE_ASSET_DIR};
};

TEST_F(WideMenu, ElementsStandWhereTheirAnchorsPutThem) {
  EXPECT_EQ(pointOf("Levels/Level1"), glm::vec2(105, 570)) << "the level grid stays in the middle";
  EXPECT_EQ(pointOf("Header/CoinPill"), glm::vec2(395, 700)) << "the coins keep to the right edge";
  EXPECT_EQ(pointOf("Header/GunPill"), glm::vec2(70, 700)) << "the gun keeps to the left edge";
  EXPECT_EQ(rectOf("Backdrop").size, glm::vec2(480, 800));
  EXPECT_EQ(rectOf("Nav/Bar").size, glm::vec2(480, 100));
}

TEST_F(WideMenu, ATapOnALaidOutButtonPressesIt) {
  tap(pointOf("Levels/Level1"));
  EXPECT_EQ(game.scene(), "Loading");
}

TEST(WideLevel, TheHudFollowsTheScreenAndTapsFollowTheHud) {
  ScriptedGame game(FRISBEE_ASSET_DIR);
  game.game().device().width = 480;
  game.open("Lv1");
  game.frames(1);
  Engine& engine = game.engine();
  auto rect = [&](const char* path) { return engine.screenRect(ObjectRef{engine.world().findByPath(path)}); };
  EXPECT_EQ(rect("HUD/TopBar").size.x, 480.0f);
  EXPECT_EQ(rect("HUD/Score").center.x, 410.0f);
  EXPECT_EQ(rect("HUD/TimeSlow").center.x, 414.0f);
  EXPECT_EQ(rect("HUD/Timer/Clock/Seconds").center.x, 88.0f);
  EXPECT_EQ(rect("HUD/Crosshair").center.x, 240.0f);
  EXPECT_EQ(rect("HUD/ResultPanel/Dim").size, glm::vec2(480, 800));
  EXPECT_EQ(rect("HUD/ResultPanel/BackButton").center.x, 240.0f);

  // The slow-motion button moved 60 px right with the screen's edge: a tap where it stood on
  // the narrow screen misses it, a tap where it is now presses it.
  auto tap = [&](float x, float y) {
    game.cmd({{"cmd", "touch"}, {"phase", "began"}, {"x", x}, {"y", y}});
    game.frames(1);
    game.cmd({{"cmd", "touch"}, {"phase", "ended"}, {"x", x}, {"y", y}});
    game.frames(1);
  };
  tap(320, 74);
  EXPECT_FLOAT_EQ(engine.timeScale(), 1.0f);
  tap(440, 74);
  EXPECT_FLOAT_EQ(engine.timeScale(), 0.2f);
}

// The crosshair's ray goes through where the crosshair is drawn, not where its design put it.
TEST(WideCrosshair, ShootsWhereItIsDrawn) {
  ScriptedGame game(FRISBEE_SHOOTING_DATA);
  game.game().device().width = 480;
  game.open("Crosshair");
  game.frames(1);
  game.engine().setTimeScale(0.0f);
  game.setField("Target", "EnemyScript", "health", 100);
  GameObject* crosshair = game.engine().object(game.engine().world().findByPath("Crosshair"));
  ASSERT_TRUE(crosshair && crosshair->ui);
  crosshair->ui->anchors = {Anchor::Centre, Anchor::Centre};  // drawn 30 px right of its design

  const auto aim = game.cmd({{"cmd", "screen_point"}, {"path", "Target"}})["point"];
  const glm::vec2 target{aim[0].get<float>(), aim[1].get<float>()};
  game.cmd(
      {{"cmd", "set_position"}, {"path", "Crosshair"}, {"position", {target.x - 30.0f, target.y, 0.0f}}});
  game.frames(1);
  EXPECT_EQ(game.engine().screenPoint(ObjectRef{crosshair->id()}), std::optional(target));
  game.frames(2);
  EXPECT_LT(game.field("Target", "EnemyScript", "health").get<int>(), 100);
}

}  // namespace
}  // namespace fb
