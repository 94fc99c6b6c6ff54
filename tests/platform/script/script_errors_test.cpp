/*
 * Feeds a scripted session a long run of malformed or impossible commands and checks that each
 * gets its own error reply without ending the run or changing the game. The table pairs each bad
 * line with a part of its expected error. The test sends them all in a single session, followed by
 * commands that only read state, and matches replies to lines by index. The final reads therefore
 * see whatever damage any earlier line may have done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "script_session.h"

namespace fb {
namespace {

using test_support::ScriptSession;
using ::testing::HasSubstr;

struct BadLine {
  const char* line;
  // Only a part is matched, so a row can leave out wording that does not matter to it.
  const char* error;  // a part of the reply's error text
};

// Many rows sit just past a limit. 10000001 frames is one over the cap, and 1000000 seconds at 60
// frames a second would be 60000000 frames. 1e999 overflows a double, so the JSON parser itself
// refuses it, while 1e39 parses as a double but is too large for a float, whose maximum is about
// 3.4e38. 4000000000 is above 2147483647, the largest signed 32-bit number, and 5000000000 does
// not fit in 32 bits even without a sign.
const BadLine kBadLines[] = {
    {"not json", "the line is not JSON"},
    {R"({"cmd": "frames", "n": 1)", "the line is not JSON"},
    {"[1e999]", "number overflow parsing '1e999'"},
    {R"({"cmd": "frames", "n": 1e999})", "number overflow"},
    {R"({"cmd": "frames", "n": 10000001})", "must be a whole number from 0 to 10000000"},
    {R"({"cmd": "drag", "dx": 1, "dy": 1, "frames": 10000001})", "must be a whole number from 0 to 10000000"},
    {R"({"cmd": "run", "seconds": 1000000})", "asks for more than 10000000 frames"},
    {R"({"cmd": "until", "scene": "Lv7", "max_seconds": 1000000})", "asks for more than 10000000 frames"},
    {"[1, 2]", "expected an object with a text \"cmd\""},
    {R"({"cmd": 5})", "expected an object with a text \"cmd\""},
    {R"({"cmd": "fly"})", "unknown command \"fly\""},
    {R"({"cmd": "frames"})", "missing argument \"n\""},
    {R"({"cmd": "frames", "n": "ten"})", "argument \"n\" must be a whole number"},
    {R"({"cmd": "frames", "n": -1})", "argument \"n\" must be a whole number from 0"},
    {R"({"cmd": "frames", "n": 1.5})", "argument \"n\" must be a whole number"},
    {R"({"cmd": "run", "seconds": "soon"})", "argument \"seconds\" must be a number"},
    {R"({"cmd": "run", "seconds": -1})", "argument \"seconds\" must be from 0"},
    {R"({"cmd": "until", "scene": "Lv7", "max_seconds": -1})", "argument \"max_seconds\" must be from 0"},
    {R"({"cmd": "until", "scene": "Lv7", "max_seconds": 1e300})", "too large"},
    {R"({"cmd": "inspect"})", "missing argument \"path\""},
    {R"({"cmd": "inspect", "path": 7})", "argument \"path\" must be a text"},
    {R"({"cmd": "inspect", "path": "Nowhere/At/All"})", "no object at path \"Nowhere/At/All\""},
    {R"({"cmd": "inspect", "path": "Crate#3"})", "no object at path \"Crate#3\""},
    {R"({"cmd": "set_field", "path": "Play", "component": "Nope", "field": "NoLv", "value": 1})",
     "the object has no component Nope"},
    {R"({"cmd": "set_field", "path": "Play", "component": "LvBTN", "field": "Nope", "value": 1})",
     "component LvBTN has no field \"Nope\""},
    {R"({"cmd": "set_field", "path": "Play", "component": "LvBTN", "field": "NoLv", "value": "seven"})",
     "field \"NoLv\": expected a whole number"},
    {R"({"cmd": "set_field", "path": "Play", "component": "LvBTN", "field": "NoLv", "value": 1e10})",
     "field \"NoLv\": expected a whole number"},
    {R"({"cmd": "set_field", "path": "Play", "component": "LvBTN", "field": "NoLv"})",
     "missing argument \"value\""},
    {R"({"cmd": "set_position", "path": "Crate", "position": [1, 2]})", "must be an array of 3 numbers"},
    {R"({"cmd": "set_position", "path": "Crate", "position": [1e39, 0, 0]})", "too large"},
    {R"({"cmd": "screen_point", "path": "Ghost"})", "no object at path \"Ghost\""},
    {R"({"cmd": "press", "path": "Locked"})", "not interactable"},
    {R"({"cmd": "press", "path": "Crate"})", "the object is not a button"},
    {R"({"cmd": "call", "path": "Play", "component": "LvBTN", "action": "Fly"})", "has no action \"Fly\""},
    {R"({"cmd": "call", "path": "Crate", "component": "LvBTN", "action": "GO"})", "has no component LvBTN"},
    {R"({"cmd": "touch", "phase": "wiggle", "x": 1, "y": 1})", "phase must be"},
    {R"({"cmd": "touch", "phase": "began", "x": 1})", "missing argument \"y\""},
    {R"({"cmd": "touch", "phase": "began", "x": 1e39, "y": 1})", "too large"},
    {R"({"cmd": "drag", "dx": 1, "dy": 1, "frames": -2})", "argument \"frames\" must be a whole number"},
    {R"({"cmd": "key", "key": "home"})", "the only key is \"back\""},
    {R"({"cmd": "load", "scene": "Nowhere"})", "no scene named \"Nowhere\""},
    {R"({"cmd": "store_set", "key": "Coin"})", "give \"int\" or \"float\""},
    {R"({"cmd": "store_set", "key": "Coin", "int": 1.5})", "argument \"int\" must be a 32-bit whole number"},
    {R"({"cmd": "store_set", "key": "Coin", "int": 4000000000})",
     "argument \"int\" must be a 32-bit whole number"},
    {R"({"cmd": "store_set", "key": "Coin", "float": 1e39})", "too large"},
    {R"({"cmd": "store_set", "key": "", "int": 1})", "argument \"key\" must not be empty"},
    {R"({"cmd": "set_static", "name": "Nobody.nothing", "value": 1})", "no class-wide variable is named"},
    {R"({"cmd": "set_static", "name": "TouchMove.end", "value": 3})",
     "TouchMove.end: expected true or false"},
    {R"({"cmd": "objects"})", "give one of \"component\", \"name\" or \"tag\""},
    {R"({"cmd": "rng", "queue": [1, "x"]})", "must be an array of 32-bit whole numbers"},
    {R"({"cmd": "rng", "queue": [1, 5000000000]})", "must be an array of 32-bit whole numbers"},
    {R"({"cmd": "net", "reachability": "wifi"})", "argument \"reachability\" must be"},
    {R"({"cmd": "net"})", "argument \"reachability\" must be"},
    {R"({"cmd": "ads", "fill": "yes", "latency": 0.5})", "argument \"fill\" must be true or false"},
    {R"({"cmd": "ads", "fill": true, "latency": -1})", "argument \"latency\" must be"},
    {R"({"cmd": "ads", "fill": false, "latency": 1, "message": 7})", "argument \"message\" must be a text"},
    {R"({"cmd": "ad", "action": "watch"})", "no rewarded video is on screen"},
    {R"({"cmd": "ad", "action": "close"})", "no full-screen advert is on screen"},
    {R"({"cmd": "ad", "action": "dance"})", "action must be"},
    {R"({"cmd": "until", "scene": "Lv7", "max_seconds": 0.25})", "scene \"Lv7\" did not open within"},
};

// Every bad line gets an error reply of its own, and the run goes on: the good line after them is
// answered, and nothing the bad lines named has changed.
TEST(ScriptErrors, EachBadLineGetsAnErrorReplyAndTheRunGoesOn) {
  // One session serves all the lines, so a bad line that broke it would also spoil the replies
  // after it.
  ScriptSession session;
  ASSERT_EQ(session.problem(), "");
  std::vector<std::string> lines;
  for (const auto& bad : kBadLines) {
    lines.push_back(bad.line);
  }
  // These five read back what the bad lines tried to change: the scene and frame, the store, the
  // class-wide variables, the button's field and the crate's position.
  lines.push_back(R"({"cmd": "state"})");
  lines.push_back(R"({"cmd": "store"})");
  lines.push_back(R"({"cmd": "statics"})");
  lines.push_back(R"({"cmd": "inspect", "path": "Play"})");
  lines.push_back(R"({"cmd": "inspect", "path": "Crate"})");

  const ScriptSession::Run run = session.run(lines);

  // Bad lines are answered in their replies and do not turn into a failing exit code.
  EXPECT_EQ(run.exitCode, 0);
  // One reply for each line is what lets index i stand for the same line in both lists. It must
  // hold before the loop, or every later comparison would be shifted.
  ASSERT_EQ(run.replies.size(), lines.size());
  for (std::size_t i = 0; i < std::size(kBadLines); ++i) {
    SCOPED_TRACE(kBadLines[i].line);
    const nlohmann::json& reply = run.replies[i];
    // The checks below need an object, since value() throws on any other kind of JSON. The raw
    // text is printed because it shows what came back instead.
    ASSERT_TRUE(reply.is_object()) << run.rawReplies[i];
    // The default is true, so a reply without "ok" fails here too.
    EXPECT_EQ(reply.value("ok", true), false);
    // The key is tested first because reading a missing key from a const JSON object is undefined.
    ASSERT_TRUE(reply.contains("error") && reply["error"].is_string()) << run.rawReplies[i];
    EXPECT_THAT(reply["error"].get<std::string>(), HasSubstr(kBadLines[i].error));
  }
  // Index of the first good reply, "state"; the others follow in the order they were added above.
  const std::size_t good = std::size(kBadLines);
  const nlohmann::json& state = run.replies[good];
  EXPECT_EQ(state["ok"], true);
  // Neither the refused "load" nor the "until" that waited for "Lv7" has left the first scene.
  EXPECT_EQ(state["scene"], "Start");
  // Its limit of 0.25 s at 60 frames a second gives 15 frames. A higher count would mean that a
  // refused "frames", "run" or "drag" had run some frames first.
  EXPECT_EQ(state["frame"], 15);  // only the timed-out `until` ran frames
  // The store is still empty, so each refused "store_set" was checked before anything was written.
  EXPECT_EQ(run.replies[good + 1]["values"], nlohmann::json::object());
  // The refused value 3 was not converted to true.
  EXPECT_EQ(run.replies[good + 2]["values"]["TouchMove.end"], false);
  // Still 1 after "seven", 1e10 and a missing value were refused for this field.
  EXPECT_EQ(run.replies[good + 3]["components"]["LvBTN"]["NoLv"], 1);
  // Neither the array of two numbers nor the one starting with 1e39 moved the crate, not even in
  // part.
  EXPECT_EQ(run.replies[good + 4]["position"], nlohmann::json::array({0.0, 0.0, -5.0}));
}

}  // namespace
}  // namespace fb
