#pragma once

// The headless script mode: one JSON command in, one JSON reply out. Outside tools drive the
// game with it through standard input; scenario tests use it in-process.

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>

namespace fb {

class DebugLog;
class Engine;
class HeadlessDevice;
class ProgressStore;
class RandomSource;

// No command runs more frames than this by default (about 46 hours of game time at 60 frames a
// second).
inline constexpr long kMostFramesPerScriptCommand = 10'000'000;

struct ScriptContext {
  Engine& engine;
  ProgressStore& store;
  DebugLog& log;
  HeadlessDevice& device;
  RandomSource& random;
  int framesPerSecond = 60;
  // Runs one frame of the given length; the engine's own frame when not set.
  std::function<void(double)> advance;
  // The cap on the frames of one command (frames, run, until, drag).
  long mostFramesPerCommand = kMostFramesPerScriptCommand;
  // True once the run should end (a stop signal): frame-running commands end early.
  std::function<bool()> stopRequested = nullptr;
  // Writes a PNG of the current frame; false when the file cannot be written. Not set when
  // nothing is rendered (headless): the command then replies with an error.
  std::function<bool(const std::string& pngFile)> screenshot = nullptr;
};

// Thrown by a command handler: the command fails with this message and the run goes on.
struct ScriptError {
  std::string message;
};

class ScriptRunner {
 public:
  // Runs one command: its whole reply ({"ok":true,...}), or throws ScriptError.
  using Handler = std::function<nlohmann::json(const nlohmann::json& command)>;

  explicit ScriptRunner(ScriptContext context);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  // Adds a command (or replaces the one of that name).
  void addCommand(std::string name, Handler handler);

  // A line of text that should hold one JSON command; the reply as one line of JSON.
  std::string executeLine(const std::string& line);
  // {"ok":true,...} or {"ok":false,"error":"..."}; never throws.
  nlohmann::json execute(const nlohmann::json& command);

  // `quit` was run: the caller flushes the store and ends.
  bool finished() const { return finished_; }
  void runFrames(long count);

 private:
  using Member = nlohmann::json (ScriptRunner::*)(const nlohmann::json& command);
  struct BuiltIn {
    const char* name;
    Member handler;
  };
  static std::span<const BuiltIn> builtIns();

  nlohmann::json dispatch(const std::string& name, const nlohmann::json& command);
  long runFramesWhile(long count, const std::function<bool()>& beforeEach);
  bool stopRequested() const;
  nlohmann::json frameReply() const;
  nlohmann::json frames(const nlohmann::json& command);
  nlohmann::json run(const nlohmann::json& command);
  nlohmann::json until(const nlohmann::json& command);
  nlohmann::json state(const nlohmann::json& command);
  nlohmann::json objects(const nlohmann::json& command);
  nlohmann::json inspect(const nlohmann::json& command);
  nlohmann::json setField(const nlohmann::json& command);
  nlohmann::json setPosition(const nlohmann::json& command);
  nlohmann::json screenPoint(const nlohmann::json& command);
  nlohmann::json statics(const nlohmann::json& command);
  nlohmann::json setStatic(const nlohmann::json& command);
  nlohmann::json press(const nlohmann::json& command);
  nlohmann::json call(const nlohmann::json& command);
  nlohmann::json touch(const nlohmann::json& command);
  nlohmann::json drag(const nlohmann::json& command);
  nlohmann::json key(const nlohmann::json& command);
  nlohmann::json load(const nlohmann::json& command);
  nlohmann::json scenes(const nlohmann::json& command);
  nlohmann::json storeValues(const nlohmann::json& command);
  nlohmann::json storeSet(const nlohmann::json& command);
  nlohmann::json log(const nlohmann::json& command);
  nlohmann::json rng(const nlohmann::json& command);
  nlohmann::json screenshot(const nlohmann::json& command);
  nlohmann::json quit(const nlohmann::json& command);

  ScriptContext context_;
  std::map<std::string, Handler, std::less<>> commands_;
  glm::vec2 fingerPosition_;
  bool finished_ = false;
};

}  // namespace fb
