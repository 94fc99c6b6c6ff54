// MusicOnOff from the real services prefab: music by build number, the screen format and the
// pause toggle on the back key.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/test_build.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::placePrefab;
using test_support::ScriptedGame;
using test_support::TestBuild;

// These strings serve twice: as object paths for `active` and as the names listed under "music" in
// the state.
constexpr const char* kMusic1 = "MusicOnOff/Music1";
constexpr const char* kMusic2 = "MusicOnOff/Music2";

std::vector<std::string> playing(ScriptedGame& game) {
  return game.cmd({{"cmd", "state"}})["music"].get<std::vector<std::string>>();
}

// The 27 scenes are B0 to B26, so build 26 is the last one a test can enter. The constructor
// leaves the game one frame into B0, with the services prefab in place.
class MusicOnOffTest : public ::testing::Test {
 protected:
  MusicOnOffTest() {
    build_.numbered(27, json::array({placePrefab("services")}));
    game_ = std::make_unique<ScriptedGame>(build_.dir());
    game_->open("B0");
    game_->frames(1);
  }

  void enter(int build) {
    game_->cmd({{"cmd", "load"}, {"scene", "B" + std::to_string(build)}});
    game_->frames(1);  // the scene opens at the end of this frame
    game_->frames(1);  // its first frame
  }

  TestBuild build_;
  std::unique_ptr<ScriptedGame> game_;
};

// An empty `music` means that the build is silent.
struct MusicCase {
  int build;
  std::vector<std::string> music;
};

// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class MusicByBuild : public MusicOnOffTest, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicByBuild, PlaysTheMusicOfTheSceneBuildNumber) {
  const MusicCase& c = GetParam();
  // B0 is already open from the constructor, so build 0 is checked as the starting scene, without
  // a load.
  if (c.build != 0) {
    enter(c.build);
  }
  EXPECT_EQ(playing(*game_), c.music);
  EXPECT_EQ(game_->active(kMusic1), c.build == 1);
  // The check for an empty list comes first because builds 0 and 5 have no music[0] to read.
  EXPECT_EQ(game_->active(kMusic2), !c.music.empty() && c.music[0] == kMusic2);
}

INSTANTIATE_TEST_SUITE_P(Builds, MusicByBuild,
                         ::testing::Values(MusicCase{0, {}}, MusicCase{1, {kMusic1}}, MusicCase{2, {kMusic2}},
                                           MusicCase{3, {kMusic2}}, MusicCase{4, {kMusic2}}, MusicCase{5, {}},
                                           MusicCase{25, {kMusic2}}, MusicCase{26, {kMusic2}}),
                         [](const auto& test) { return "Build" + std::to_string(test.param.build); });

// The list of playing tracks alone could not tell a track that plays on from one stopped and
// started again. The recorded audio events can, so those added after entering build 2 are searched
// for any loop start or stop.
TEST_F(MusicOnOffTest, ATrackOfBuildTwoPlaysOnIntoBuildThreeWithoutRestarting) {
  enter(2);
  const std::size_t before = game_->game().recordedAudio().events.size();
  enter(3);
  enter(4);
  const auto& events = game_->game().recordedAudio().events;
  for (std::size_t i = before; i < events.size(); ++i) {
    EXPECT_NE(events[i].kind, RecordingAudio::Event::Kind::StopLoop) << "event " << i;
    EXPECT_NE(events[i].kind, RecordingAudio::Event::Kind::StartLoop) << "event " << i;
  }
  EXPECT_EQ(playing(*game_), std::vector<std::string>{kMusic2});
  // `events` refers to the live recording, so this change to the other track has to come after the
  // loop, outside the range that must hold no start or stop.
  enter(1);
  EXPECT_EQ(playing(*game_), std::vector<std::string>{kMusic1});
}

// SetRatio2 stores Ratio 1 within the call, but the resolution is read only after a further frame:
// 420 by 800 becomes 480 by 800, and SetRatio1 brings it back.
TEST_F(MusicOnOffTest, TheScreenFormatFollowsRatioFromTheNextFrame) {
  json state = game_->cmd({{"cmd", "state"}});
  EXPECT_EQ(state["resolution"], json::array({420, 800}));
  EXPECT_EQ(state["fullscreen"], true);
  game_->cmd({{"cmd", "call"}, {"path", "MusicOnOff"}, {"component", "MusicOnOff"}, {"action", "SetRatio2"}});
  EXPECT_EQ(game_->stored("Ratio"), 1);
  game_->frames(1);
  EXPECT_EQ(game_->cmd({{"cmd", "state"}})["resolution"], json::array({480, 800}));
  game_->cmd({{"cmd", "call"}, {"path", "MusicOnOff"}, {"component", "MusicOnOff"}, {"action", "SetRatio1"}});
  game_->frames(1);
  EXPECT_EQ(game_->cmd({{"cmd", "state"}})["resolution"], json::array({420, 800}));
}

