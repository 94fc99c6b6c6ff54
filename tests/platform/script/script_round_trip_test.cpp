#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "script_session.h"

namespace fb {
namespace {

using nlohmann::json;
using test_support::ScriptSession;

// A session as an outside tool runs one: look around, write progress, press the level button,
// follow the loading scene into the level, and quit. Lines after quit are not run.
TEST(ScriptRoundTrip, DrivesTheGameFromTheMenuIntoALevelAndQuits) {
  ScriptSession session;
  ASSERT_EQ(session.problem(), "");
  const std::vector<std::string> script{
      R"({"cmd": "scenes"})",
      R"({"cmd": "state"})",
      R"({"cmd": "frames", "n": 3})",
      R"({"cmd": "run", "seconds": 0.1})",
      R"({"cmd": "store_set", "key": "Coin", "int": 250})",
      R"({"cmd": "store_set", "key": "Speed", "float": 1.5})",
      R"({"cmd": "store"})",
      R"({"cmd": "objects", "name": "Crate"})",
      R"({"cmd": "objects", "component": "LvBTN"})",
      R"({"cmd": "set_field", "path": "Play", "component": "LvBTN", "field": "NoLv", "value": 7})",
      R"({"cmd": "inspect", "path": "Play"})",
      R"({"cmd": "set_position", "path": "Crate#2", "position": [0, 0, -10]})",
      R"({"cmd": "screen_point", "path": "Crate#2"})",
      R"({"cmd": "press", "path": "Play"})",
      R"({"cmd": "frames", "n": 1})",
      R"({"cmd": "until", "scene": "Lv7", "max_seconds": 4})",
      R"({"cmd": "state"})",
      R"({"cmd": "store"})",
      R"({"cmd": "quit"})",
      R"({"cmd": "frames", "n": 1})",
  };

  const ScriptSession::Run run = session.run(script);

  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.replies.size(), script.size() - 1);
  for (std::size_t i = 0; i < run.replies.size(); ++i) {
    SCOPED_TRACE(script[i]);
    ASSERT_TRUE(run.replies[i].is_object()) << run.rawReplies[i];
    EXPECT_EQ(run.replies[i].value("ok", false), true) << run.rawReplies[i];
  }
  const auto& r = run.replies;
  EXPECT_EQ(r[0]["scenes"], json::array({"Start", "Loading", "Lv7"}));
  EXPECT_EQ(r[1]["scene"], "Start");
  EXPECT_EQ(r[1]["build"], 0);
  EXPECT_EQ(r[1]["frame"], 0);
  EXPECT_EQ(r[1]["time_scale"], 1.0);
  EXPECT_EQ(r[1]["resolution"], json::array({420, 800}));
  EXPECT_EQ(r[2]["frame"], 3);
  EXPECT_NEAR(r[2]["time"].get<double>(), 3.0 / 60.0, 1e-9);
  EXPECT_EQ(r[3]["frame"], 9);  // 0.1 s is 6 frames
  EXPECT_EQ(r[6]["values"], json({{"Coin", {{"int", 250}}}, {"Speed", {{"float", 1.5}}}}));
  EXPECT_EQ(r[7]["objects"],
            json::array({{{"path", "Crate"}, {"active", true}}, {{"path", "Crate#2"}, {"active", true}}}));
  EXPECT_EQ(r[8]["objects"], json::array({{{"path", "Play"}, {"active", true}},
                                          {{"path", "Locked"}, {"active", true}},
                                          {{"path", "Hidden"}, {"active", false}}}));
  const json& play = r[10];
  EXPECT_EQ(play["path"], "Play");
  EXPECT_EQ(play["active"], true);
  EXPECT_EQ(play["position"], json::array({210.0, 400.0, 0.0}));
  EXPECT_EQ(play["components"], json({{"LvBTN", {{"NoLv", 7}}}}));
  EXPECT_EQ(play["ui"]["interactable"], true);
  // Straight ahead of the main camera, so at the middle of the 420 x 800 screen.
  EXPECT_NEAR(r[12]["point"][0].get<double>(), 210.0, 1e-3);
  EXPECT_NEAR(r[12]["point"][1].get<double>(), 400.0, 1e-3);
  // The press asks for the loading scene, which opens at the end of the next frame.
  EXPECT_EQ(r[14]["scene"], "Loading");
  EXPECT_EQ(r[15]["scene"], "Lv7");
  EXPECT_EQ(r[16]["scene"], "Lv7");
  EXPECT_EQ(r[16]["build"], 2);
  EXPECT_EQ(r[17]["values"]["NoLv"], json({{"int", 7}}));
  EXPECT_EQ(r[17]["values"]["Coin"], json({{"int", 250}}));
  // Nothing ran after quit.
  EXPECT_EQ(session.game().engine().frameCount(), r[15]["frame"].get<std::uint64_t>());
}

// Loading waits 3 s of scaled time from its start; `until` stops in the frame the level opens.
TEST(ScriptRoundTrip, UntilStopsInTheFrameTheSceneOpens) {
  ScriptSession session;
  ASSERT_EQ(session.problem(), "");

  const auto run = session.run({R"({"cmd": "store_set", "key": "NoLv", "int": 7})",
                                R"({"cmd": "load", "scene": "Loading"})",
                                R"({"cmd": "until", "scene": "Lv7", "max_seconds": 10})"});

  ASSERT_EQ(run.replies.size(), 3u);
  // Frame 1 opens Loading at its end; its start in frame 2 begins the wait, over 180 frames later.
  EXPECT_EQ(run.replies[2]["frame"], 182) << run.rawReplies[2];
}

TEST(ScriptRoundTrip, ClassWideVariablesAreListedAndSet) {
  ScriptSession session;
  ASSERT_EQ(session.problem(), "");

  const auto run = session.run(
      {R"({"cmd": "set_static", "name": "TouchMove.end", "value": true})", R"({"cmd": "statics"})",
       R"({"cmd": "set_static", "name": "TouchMove.end", "value": false})", R"({"cmd": "statics"})"});

  ASSERT_EQ(run.replies.size(), 4u);
  EXPECT_EQ(run.replies[0]["ok"], true) << run.rawReplies[0];
  EXPECT_EQ(run.replies[1]["values"]["TouchMove.end"], true);
  EXPECT_EQ(run.replies[3]["values"]["TouchMove.end"], false);
  EXPECT_TRUE(run.replies[3]["values"].contains("TimerManager.HitCount"));
}

TEST(ScriptRoundTrip, EndOfInputFlushesAndEndsLikeQuit) {
  ScriptSession session;
  ASSERT_EQ(session.problem(), "");

  const auto run = session.run({R"({"cmd": "frames", "n": 2})", "", "   "});

  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.replies.size(), 1u);  // blank lines get no reply
}

