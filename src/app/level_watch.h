#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/core/object_id.h"

namespace fb {

class Engine;
class TimerManager;
class TouchMove;

// What one play of a shooting level showed about its design: how much was hit, how the throws
// were spread, and whether what was missed stayed where the crosshair can reach it.
struct LevelReport {
  std::string scene;
  int frisbees = 0;   // the level's own number
  int countdown = 0;  // the level's seconds
  int launched = 0;   // launchers firing in the same frame may overshoot the number
  int hit = 0;
  int points = 0;  // scored in this play: 10 a frisbee broken young, 5 later, 50 a golden one
  int golden = 0;  // special frisbees launched
  bool specialLauncher = false;
  double secondsLeft = -1.0;  // countdown left when the last frisbee broke; negative: not all were hit
  double longestLull = 0.0;   // longest game time with nothing in flight while some were still to throw
  int outOfReach = 0;         // frisbees left when the time ran out that the crosshair cannot reach

  double hitShare() const { return launched > 0 ? static_cast<double>(hit) / launched : 0.0; }
  bool allHit() const { return secondsLeft >= 0.0; }
};

// Watches the shooting level open in `engine`; call `observe` after every frame.
class LevelWatch {
 public:
  explicit LevelWatch(Engine& engine);

  void observe();
  LevelReport report() const;

  // A frisbee moving faster than this is in flight; slower, it has come to rest.
  static constexpr float kFlightSpeed = 0.5f;
  // A frisbee this young counts as in flight even if it broke before it got going.
  static constexpr float kJustThrown = 1.0f;

 private:
  bool inFlight(ObjectId frisbee) const;
  bool reachable(ObjectId frisbee) const;
  int countOutOfReach() const;

  Engine& engine_;
  const TimerManager* manager_ = nullptr;
  const TouchMove* crosshair_ = nullptr;
  LevelReport report_;
  std::unordered_set<ObjectId> golden_;
  double lull_ = 0.0;
  bool timedOut_ = false;
  // The running score carries the levels played before; the level reads it as it starts.
  std::optional<std::int32_t> startScore_;
};

}  // namespace fb
