/*
 * Times fixed workloads on an engine filled by code instead of from a scene file. A name picks a
 * builder, the builder fills the world of a fresh Bench, and the engine is stepped with a constant
 * frame time while a steady clock measures it. The components defined here are the load itself,
 * and their random draws come from one source with a fixed seed. Their static counters are printed
 * at the end to show that the work was done; nothing resets them, so a second run in the same
 * process would add to them.
 */
#include "app/peer_bench.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/log/debug_log.h"
#include "platform/random/random_source.h"
#include "platform/scene/scene_library.h"
#include "platform/store/progress_store.h"

namespace fb {
namespace {

using Clock = std::chrono::steady_clock;

// Loops forever: a random wait of 0.5 to 5 s, then the counter and the checksum move.
class WaitLoop : public ComponentOf<WaitLoop> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<WaitLoop>("WaitLoop").build();
    return type;
  }
  void start() override { startSequence(Loop()); }

  static inline std::uint64_t counter = 0;
  static inline std::uint64_t checksum = 0;

 private:
  // Has no end of its own. Each pass suspends at the wait, which is what keeps the endless loop
  // from holding up the frame.
  Sequence Loop() {
    for (;;) {
      // Drawn as whole tenths so that the same integer can feed the checksum: 23 waits 2.3 s.
      const int tenths = game().random().range(5, 50);
      co_await wait(tenths / 10.0);
      ++counter;
      // Depends on the order in which waits finish, not just on their sum: 23 then 7 gives 23 * 31
      // + 7 = 720, while 7 then 23 gives 240. Unsigned arithmetic wraps, so a long run cannot
      // overflow into undefined behaviour.
      checksum = checksum * 31 + static_cast<std::uint64_t>(tenths);
    }
  }
};

// A frisbee's flight: launched with a force and spin, a little lift and drag every fixed step,
// launched again every 3 s from its launcher.
class FrisbeeFlight : public ComponentOf<FrisbeeFlight> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<FrisbeeFlight>("FrisbeeFlight").build();
    return type;
  }

  glm::vec3 launchPoint{0.0f};
  float sinceLaunch = 0.0f;
  float stagger = 0.0f;

  void fixedUpdate() override {
    sinceLaunch += game().fixedDeltaTime();
    // launch() clears the stagger, so it delays the first launch only; the later ones keep that
    // offset at a steady 3 s. The launching step returns early and gets no lift or drag.
    if (sinceLaunch >= 3.0f + stagger) {
      launch();
      return;
    }
    const glm::vec3 velocity = game().physics().linearVelocity(body());
    const float speed = glm::length(velocity);
    // Lift and drag both grow with the square of the speed: at speed 10 the lift is 0.14 and the
    // drag 0.08. Multiplying the velocity by the speed keeps the drag's direction without
    // normalising, and a disc almost at rest gets no drag.
    glm::vec3 force(0.0f, 0.0014f * speed * speed, 0.0f);
    if (speed > 0.01f) {
      force -= velocity * (0.0008f * speed);
    }
    game().addForce(self(), force);
  }

  void launch() {
    sinceLaunch = 0.0f;
    stagger = 0.0f;
    RandomSource& random = game().random();
    object().setPosition(launchPoint);
    // Clears what is left of the last flight, or the push below would add to it and launches would
    // differ in speed.
    game().physics().setLinearVelocity(body(), glm::vec3(0.0f));
    // At most 0.4 rad to either side of -z. A draw of 30 gives 0.3 rad, a sideways push of about
    // 29.6 and a forward one of about 95.5; the horizontal total stays 100 at any angle.
    const float angle = static_cast<float>(random.range(-40, 40)) * 0.01f;
    game().addForce(self(), glm::vec3(std::sin(angle) * 100.0f, 40.0f, -std::cos(angle) * 100.0f));
    game().physics().setAngularVelocity(body(),
                                        glm::vec3(0.0f, static_cast<float>(random.range(10, 30)), 0.0f));
  }

 private:
  BodyId body() const { return game().bodyOf(self()); }
};

// Turns and bobs its object every frame.
class Bobber : public ComponentOf<Bobber> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<Bobber>("Bobber").build();
    return type;
  }
  float phase = 0.0f;
  void update() override {
    phase += game().deltaTime();
    object().rotateAboutOwnAxis(glm::vec3(0.0f, 1.0f, 0.0f), 45.0f * game().deltaTime());
    // Sets the height outright, between 0.75 and 1.25, so a height given by the builder does not
    // last; x and z are kept.
    object().local.position.y = 1.0f + 0.25f * std::sin(phase * 2.0f);
  }
};

// One ray cast a frame from the camera through a screen point that sweeps the screen.
class RayProbe : public ComponentOf<RayProbe> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<RayProbe>("RayProbe").build();
    return type;
  }
  static inline std::uint64_t hits = 0;
  float t = 0.0f;
  void update() override {
    t += game().unscaledDeltaTime();
    // Sweeps x from 30 to 390 and y from 100 to 700. The two rates differ, so the point wanders
    // over the area and does not just run along one line.
    const glm::vec2 point(210.0f + 180.0f * std::sin(t * 1.3f), 400.0f + 300.0f * std::sin(t * 0.7f));
    if (game().raycastFromCamera(point)) {
      ++hits;
    }
  }
};

