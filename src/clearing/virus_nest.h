#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace fb {

class LVmanager;
class Virus;

// Keeps the clearing field stocked from the level's viruses: a first crowd when play starts,
// then one more from the edge every `EnterEvery` seconds while there is room and viruses are
// left (LVmanager::TheVirus counts those on the field and those still to come). A ripe virus
// splits in two while fewer than `AllVirus` are left to clear, so neglect wins ground back.
// The viruses are the Virus children of this object: a fixed pool, so nothing is made in play.
class VirusNest : public ComponentOf<VirusNest> {
 public:
  static const ComponentType& describe();

  void update() override;

  // True while the level's timer runs and it is not over.
  bool playing() const;
  // A copy of `parent` next to it, if the rules allow one now.
  bool trySplit(Virus& parent);
  // Viruses drifting on the field now.
  int onField() const;

  ObjectRef Manager;
  glm::vec2 FieldMin{20.0f, 110.0f};  // game pixels, the rectangle viruses stay inside
  glm::vec2 FieldMax{400.0f, 710.0f};
  std::int32_t StartCount = 6;
  std::int32_t MaxOnField = 10;
  float EnterEvery = 1.0f;  // scaled seconds
  float Speed = 60.0f;      // game pixels per scaled second
  float RipenTime = 10.0f;  // scaled seconds from appearing to splitting
  float ToughShare = 0.0f;  // share of viruses that need two touches

 private:
  LVmanager* manager() const;
  std::vector<Virus*> pool() const;
  Virus* freeVirus() const;
  bool enter();
  void place(Virus& virus, glm::vec2 position);
  glm::vec2 randomVelocity();

  bool started_ = false;
  float sinceEntry_ = 0.0f;
};

}  // namespace fb
