// The scene-change components of src/progress, each over a small scene of its own, played by the
// real engine headless through the script commands.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

// Plays on for that many real seconds and gives the scene open at the end. Calls add up: 2.9 and
// then 0.2 leave the game 3.1 seconds in.
std::string sceneAfter(ScriptedGame& game, double seconds) {
  return game.cmd({{"cmd", "run"}, {"seconds", seconds}})["scene"].get<std::string>();
}

// Counts the one-shot plays of the "click" clip in this game's recorded audio; other clips and
// other kinds of event add nothing.
int clicksPlayed(ScriptedGame& game) {
  int clicks = 0;
  for (const auto& event : game.game().recordedAudio().events) {
    clicks += event.kind == RecordingAudio::Event::Kind::PlayOnce && event.clip == "click" ? 1 : 0;
  }
  return clicks;
}

struct TimerCase {
  // Counted in scaled time: at scale 0.5, one second here lasts two real ones.
  int seconds;
  float timeScale;
  std::string scene;
};

TEST(LoadInTime, OpensItsSceneWholeScaledSecondsAfterItStarts) {
  for (const TimerCase& c : {TimerCase{0, 1.0f, "Menu"}, TimerCase{1, 1.0f, "Lv1"},
                             TimerCase{3, 1.0f, "Menu"}, TimerCase{1, 0.5f, "Lv7"}}) {
    SCOPED_TRACE(c.scene + " after " + std::to_string(c.seconds) + " s at scale " +
                 std::to_string(c.timeScale));
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Timer");
    game.setField("Timer", "LoadInTime", "Time", c.seconds);
    game.setField("Timer", "LoadInTime", "NamaLevel", c.scene);
    game.engine().setTimeScale(c.timeScale);
    // The fields are set before the object is shown, so that its countdown starts with the case's
    // delay and scene.
    game.engine().show(ObjectRef{game.engine().world().findByPath("Timer")});
    // Delay 1 at scale 0.5 gives 2 real seconds: the timer scene must still be open at 1.9 and the
    // target at 2.1. With delay 0 the first check is skipped, as it would run for -0.1 seconds.
    const double realSeconds = c.seconds / c.timeScale;
    if (c.seconds > 0) {
      EXPECT_EQ(sceneAfter(game, realSeconds - 0.1), "Timer");
    }
    EXPECT_EQ(sceneAfter(game, 0.2), c.scene);
  }
}

TEST(LoadInTime, AnUnknownSceneIsLoggedAndTheSceneStays) {
  ScriptedGame game(FRISBEE_TEST_DATA);
  game.open("Timer");
  game.setField("Timer", "LoadInTime", "Time", 1);
  game.setField("Timer", "LoadInTime", "NamaLevel", "Nowhere");
  game.engine().show(ObjectRef{game.engine().world().findByPath("Timer")});
  // Runs half a second past the delay, so the change has been tried and refused by now.
  EXPECT_EQ(sceneAfter(game, 1.5), "Timer");
  const json lines = game.cmd({{"cmd", "log"}})["lines"];
  // dump() writes the log as JSON, which puts a backslash before quotes inside a line, so the text
  // searched for carries them too.
  EXPECT_NE(lines.dump().find("scene \\\"Nowhere\\\" was not opened"), std::string::npos) << lines.dump();
}

struct LoadingCase {
  // Empty means that nothing is stored under "NoLv", a case apart from a stored 0, though both end
  // in the fallback.
  std::optional<int> storedLevel;
  std::string scene;
};

TEST(Loading, OpensTheRememberedLevelThreeSecondsLaterOrItsFallback) {
  // 1 and 20 are the ends of the accepted range; 0, 21 and -1 lie outside it.
  for (const LoadingCase& c : {LoadingCase{1, "Lv1"}, LoadingCase{7, "Lv7"}, LoadingCase{20, "Lv20"},
                               LoadingCase{std::nullopt, "Fallback"}, LoadingCase{0, "Fallback"},
                               LoadingCase{21, "Fallback"}, LoadingCase{-1, "Fallback"}}) {
    SCOPED_TRACE(c.scene + " for " + (c.storedLevel ? std::to_string(*c.storedLevel) : "nothing stored"));
    ScriptedGame game(FRISBEE_TEST_DATA);
    if (c.storedLevel) {
      game.storeSet("NoLv", *c.storedLevel);
    }
    game.open("Loading");
    // The checks at 2.9 and 3.1 seconds stand on either side of the three-second wait.
    EXPECT_EQ(sceneAfter(game, 2.9), "Loading");
    EXPECT_EQ(sceneAfter(game, 0.2), c.scene);
  }
}

