// A shooting level's physics load: frisbee copies flying over a box ground under lift and drag,
// relaunched every 3 s, and the crosshair's ray cast each step.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/physics/physics_world.h"

namespace fb {
namespace {

constexpr float kStep = 0.02f;
constexpr float kRelaunchSeconds = 3.0f;
constexpr int kStepsPerFlight = static_cast<int>(kRelaunchSeconds / kStep);
constexpr float kLaunchForce = 111.0f;  // newtons for one step: about 12.7 m/s
// Air on a 0.135 m disc: ½ ρ A C with ρ = 1.23 kg/m³, A = 0.057 m², C_lift 0.25, C_drag 0.1.
// Lift acts across the flight path, upwards, so it bends the path without adding speed.
constexpr float kLiftPerSpeedSquared = 0.0088f;
constexpr float kDragPerSpeedSquared = 0.0035f;

ColliderDef frisbeeCollider() {
  ColliderDef def;
  def.shape = ColliderShape::Cylinder;
  def.size = {0.135f, 0.025f, 0.0f};
  def.group = "frisbees";  // thrown discs pass through one another, as the game's do
  return def;
}

RigidBodyDef frisbeeBody() {
  RigidBodyDef def;
  def.mass = 0.175f;
  return def;
}

// Launchers stand on a ring around the player and throw roughly across it, each a little
// differently every time.
class FrisbeeRange {
 public:
  explicit FrisbeeRange(int frisbees) {
    ColliderDef ground;
    ground.size = {200.0f, 1.0f, 200.0f};
    world_.addBody(1, ground, std::nullopt, Pose{{0.0f, -0.5f, 0.0f}, {1, 0, 0, 0}});
    for (int i = 0; i < frisbees; ++i) {
      const Pose apart{{0.5f * static_cast<float>(i), 1.0f, -30.0f}, {1, 0, 0, 0}};
      discs_.push_back(
          world_.addBody(100 + static_cast<std::uint64_t>(i), frisbeeCollider(), frisbeeBody(), apart));
    }
    // Flights are staggered so every step carries the same mix of fresh and old throws.
    for (int i = 0; i < frisbees; ++i) {
      launch(i);
      for (int s = 0; s < kStepsPerFlight / frisbees; ++s)
        step();
    }
  }

  void step() {
    for (BodyId disc : discs_) {
      world_.addForce(disc, airForce(world_.linearVelocity(disc)));
    }
    world_.step(kStep);
    ++steps_;
    const int due = steps_ % kStepsPerFlight;
    const int perDisc = kStepsPerFlight / static_cast<int>(discs_.size());
    if (perDisc > 0 && due % perDisc == 0 && due / perDisc < static_cast<int>(discs_.size()))
      launch(due / perDisc);
  }

  static glm::vec3 airForce(glm::vec3 v) {
    const float speed = glm::length(v);
    if (speed < 0.01f)
      return glm::vec3(0.0f);
    const glm::vec3 along = v / speed;
    const glm::vec3 across = glm::vec3(0.0f, 1.0f, 0.0f) - along.y * along;
    const float acrossLength = glm::length(across);
    const glm::vec3 lift = acrossLength > 1e-4f
                               ? (kLiftPerSpeedSquared * speed * speed / acrossLength) * across
                               : glm::vec3(0.0f);
    return lift - kDragPerSpeedSquared * speed * v;
  }

  std::optional<RayHit> crosshair() {
    const float sweep = 0.3f * std::sin(0.05f * static_cast<float>(steps_));
    return world_.raycast({0.0f, 1.6f, 0.0f}, {std::sin(sweep), -0.05f, -std::cos(sweep)}, 500.0f);
  }

  std::size_t awake() const { return world_.movedBodies().size(); }

 private:
  float nextRandom() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
  }

