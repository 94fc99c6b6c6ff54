#pragma once

// The headless script mode: one JSON command in, one JSON reply out. Outside tools drive the
// game with it through standard input; scenario tests use it in-process.

#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace fb {

class DebugLog;
class Engine;
class HeadlessDevice;
class ProgressStore;
class RandomSource;

struct ScriptContext {
  Engine& engine;
  ProgressStore& store;
  DebugLog& log;
  HeadlessDevice& device;
  RandomSource& random;
  int framesPerSecond = 60;
  // Runs one frame of the given length; the engine's own frame when not set.
  std::function<void(double)> advance;
  // Writes a PNG of the current frame; false when the file cannot be written. Not set when
  // nothing is rendered (headless): the command then replies with an error.
  std::function<bool(const std::string& pngFile)> screenshot = nullptr;
};

class ScriptRunner {
 public:
  explicit ScriptRunner(ScriptContext context);

  // A line of text that should hold one JSON command; the reply as one line of JSON.
  std::string executeLine(const std::string& line);
  // {"ok":true,...} or {"ok":false,"error":"..."}; never throws.
  nlohmann::json execute(const nlohmann::json& command);

  // `quit` was run: the caller flushes the store and ends.
  bool finished() const { return finished_; }
  void runFrames(long count);

 private:
  nlohmann::json dispatch(const std::string& name, const nlohmann::json& command);
  nlohmann::json frameReply() const;
  nlohmann::json state() const;
  nlohmann::json objects(const nlohmann::json& command) const;
  nlohmann::json inspect(const nlohmann::json& command) const;
  nlohmann::json setField(const nlohmann::json& command);
  nlohmann::json setPosition(const nlohmann::json& command);
  nlohmann::json screenPoint(const nlohmann::json& command) const;
  nlohmann::json statics() const;
  nlohmann::json setStatic(const nlohmann::json& command);
  nlohmann::json press(const nlohmann::json& command);
  nlohmann::json call(const nlohmann::json& command);
  nlohmann::json touch(const nlohmann::json& command);
  nlohmann::json drag(const nlohmann::json& command);
  nlohmann::json until(const nlohmann::json& command);
  nlohmann::json load(const nlohmann::json& command);
  nlohmann::json storeValues() const;
  nlohmann::json storeSet(const nlohmann::json& command);

  ScriptContext context_;
  glm::vec2 fingerPosition_;
  bool finished_ = false;
};

}  // namespace fb