TEST(LvBTN, RemembersItsLevelAndGoesThroughTheLoadingScene) {
  for (const int level : {1, 7, 20}) {
    SCOPED_TRACE(level);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Buttons");
    // One button serves for the three levels: the level comes from this field, not from the
    // object's name.
    game.setField("Level7", "LvBTN", "NoLv", level);
    game.cmd({{"cmd", "call"}, {"path", "Level7"}, {"component", "LvBTN"}, {"action", "GO"}});
    // One frame is enough to reach the loading scene; the further 3.1 seconds below outlast that
    // scene's own wait.
    EXPECT_EQ(sceneAfter(game, 1.0 / 60.0), "Loading");
    EXPECT_EQ(game.stored("NoLv"), level);
    EXPECT_EQ(sceneAfter(game, 3.1), "Lv" + std::to_string(level));
  }
}

struct DoorCase {
  std::string action;
  bool useInt;
  // The object given as audioSource: "Speaker" is heard, the hidden "Mute" is not.
  std::string player;
  std::string scene;
  std::map<std::string, int> stored;  // "FristTime" and "Trophy1" afterwards
  int clicks;
};

TEST(LoadLvBTN, ClicksOpensItsSceneAndSetsItsFlagWhenAsked) {
  // Both flags are listed in each case, so a case also shows which flag stayed at 0.
  const std::vector<DoorCase> cases = {
      {"LoadLEVEL", false, "Speaker", "Menu", {{"FristTime", 0}, {"Trophy1", 0}}, 1},
      // The first action always sets the first-time flag, whatever prefName says.
      {"LoadLEVEL", true, "Speaker", "Menu", {{"FristTime", 1}, {"Trophy1", 0}}, 1},
      {"LoadLEVEL2", true, "Speaker", "Lv1", {{"FristTime", 0}, {"Trophy1", 1}}, 1},
      {"LoadLEVEL2", false, "Speaker", "Lv1", {{"FristTime", 0}, {"Trophy1", 0}}, 1},
      // A hidden sound player stays silent; the scene changes all the same.
      {"LoadLEVEL", false, "Mute", "Menu", {{"FristTime", 0}, {"Trophy1", 0}}, 0},
  };
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.action + (c.useInt ? " with" : " without") + " the flag, player " + c.player);
    ScriptedGame game(FRISBEE_TEST_DATA);
    game.open("Buttons");
    game.setField("Door", "LoadLvBTN", "UseInt", c.useInt);
    game.setField("Door", "LoadLvBTN", "prefName", "Trophy1");
    game.setField("Door", "LoadLvBTN", "audioSource", c.player);
    game.cmd({{"cmd", "call"}, {"path", "Door"}, {"component", "LoadLvBTN"}, {"action", c.action}});
    EXPECT_EQ(sceneAfter(game, 1.0 / 60.0), c.scene);
    for (const auto& [key, value] : c.stored) {
      EXPECT_EQ(game.stored(key), value) << key;
    }
    EXPECT_EQ(clicksPlayed(game), c.clicks);
  }
}

TEST(LvSelect, OpensTheButtonsOfTheUnlockedLevels) {
  const std::vector<std::map<int, int>> unlockSets = {
      {},
      {{2, 1}, {5, 1}, {12, 1}},
      {{3, 2}, {4, 1}},  // only 1 unlocks
      {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}}};
  for (const auto& flags : unlockSets) {
    ScriptedGame game(FRISBEE_TEST_DATA);
    // The flags are stored before the scene opens, so that they are there when the select screen
    // starts.
    for (const auto& [level, value] : flags) {
      game.storeSet("Level" + std::to_string(level), value);
    }
    game.open("Select");
    game.frames(1);
    // The first button is left as the scene made it.
    EXPECT_FALSE(game.inspect("Btn1")["ui"]["interactable"].get<bool>());
    for (int level = 2; level <= 12; ++level) {
      // A missing flag and a value other than 1 both mean closed: in the third set level 3 holds 2
      // and stays shut, while level 4 opens.
      const auto flag = flags.find(level);
      const bool open = flag != flags.end() && flag->second == 1;
      EXPECT_EQ(game.inspect("Btn" + std::to_string(level))["ui"]["interactable"].get<bool>(), open)
          << "level " << level;
    }
  }
}

TEST(LvSelect, EachActionOpensItsClearingLevelOrTheMenu) {
  // The first clearing level has no number in its scene name, so "lV1" is listed by hand and the
  // loop adds "lV2" to "lV12".
  std::vector<std::pair<std::string, std::string>> cases = {{"lV1", "Level"}, {"KeMenu", "Menu"}};
  for (int level = 2; level <= 12; ++level) {
    cases.emplace_back("lV" + std::to_string(level), "Level" + std::to_string(level));
  }
  ScriptedGame game(FRISBEE_TEST_DATA);
  for (const auto& [action, scene] : cases) {
    // One game serves for the whole list, and the action before has left the select scene, so it
    // is opened again.
    game.open("Select");
    game.cmd({{"cmd", "call"}, {"path", "Select"}, {"component", "LvSelect"}, {"action", action}});
    EXPECT_EQ(sceneAfter(game, 1.0 / 60.0), scene) << action;
  }
}

}  // namespace
}  // namespace fb