  void launch(int i) {
    const float place = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(discs_.size());
    const glm::vec3 position{12.0f * std::cos(place), 1.2f + 0.6f * nextRandom(), 12.0f * std::sin(place)};
    const float yaw = place + glm::pi<float>() + 0.8f * (nextRandom() - 0.5f);
    const float climb = 0.05f + 0.2f * nextRandom();
    const glm::vec3 forward = glm::normalize(glm::vec3(std::cos(yaw), climb, std::sin(yaw)));
    const glm::quat tilt =
        glm::angleAxis(0.3f * (nextRandom() - 0.5f), glm::vec3(forward.z, 0.0f, -forward.x));
    const BodyId disc = discs_[static_cast<std::size_t>(i)];
    world_.setPose(disc, Pose{position, tilt});
    world_.setLinearVelocity(disc, glm::vec3(0.0f));
    world_.setAngularVelocity(disc, tilt * glm::vec3(0.0f, 30.0f + 30.0f * nextRandom(), 0.0f));
    world_.addForce(disc, kLaunchForce * (0.9f + 0.2f * nextRandom()) * forward);
  }

  PhysicsWorld world_;
  std::vector<BodyId> discs_;
  std::uint32_t seed_ = 12345;
  int steps_ = 0;
};

void BM_FrisbeeStep(benchmark::State& state) {
  FrisbeeRange range(static_cast<int>(state.range(0)));
  std::size_t awake = 0;
  int hits = 0;
  for (auto _ : state) {
    range.step();
    const std::optional<RayHit> hit = range.crosshair();
    hits += hit ? 1 : 0;
    awake += range.awake();
    benchmark::DoNotOptimize(hit);
  }
  state.counters["awake"] =
      benchmark::Counter(static_cast<double>(awake), benchmark::Counter::kAvgIterations);
  state.counters["ray_hits"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrisbeeStep)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

// Many discs: in flight (weightless, gliding to and fro high over the floor) or lying asleep on
// it, spread on a grid. The cost per disc should stay about the same as the numbers grow.
class ManyDiscs {
 public:
  ManyDiscs(int count, bool flying) : flying_(flying) {
    ColliderDef ground;
    ground.size = {400.0f, 1.0f, 400.0f};
    world_.addBody(1, ground, std::nullopt, Pose{{0.0f, -0.5f, 0.0f}, {1, 0, 0, 0}});
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
      const float x = 0.5f * static_cast<float>(i % side - side / 2);
      const float z = 0.5f * static_cast<float>(i / side - side / 2);
      RigidBodyDef body = frisbeeBody();
      body.useGravity = !flying;
      const float height = flying ? 20.0f + 0.01f * static_cast<float>(i % 997) : 0.0125f;
      const BodyId disc = world_.addBody(100 + static_cast<std::uint64_t>(i), frisbeeCollider(), body,
                                         Pose{{x, height, z}, {1, 0, 0, 0}});
      if (flying)
        world_.setLinearVelocity(disc, {std::sin(0.7f * static_cast<float>(i)), 0.0f, 2.0f});
      discs_.push_back(disc);
    }
    for (int s = 0; s < 60; ++s)
      step();
  }

  void step() {
    world_.step(kStep);
    if (flying_ && ++steps_ % 100 == 0) {
      for (BodyId disc : discs_)
        world_.setLinearVelocity(disc, -world_.linearVelocity(disc));
    }
  }

  std::size_t awake() const { return world_.movedBodies().size(); }

 private:
  PhysicsWorld world_;
  std::vector<BodyId> discs_;
  bool flying_;
  int steps_ = 0;
};

void BM_ManyDiscs(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ManyDiscs discs(count, state.range(1) != 0);
  std::size_t awake = 0;
  for (auto _ : state) {
    discs.step();
    awake += discs.awake();
  }
  state.counters["awake"] =
      benchmark::Counter(static_cast<double>(awake), benchmark::Counter::kAvgIterations);
  state.counters["per_disc"] =
      benchmark::Counter(static_cast<double>(count),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ManyDiscs)
    ->ArgNames({"discs", "flying"})
    ->ArgsProduct({{100, 1000, 5000}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

void BM_Crosshair(benchmark::State& state) {
  FrisbeeRange range(50);
  for (auto _ : state) {
    benchmark::DoNotOptimize(range.crosshair());
  }
}
BENCHMARK(BM_Crosshair)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fb
