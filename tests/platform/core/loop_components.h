#pragma once

// Test components that report every call of the loop as "label what@frame" in the debug log,
// and others that copy, remove and change scenes at a chosen frame.

#include <string>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/game.h"
#include "platform/log/debug_log.h"
#include "test_engine.h"

namespace fb::test_support {

// Reports created, start, fixed, update; with `sleep` >= 0 its start begins a sequence that
// reports "woke" after that many scaled seconds; with `survive` it keeps its object across scenes.
class Probe : public ComponentOf<Probe> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<Probe>("Probe")
                                          .field("label", &Probe::label)
                                          .field("sleep", &Probe::sleep)
                                          .field("survive", &Probe::survive)
                                          .build();
    return type;
  }

  void created() override { note("created"); }
  void start() override {
    note("start");
    if (survive) {
      game().keepAcrossScenes(self());
    }
    if (sleep >= 0.0f) {
      startSequence(nap());
    }
  }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }

  std::string label = "probe";
  float sleep = -1.0f;
  bool survive = false;

 private:
  Sequence nap() {
    co_await wait(sleep);
    note("woke");
  }
  void note(const char* what) { game().log().line(event(label, what, game().frameCount())); }
};

// Copies `original` once, at frame `atFrame`, from the entry point named by `when`: "update",
// "fixed" (its first fixed step of that frame) or "sequence" (a sequence started in start() that
// waits `delay` scaled seconds).
class Copier : public ComponentOf<Copier> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<Copier>("Copier")
                                          .field("original", &Copier::original)
                                          .field("when", &Copier::when)
                                          .field("atFrame", &Copier::atFrame)
                                          .field("delay", &Copier::delay)
                                          .build();
    return type;
  }

  void start() override {
    if (when == "sequence") {
      startSequence(copyLater());
    }
  }
  void update() override {
    if (when == "update" && now() == atFrame) {
      copy();
    }
  }
  void fixedUpdate() override {
    if (when == "fixed" && now() == atFrame) {
      copy();
    }
  }

  ObjectRef original;
  std::string when = "update";
  std::int32_t atFrame = 2;
  float delay = 0.0f;

 private:
  Sequence copyLater() {
    co_await wait(delay);
    copy();
  }
  void copy() {
    if (copied_) {
      return;
    }
    copied_ = true;
    game().log().line(event("copier", "copies", game().frameCount()));
    game().instantiate(original, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  std::int64_t now() const { return static_cast<std::int64_t>(game().frameCount()); }
  bool copied_ = false;
};

// Removes `victim` at frame `atFrame`, in its first fixed step of that frame or in its update;
// with `delay` >= 0 it asks there for the removal `delay` scaled seconds later instead.
class Remover : public ComponentOf<Remover> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<Remover>("Remover")
                                          .field("victim", &Remover::victim)
                                          .field("atFrame", &Remover::atFrame)
                                          .field("inFixed", &Remover::inFixed)
                                          .field("delay", &Remover::delay)
                                          .build();
    return type;
  }

  void update() override {
    if (!inFixed) {
      removeNow();
    }
  }
  void fixedUpdate() override {
    if (inFixed) {
      removeNow();
    }
  }

  ObjectRef victim;
  std::int32_t atFrame = 2;
  bool inFixed = false;
  float delay = -1.0f;

 private:
  void removeNow() {
    if (static_cast<std::int64_t>(game().frameCount()) != atFrame || !game().object(victim) || asked_) {
      return;
    }
    asked_ = true;
    if (delay >= 0.0f) {
      game().destroyAfter(victim, delay);
      game().log().line(event("remover", "asked", game().frameCount()));
    } else {
      game().destroy(victim);
      game().log().line(event("remover", "removed", game().frameCount()));
    }
  }
  bool asked_ = false;
};

// Asks for `first` and then, unless it is empty, for `second`, in its update of frame `atFrame`.
class SceneChanger : public ComponentOf<SceneChanger> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<SceneChanger>("SceneChanger")
                                          .field("first", &SceneChanger::first)
                                          .field("second", &SceneChanger::second)
                                          .field("atFrame", &SceneChanger::atFrame)
                                          .build();
    return type;
  }

  void update() override {
    if (static_cast<std::int64_t>(game().frameCount()) != atFrame) {
      return;
    }
    game().loadScene(first);
    if (!second.empty()) {
      game().loadScene(second);
    }
  }

  std::string first;
  std::string second;
  std::int32_t atFrame = 3;
};

// Holds references of every kind a template copy must remap or keep, and counts its pokes.
class Linker : public ComponentOf<Linker> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<Linker>("Linker")
                                          .field("me", &Linker::me)
                                          .field("part", &Linker::part)
                                          .field("outside", &Linker::outside)
                                          .field("parent", &Linker::parent)
                                          .field("amount", &Linker::amount)
                                          .field("icon", &Linker::icon)
                                          .action("Poke", &Linker::Poke)
                                          .build();
    return type;
  }

  void Poke() { ++pokes; }

  ObjectRef me;
  ObjectRef part;
  ObjectRef outside;
  ObjectRef parent;
  float amount = 0.0f;
  PictureRef icon;
  int pokes = 0;  // not a designer field: copies start from zero
};

inline ComponentRegistry loopRegistry() {
  ComponentRegistry registry;
  registry.add(Probe::describe());
  registry.add(Copier::describe());
  registry.add(Remover::describe());
  registry.add(SceneChanger::describe());
  registry.add(Linker::describe());
  return registry;
}

}  // namespace fb::test_support
