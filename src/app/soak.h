#pragma once

// The long-run check: the career autopilot plays on for a stretch of game time (menu, loading,
// level, back to the menu, the roulette, the shop and the gun choice on the way) while the
// process's resident memory is sampled and the engine's counts are taken at every visit of the
// menu. After a warm-up (every level has been played once by then and the allocator has found
// its size) resident memory must stay within a limit of where it was; the loading scene, which
// shows nothing of the progress, must hold as many objects, components and sequences at its
// last visit as at its first after the warm-up, and the menu as many objects and components (its
// sequences follow the progress: a trophy notice left before its end runs again at every visit).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "app/demo.h"

namespace fb {

class GameSession;

struct SoakOptions {
  DemoOptions demo;
  double gameSeconds = 3600.0;
  // The warm-up lasts this long and until every shooting level has been played once; 0: a third
  // of the run.
  double warmUpSeconds = 0.0;
  double sampleSeconds = 60.0;                   // game time between two memory samples
  std::optional<std::filesystem::path> dataDir;  // none: progress in memory only
  // Sanitizers keep freed memory aside for a while, so their builds judge the counts alone.
  bool judgeMemory = true;
  long memoryGrowthLimitKb = 1024;
  // After every frame, for the soak's own tests: a leak planted on purpose must be found.
  std::function<void(GameSession&)> afterFrame;
};

// What the engine holds, taken in a scene's second frame (its set-ups done) at the full time
// scale.
struct EngineCounts {
  std::size_t objects = 0;
  std::size_t components = 0;
  std::size_t sequences = 0;
  double atSeconds = 0.0;
};

// The counts of one scene at its first visit, its first after the warm-up and its last.
struct SceneCounts {
  EngineCounts first;
  EngineCounts warm;
  EngineCounts last;
  int visits = 0;  // counted ones
};

struct SoakResult {
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double warmUpSeconds = 0.0;  // when it ended
  int levels = 0;              // shooting levels entered
  long rssStartKb = 0;         // at the first sample
  long rssWarmKb = 0;          // at the end of the warm-up
  long rssEndKb = 0;
  long rssHighestAfterWarmUpKb = 0;
  long heapWarmKb = 0;  // the allocator's memory in use, after the warm-up and at the end
  long heapEndKb = 0;
  SceneCounts menu;
  SceneCounts loading;
  std::size_t logLines = 0;  // debug log lines kept at the end (it keeps the newest only)
  std::string problem;       // empty when everything held
};

// Runs the soak; one line per memory sample goes to `progress`.
SoakResult soak(const SoakOptions& options, std::ostream& progress);
// `frisbee --headless --soak SECONDS`: the soak and its report; 0 when everything held.
int runSoak(const SoakOptions& options, std::ostream& out);

}  // namespace fb
