#pragma once

// A game over this folder's test scenes, driven through the script mode as an outside tool would
// drive it, with the replies parsed back.

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script_mode.h"

namespace fb::test_support {

class ScriptSession {
 public:
  ScriptSession() : game_(options()) { problem_ = game_.openFirstScene(); }

  const std::string& problem() const { return problem_; }
  GameSession& game() { return game_; }

  struct Run {
    int exitCode = -1;
    std::vector<nlohmann::json> replies;
    std::vector<std::string> rawReplies;
  };

  // Feeds the lines to the script mode at `framesPerSecond`.
  Run run(const std::vector<std::string>& lines, int framesPerSecond = 60) {
    std::string input;
    for (const auto& line : lines) {
      input += line + "\n";
    }
    std::istringstream in(input);
    std::ostringstream out;
    Run result;
    result.exitCode = runScript(game_, in, out, framesPerSecond);
    std::istringstream replies(out.str());
    for (std::string reply; std::getline(replies, reply);) {
      result.rawReplies.push_back(reply);
      result.replies.push_back(nlohmann::json::parse(reply, nullptr, false));
    }
    return result;
  }

 private:
  static GameOptions options() {
    GameOptions options;
    options.assetDir = FRISBEE_TEST_DATA;
    return options;
  }

  GameSession game_;
  std::string problem_;
};

}  // namespace fb::test_support
