#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/physics_world.h"

namespace fb {

// The pairs touching a trigger after each step, and those among them that were not touching
// after the step before. A step is collected between beginStep() and endStep(); a pair is named
// by the two bodies' keys, always in the same order for the same two bodies.
class TriggerPairs {
 public:
  static std::uint64_t key(BodyId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

  void beginStep();
  void touch(BodyId first, BodyId second, TriggerContact contact);
  // Appends the pairs that began touching in this step to the begins, in key order.
  void endStep();
  // The body left the world: its pairs are dropped, so a new body in its place starts afresh.
  void forget(BodyId id);

  // The begins since the previous call, oldest step first.
  std::vector<TriggerContact> takeBegins();
  std::size_t touchingCount() const { return touching_.size(); }

 private:
  struct Pair {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    TriggerContact contact;
    bool operator<(const Pair& other) const {
      return first != other.first ? first < other.first : second < other.second;
    }
    bool sameBodies(const Pair& other) const { return first == other.first && second == other.second; }
  };

  std::vector<Pair> touching_;  // after the last finished step, sorted
  std::vector<Pair> collecting_;
  std::vector<TriggerContact> begins_;
};

}  // namespace fb
