#pragma once

#include <cstddef>
#include <string>

namespace fb {

// What copies made during play may add to the world: a template that copies itself (a launcher
// whose projectile is its own object) doubles the objects with every launch, and would take the
// game down with it. Past a limit, a copy is refused and the game plays on.
class CreationLimits {
 public:
  static constexpr std::size_t kMostObjects = 50'000;      // live at once, in every scene kept
  static constexpr std::size_t kMostMadePerFrame = 5'000;  // by copies within one frame

  // Empty when `count` more objects may be made now; otherwise why not.
  std::string refusal(std::size_t liveObjects, std::size_t count) const;
  // Counts a copy that was made.
  void made(std::size_t count) { madeThisFrame_ += count; }
  void newFrame() { madeThisFrame_ = 0; }

  // True the first time a refusal should be logged since the last copy that was allowed: a
  // runaway copier is reported once, not every frame.
  bool firstRefusal() { return !reported_ && (reported_ = true); }
  void allowed() { reported_ = false; }

 private:
  std::size_t madeThisFrame_ = 0;
  bool reported_ = false;
};

}  // namespace fb
