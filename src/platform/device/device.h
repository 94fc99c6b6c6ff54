#pragma once

#include <string>
#include <vector>

namespace fb {

class DebugLog;

enum class Reachability { None, Carrier, Lan };

struct ScreenFormat {
  int width = 420;
  int height = 800;
  bool fullscreen = false;
  friend bool operator==(const ScreenFormat&, const ScreenFormat&) = default;
};

// What the game asks of the device besides input and output.
class Device {
 public:
  virtual ~Device() = default;
  // Costs nothing when the resolution is already the one asked for.
  virtual void requestResolution(int width, int height, bool fullscreen) = 0;
  virtual void quit() = 0;
  // Opens http and https addresses in the browser; any other is written to the log and refused.
  virtual void openUrl(const std::string& url) = 0;
  // A memory read: cheap enough for every frame.
  virtual Reachability reachability() = 0;

  // What the window follows.
  virtual ScreenFormat requestedFormat() const = 0;
  virtual bool quitAsked() const = 0;
};

// Headless runs and tests: remembers every request, answers reachability as told.
class HeadlessDevice final : public Device {
 public:
  void requestResolution(int w, int h, bool full) override {
    width = w;
    height = h;
    fullscreen = full;
  }
  void quit() override { quitRequested = true; }
  void openUrl(const std::string& url) override;
  Reachability reachability() override { return answer; }
  ScreenFormat requestedFormat() const override { return {width, height, fullscreen}; }
  bool quitAsked() const override { return quitRequested; }

  int width = 420;
  int height = 800;
  bool fullscreen = false;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;  // the addresses that would have been opened
  Reachability answer = Reachability::Lan;
  DebugLog* log = nullptr;  // where refused addresses are reported; may be null
};

}  // namespace fb