// Members are built from top to bottom and destroyed in reverse. The engine is handed the ones
// above it, so it must stay last.
struct Bench {
  DebugLog log;
  ProgressStore store{log};
  RecordingAudio audio;
  HeadlessDevice device;
  RandomSource random{1};
  ComponentRegistry registry;
  SceneLibrary scenes{registry, "."};
  Engine engine{registry, scenes, EngineServices{store, log, audio, device, random}};

  template <typename T>
  T& add(GameObject& object) {
    // The reference is taken before ownership moves to the engine. Moving the pointer leaves the
    // component where it is, so the reference still holds.
    auto component = std::make_unique<T>();
    T& typed = *component;
    engine.adopt(object, std::move(component));
    return typed;
  }
};

void buildEmpty(Bench& bench) {
  bench.engine.world().create("Only");
}

// All the loops sit on one object, so the load is components and their sequences, not objects.
void buildWaits(Bench& bench) {
  GameObject& holder = bench.engine.world().create("Waits");
  for (int i = 0; i < 10'000; ++i) {
    bench.add<WaitLoop>(holder);
  }
}

void buildFrisbees(Bench& bench) {
  World& world = bench.engine.world();
  GameObject& camera = world.create("Main Camera");
  camera.setTag("MainCamera");
  camera.camera = CameraElement{};
  camera.local.position = {0.0f, 2.0f, 8.0f};
  GameObject& ground = world.create("Ground");
  ground.collider = ColliderDef{};
  ground.collider->size = {60.0f, 1.0f, 60.0f};
  ground.local.position = {0.0f, -0.5f, 0.0f};
  for (int i = 0; i < 50; ++i) {
    GameObject& frisbee = world.create("Frisbee");
    // Like the game's frisbees, thrown discs pass through one another.
    frisbee.collider = ColliderDef{};
    frisbee.collider->shape = ColliderShape::Cylinder;
    frisbee.collider->size = {0.135f, 0.025f, 0.0f};
    frisbee.collider->group = "frisbees";
    frisbee.rigidBody = RigidBodyDef{};
    frisbee.rigidBody->mass = 0.175f;
    frisbee.setTag("Enemy");
    auto& flight = bench.add<FrisbeeFlight>(frisbee);
    flight.launchPoint = {-4.0f + 0.16f * static_cast<float>(i), 1.0f, 2.0f};
    // Fifty steps of 0.06 s spread the first launches evenly over the 3 s period. As sinceLaunch
    // starts at 3, disc 0 goes at the first fixed step and disc 49 about 2.94 s later.
    flight.stagger = 0.06f * static_cast<float>(i);
    flight.sinceLaunch = 3.0f;
    frisbee.local.position = flight.launchPoint;
  }
  for (int i = 0; i < 100; ++i) {
    GameObject& prop = world.create("Prop");
    // A ten by ten grid: prop 37 is column 7, row 3, and stands at x 2, z -3.
    const int column = i % 10;
    const int row = i / 10;
    prop.local.position = {static_cast<float>(column) - 5.0f, 1.0f, -static_cast<float>(row)};
    bench.add<Bobber>(prop);
  }
  bench.add<RayProbe>(camera);
}

// The peak over the whole life of the process, building included, not the memory held now. Linux
// gives it in kilobytes.
long peakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

int runPeerBench(const std::string& name, std::ostream& out) {
  // Taken before the bench exists, so the startup time covers building the services, the world and
  // the first frame.
  const auto started = Clock::now();
  std::function<void(Bench&)> build;
  if (name == "empty") {
    build = buildEmpty;
  } else if (name == "waits") {
    build = buildWaits;
  } else if (name == "frisbees") {
    build = buildFrisbees;
  } else {
    std::cerr << "frisbee: no workload named \"" << name << "\" (empty, waits, frisbees)\n";
    return 2;
  }
  Bench bench;
  build(bench);
  // Runs after the builder, once the colliders and rigid bodies have their final settings.
  for (ObjectId root : bench.engine.world().sceneRoots()) {
    bench.engine.refreshBodies(root);
  }
  constexpr int kFrames = 600;
  // The first frame is counted as startup and kept out of the average, which divides by the 599
  // frames that follow.
  bench.engine.frame(1.0 / 60.0);
  const auto firstFrame = Clock::now();
  for (int i = 1; i < kFrames; ++i) {
    bench.engine.frame(1.0 / 60.0);
  }
  const auto finished = Clock::now();
  const double startupMs = std::chrono::duration<double, std::milli>(firstFrame - started).count();
  const double msPerFrame =
      std::chrono::duration<double, std::milli>(finished - firstFrame).count() / (kFrames - 1);
  char line[160];
  std::snprintf(line, sizeof line, "%s frames=%d ms_per_frame=%.4f startup_ms=%.2f", name.c_str(), kFrames,
                msPerFrame, startupMs);
  out << line << '\n';
  std::cerr << name << ": peak resident memory " << peakResidentKilobytes() / 1024.0 << " MB, waits done "
            << WaitLoop::counter << " (checksum " << WaitLoop::checksum << "), ray hits " << RayProbe::hits
            << '\n';
  return 0;
}

}  // namespace fb