TEST_F(MusicOnOffTest, ExitQuitsAndTheExitPanelActionsChangeNothing) {
  for (const char* action : {"ExitPanelON", "ExitPanelOFF"}) {
    game_->cmd({{"cmd", "call"}, {"path", "MusicOnOff"}, {"component", "MusicOnOff"}, {"action", action}});
  }
  EXPECT_EQ(game_->cmd({{"cmd", "state"}})["quit_requested"], false);
  game_->cmd({{"cmd", "call"}, {"path", "MusicOnOff"}, {"component", "MusicOnOff"}, {"action", "ExitON"}});
  EXPECT_EQ(game_->cmd({{"cmd", "state"}})["quit_requested"], true);
}

// The pause toggle alone, in a scene with only the music component.
class PauseToggle : public ::testing::Test {
 protected:
  // "Start" holds the music component and nothing else, so no other component there touches the
  // time scale or the audio pause. "Wait" has no music component of its own: the back key works
  // there only because the one from "Start" lives on across the load. Its LoadInTime moves on to
  // "After" once 3 seconds of game time have passed.
  PauseToggle() {
    build_.scene("Start",
                 json::array({{{"name", "Music"}, {"components", json::array({{{"type", "MusicOnOff"}}})}}}));
    build_.scene(
        "Wait",
        json::array({{{"name", "Wait"},
                      {"components",
                       json::array({{{"type", "LoadInTime"}, {"NamaLevel", "After"}, {"Time", 3}}})}}}));
    build_.buildList({"Start", "Wait", "After"});
    game_ = std::make_unique<ScriptedGame>(build_.dir());
    game_->open("Start");
    game_->frames(1);
  }

  // The key is acted on in the frame that follows, so the state may be read right after this
  // helper.
  void back() {
    game_->cmd({{"cmd", "key"}, {"key", "back"}});
    game_->frames(1);
  }
  json state() { return game_->cmd({{"cmd", "state"}}); }
  // The tests count on each read returning just the lines logged since the previous one.
  std::vector<std::string> log() {
    return game_->cmd({{"cmd", "log"}})["lines"].get<std::vector<std::string>>();
  }

  TestBuild build_;
  std::unique_ptr<ScriptedGame> game_;
};

TEST_F(PauseToggle, TheBackKeyPausesAndResumesTimeAndAudio) {
  // Discards the lines logged while the scene opened, so the comparisons below see only what the
  // toggle logs: nothing on pausing, "high" on resuming.
  log();
  back();
  EXPECT_EQ(state()["time_scale"], 0.0);
  EXPECT_EQ(state()["audio_paused"], true);
  EXPECT_EQ(log(), std::vector<std::string>{});
  back();
  EXPECT_EQ(state()["time_scale"], 1.0);
  EXPECT_EQ(state()["audio_paused"], false);
  EXPECT_EQ(log(), std::vector<std::string>{"high"});
}

// The toggle acts on a time scale of 1 (pause) or 0 (resume). At 0.2, between the two, the key
// must change neither time nor audio.
TEST_F(PauseToggle, AnyOtherTimeScaleIsLeftAlone) {
  game_->engine().setTimeScale(0.2f);
  back();
  EXPECT_FLOAT_EQ(state()["time_scale"].get<float>(), 0.2f);
  EXPECT_EQ(state()["audio_paused"], false);
  EXPECT_EQ(state()["scene"], "Start");  // the back key never leaves the scene
  EXPECT_EQ(state()["quit_requested"], false);
}

TEST_F(PauseToggle, APausedLoadingSceneWaitsForTheBackKey) {
  back();
  game_->cmd({{"cmd", "load"}, {"scene", "Wait"}});
  // Ten seconds would be ample for the 3-second wait, but with the time scale at 0 none of it
  // counts. After the resume the full wait is still ahead, hence the limit of 3.1 seconds.
  game_->cmd({{"cmd", "run"}, {"seconds", 10}});
  EXPECT_EQ(state()["scene"], "Wait");
  back();
  game_->cmd({{"cmd", "until"}, {"scene", "After"}, {"max_seconds", 3.1}});
  EXPECT_EQ(state()["time_scale"], 1.0);
}

// The toggle chooses by the time scale, not by whether the audio is paused. With time at 1 and the
// audio still off, the first press pauses again and only the second brings the sound back.
TEST_F(PauseToggle, ASceneThatSetsTheTimeScalePlaysOnWithTheAudioStillPaused) {
  back();
  game_->engine().setTimeScale(1.0f);  // as a shooting level's start does
  game_->frames(1);
  EXPECT_EQ(state()["audio_paused"], true);
  back();  // the time scale was 1: pause
  EXPECT_EQ(state()["time_scale"], 0.0);
  back();
  EXPECT_EQ(state()["time_scale"], 1.0);
  EXPECT_EQ(state()["audio_paused"], false);
}

}  // namespace
}  // namespace fb
