/*
 * Moves one pooled virus through its states: spawn() takes a free slot to Drifting, the last
 * needed touch takes it to Bursting, and the end of the burst hides it and makes it Free again.
 * While it drifts, each played frame moves it and then ages it, and a ripe one asks its nest for a
 * split. The shared count of viruses left falls at the touch, not when the burst ends.
 */
#include "clearing/virus.h"

#include <cmath>

#include "clearing/lv_manager.h"
#include "clearing/virus_nest.h"
#include "platform/core/game.h"

namespace fb {
namespace {

constexpr glm::vec4 kFresh{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRipe{1.0f, 0.55f, 0.45f, 1.0f};  // reddens before it splits
constexpr float kSquashSeconds = 0.15f;

}  // namespace

const ComponentType& Virus::describe() {
  static const ComponentType type = ComponentTypeBuilder<Virus>("Virus")
                                        .field("Radius", &Virus::Radius)
                                        .field("Nest", &Virus::Nest)
                                        .field("Picture", &Virus::Picture)
                                        .field("ShellPicture", &Virus::ShellPicture)
                                        .field("BurstPicture", &Virus::BurstPicture)
                                        .field("PopSound", &Virus::PopSound)
                                        .field("CrackSound", &Virus::CrackSound)
                                        .field("Health", &Virus::Health)
                                        .build();
  return type;
}

// The slot may have been used before, so position, health, age, squash and look are all set before
// it is shown.
void Virus::spawn(VirusNest& nest, glm::vec2 position, glm::vec2 velocity, std::int32_t health,
                  float ripenTime) {
  Nest = nest.self();
  state_ = State::Drifting;
  velocity_ = velocity;
  Health = health;
  age_ = 0.0f;
  // ripeness() divides by this, so zero or less becomes one second.
  ripenTime_ = ripenTime > 0.0f ? ripenTime : 1.0f;
  squash_ = 0.0f;
  object().setPosition(glm::vec3(position, 0.0f));
  setLook(Health > 1 ? ShellPicture : Picture, kFresh, 1.0f);
  game().show(self());
}

float Virus::ripeness() const {
  return state_ == State::Drifting ? std::min(age_ / ripenTime_, 1.0f) : 0.0f;
}

void Virus::update() {
  const float seconds = game().deltaTime();
  // Comes before the playing check: touching the last virus ends play at once, and its burst must
  // still run out and hide it.
  if (state_ == State::Bursting) {
    burst(seconds);
    return;
  }
  auto* nest = game().component<VirusNest>(Nest);
  if (state_ != State::Drifting || !nest || !nest->playing()) {
    return;  // frozen once the level is over
  }
  drift(seconds);
  ripen(seconds);
}

// Needs a nest, which update() has checked.
void Virus::drift(float seconds) {
  auto* nest = game().component<VirusNest>(Nest);
  glm::vec2 position = glm::vec2(object().position()) + velocity_ * seconds;
  const glm::vec2 low = nest->FieldMin + glm::vec2(Radius);
  const glm::vec2 high = nest->FieldMax - glm::vec2(Radius);
  for (int axis = 0; axis < 2; ++axis) {
    if (position[axis] < low[axis]) {
      position[axis] = low[axis];
      // The sign is forced inward rather than flipped, so a virus still outside on the next frame
      // cannot turn back out. With FieldMin.x 20 and Radius 36, x 50 at speed -60 becomes x 56 at
      // speed 60.
      velocity_[axis] = std::abs(velocity_[axis]);
    } else if (position[axis] > high[axis]) {
      position[axis] = high[axis];
      velocity_[axis] = -std::abs(velocity_[axis]);
    }
  }
  object().setPosition(glm::vec3(position, 0.0f));
}

// It breathes slowly while young and quickly, swollen and red, just before it splits.
void Virus::ripen(float seconds) {
  age_ += seconds;
  squash_ = std::max(0.0f, squash_ - seconds);
  const float ripe = ripeness();
  // Squaring keeps the change small until late: at ripeness 0.5 the beat factor is 5.25, between 3
  // when new and 12 when ripe, and the swelling is about 0.06 of the final 0.25.
  const float beat = std::sin(age_ * (3.0f + 9.0f * ripe * ripe));
  float scale = 1.0f + 0.05f * beat + 0.25f * ripe * ripe;
  if (squash_ > 0.0f) {
    scale *= 0.8f;
  }
  setLook(Health > 1 ? ShellPicture : Picture, glm::mix(kFresh, kRipe, ripe * ripe), scale);
  if (ripe >= 1.0f) {
    auto* nest = game().component<VirusNest>(Nest);
    // A refused split leaves the age alone, so the virus stays fully ripe and asks again every
    // frame until there is room.
    if (nest && nest->trySplit(*this)) {
      age_ = 0.0f;
    }
  }
}

void Virus::burst(float seconds) {
  burstAge_ += seconds;
  const float t = std::min(burstAge_ / kBurstSeconds, 1.0f);
  // Halfway through, the picture is at 1.45 times its size and still 0.75 opaque; it fades mostly
  // at the end.
  setLook(BurstPicture, glm::vec4(1.0f, 1.0f, 1.0f, 1.0f - t * t), 1.0f + 0.9f * t);
  if (t >= 1.0f) {
    state_ = State::Free;
    game().hide(self());
  }
}

bool Virus::covers(glm::vec2 point) const {
  // A bursting virus is still shown but lets the touch through to whatever lies under it.
  if (state_ != State::Drifting) {
    return false;
  }
  // Where the field stands on this screen, not where the design put it.
  const glm::vec2 center = game().screenRect(self()).center;
  return glm::length(point - center) <= Radius * object().local.scale.x;
}

void Virus::tapped() {
  if (state_ != State::Drifting) {
    return;
  }
  // A virus with Health 2 survives the first touch, and the next ripen() shows it with the plain
  // picture, since Health is then 1.
  Health -= 1;
  if (Health > 0) {
    squash_ = kSquashSeconds;
    game().playOnce(self(), CrackSound);
    return;
  }
  // Leaving Drifting in the next line keeps a second touch from counting the same virus twice.
  LVmanager::TheVirus -= 1.0f;
  state_ = State::Bursting;
  burstAge_ = 0.0f;
  game().playOnce(self(), PopSound);
  setLook(BurstPicture, kFresh, 1.0f);
}

void Virus::setLook(const PictureRef& picture, glm::vec4 color, float scale) {
  GameObject& self = object();
  if (self.ui && self.ui->image) {
    self.ui->image->picture = picture.name;
    self.ui->image->color = color;
  }
  self.local.scale = glm::vec3(scale, scale, 1.0f);
}

}  // namespace fb