// The loading scene waits 3 s of game time. Each frame is exactly 1/fps s at any rate, slow rates
// too (a frame used to be cut to 0.25 s, so at 2 frames a second "Loading" lasted 6 frames of
// script time too many).
TEST(ScriptRoundTrip, EveryFrameAdvancesExactlyOneFrameOfTimeAtAnyRate) {
  for (int fps : {1, 2, 3, 60}) {
    SCOPED_TRACE(fps);
    ScriptSession session;
    ASSERT_EQ(session.problem(), "");

    const auto run = session.run({R"({"cmd": "load", "scene": "Loading"})", R"({"cmd": "frames", "n": 1})",
                                  R"({"cmd": "until", "scene": "Start", "max_seconds": 10})"},
                                 fps);

    ASSERT_EQ(run.replies.size(), 3u);
    ASSERT_EQ(run.replies[2]["ok"], true) << run.rawReplies[2];
    const auto opened = run.replies[1]["frame"].get<int>();
    const auto left = run.replies[2]["frame"].get<int>();
    EXPECT_NEAR(run.replies[2]["time"].get<double>(), static_cast<double>(left) / fps, 1e-9);
    const double shown = static_cast<double>(left - opened) / fps;
    EXPECT_GE(shown, 3.0);
    EXPECT_LE(shown, 3.0 + 1.0 / fps + 1e-9);
  }
}

// Paths from the scene root may be written as scene files write them, with a leading "/".
TEST(ScriptRoundTrip, PathsMayStartAtTheSceneRootWithASlash) {
  ScriptSession session;
  ASSERT_EQ(session.problem(), "");

  const auto run = session.run(
      {R"({"cmd": "set_field", "path": "/Play", "component": "LvBTN", "field": "NoLv", "value": 5})",
       R"({"cmd": "inspect", "path": "/Crate#2"})", R"({"cmd": "inspect", "path": "Play"})",
       R"({"cmd": "inspect", "path": "//Play"})"});

  ASSERT_EQ(run.replies.size(), 4u);
  EXPECT_EQ(run.replies[0]["ok"], true) << run.rawReplies[0];
  EXPECT_EQ(run.replies[1]["path"], "Crate#2") << run.rawReplies[1];
  EXPECT_EQ(run.replies[2]["components"]["LvBTN"]["NoLv"], 5) << run.rawReplies[2];
  EXPECT_EQ(run.replies[3]["ok"], false) << run.rawReplies[3];
}

}  // namespace
}  // namespace fb
