/*
 * Fills the field from a fixed pool of child viruses: a crowd in the first played frame, then
 * single newcomers, and copies when a ripe virus calls trySplit(). LVmanager::TheVirus covers both
 * the viruses on the field and those still to come, so entering leaves it unchanged while a split
 * raises it. All three ways go through place(), which draws the random traits and spawns the
 * virus.
 */
#include "clearing/virus_nest.h"

#include <algorithm>
#include <cmath>

#include "clearing/lv_manager.h"
#include "clearing/virus.h"
#include "platform/core/game.h"
#include "platform/random/random_source.h"

namespace fb {
namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kSplitDistance = 34.0f;  // game pixels between a parent and its copy

}  // namespace

const ComponentType& VirusNest::describe() {
  static const ComponentType type = ComponentTypeBuilder<VirusNest>("VirusNest")
                                        .field("Manager", &VirusNest::Manager)
                                        .field("FieldMin", &VirusNest::FieldMin)
                                        .field("FieldMax", &VirusNest::FieldMax)
                                        .field("StartCount", &VirusNest::StartCount)
                                        .field("MaxOnField", &VirusNest::MaxOnField)
                                        .field("EnterEvery", &VirusNest::EnterEvery)
                                        .field("Speed", &VirusNest::Speed)
                                        .field("RipenTime", &VirusNest::RipenTime)
                                        .field("ToughShare", &VirusNest::ToughShare)
                                        .build();
  return type;
}

LVmanager* VirusNest::manager() const {
  return game().component<LVmanager>(Manager);
}

// Also the gate for viruses, touches and pickups, so they all stop in step when the time or the
// count runs out.
bool VirusNest::playing() const {
  const LVmanager* level = manager();
  return level && level->StartNow && level->Timer > 0.0f && LVmanager::TheVirus > 0.0f;
}

void VirusNest::update() {
  if (!playing()) {
    return;
  }
  if (!started_) {
    started_ = true;
    // Never more than are left to clear, or the field would hold viruses the count does not know.
    const int crowd = std::min(StartCount, static_cast<std::int32_t>(LVmanager::TheVirus));
    for (int i = 0; i < crowd; ++i) {
      if (Virus* virus = freeVirus()) {
        const glm::vec2 span = FieldMax - FieldMin;
        // Spreads the crowd evenly in height and leaves only the width to chance: of six, the
        // first stands at about 0.17 of the field's height and the last at about 0.83.
        const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(crowd);
        const glm::vec2 at =
            FieldMin + span * glm::vec2(0.15f + 0.7f * game().random().unit(), 0.1f + 0.8f * across);
        place(*virus, at);
      }
    }
  }
  sinceEntry_ += game().deltaTime();
  // The clock restarts only when one really entered, so after a wait for room the next newcomer
  // comes in the first frame that allows it.
  if (sinceEntry_ >= EnterEvery && enter()) {
    sinceEntry_ = 0.0f;
  }
}

// A newcomer drifts in from the top or one side of the field.
bool VirusNest::enter() {
  // With 12 left and 10 on the field, 2 are waiting. A bursting virus is already out of both
  // numbers.
  const float waiting = LVmanager::TheVirus - static_cast<float>(onField());
  Virus* virus = waiting >= 1.0f && onField() < MaxOnField ? freeVirus() : nullptr;
  if (!virus) {
    return false;
  }
  const float along = 0.1f + 0.8f * game().random().unit();
  const int side = game().random().range(0, 2);
  // Starts exactly on the line where drift() bounces, so a newcomer heading outward is turned back
  // in.
  const float inset = virus->Radius;
  glm::vec2 at;
  if (side == 0) {
    at = {FieldMin.x + inset, glm::mix(FieldMin.y, FieldMax.y, along)};
  } else if (side == 1) {
    at = {FieldMax.x - inset, glm::mix(FieldMin.y, FieldMax.y, along)};
  } else {
    at = {glm::mix(FieldMin.x, FieldMax.x, along), FieldMax.y - inset};
  }
  place(*virus, at);
  return true;
}

bool VirusNest::trySplit(Virus& parent) {
  const LVmanager* level = manager();
  // playing() is asked first and fails without a manager, which makes reading level->AllVirus
  // valid. With AllVirus 30, a split at 29 is allowed and the next one is refused.
  if (!playing() || LVmanager::TheVirus >= level->AllVirus || onField() >= MaxOnField) {
    return false;
  }
  Virus* copy = freeVirus();
  if (!copy) {
    return false;
  }
  const float angle = kTwoPi * game().random().unit();
  // Near an edge the copy may land outside the field; its next drift() puts it back on the border.
  place(*copy,
        glm::vec2(parent.object().position()) + kSplitDistance * glm::vec2(std::cos(angle), std::sin(angle)));
  // Raised only once the copy is placed. The number on the field grows by one as well, so the
  // number waiting stays the same.
  LVmanager::TheVirus += 1.0f;
  return true;
}

void VirusNest::place(Virus& virus, glm::vec2 position) {
  const bool tough = game().random().unit() < ToughShare;
  // A RipenTime of 10 gives 8 to 12 seconds, so viruses placed together do not all ripen together.
  virus.spawn(*this, position, randomVelocity(), tough ? 2 : 1,
              RipenTime * (0.8f + 0.4f * game().random().unit()));
}

glm::vec2 VirusNest::randomVelocity() {
  const float angle = kTwoPi * game().random().unit();
  // Speed 60 gives 36 to 84 game pixels per second.
  const float speed = Speed * (0.6f + 0.8f * game().random().unit());
  return speed * glm::vec2(std::cos(angle), std::sin(angle));
}

std::vector<Virus*> VirusNest::pool() const {
  std::vector<Virus*> viruses;
  for (ObjectId child : object().children()) {
    if (Virus* virus = game().component<Virus>(ObjectRef{child})) {
      viruses.push_back(virus);
    }
  }
  return viruses;
}

Virus* VirusNest::freeVirus() const {
  for (Virus* virus : pool()) {
    // Tests whether it is hidden, not alive(): a bursting virus is no longer alive but keeps its
    // slot until its burst has been shown.
    if (!virus->object().activeSelf()) {
      return virus;
    }
  }
  return nullptr;
}

int VirusNest::onField() const {
  const auto viruses = pool();
  return static_cast<int>(
      std::count_if(viruses.begin(), viruses.end(), [](const Virus* v) { return v->alive(); }));
}

}  // namespace fb
