#pragma once

#include <string>
#include <vector>

namespace fb {

enum class Reachability { None, Carrier, Lan };

// What the game asks of the device besides input and output.
class Device {
 public:
  virtual ~Device() = default;
  // Costs nothing when the resolution is already the one asked for.
  virtual void requestResolution(int width, int height, bool fullscreen) = 0;
  virtual void quit() = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual Reachability reachability() = 0;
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
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  Reachability reachability() override { return answer; }

  int width = 420;
  int height = 800;
  bool fullscreen = false;
  bool quitRequested = false;
  std::vector<std::string> openedUrls;
  Reachability answer = Reachability::Lan;
};

}  // namespace fb
