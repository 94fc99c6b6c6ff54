#pragma once

#include "platform/core/component_type.h"
#include "platform/core/object_id.h"
#include "platform/sequence/sequence.h"

namespace fb {

class Engine;
class Game;
class GameObject;
class World;

// Base of every game component. The engine calls, for components of shown objects:
//   created()        once, when its object was made (scene load or copy), fields already set
//   start()          once, before the first frame in which its object is shown
//   fixedUpdate()    every fixed step (0.02 s of scaled time; none while the time scale is 0)
//   update()         every frame
//   onTriggerEnter() when a trigger contact of its object's collider begins
// and button actions through the type's action table.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const ComponentType& type() const = 0;

  virtual void created() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}

  // What the component may ask of the game (game.h).
  Game& game() const { return *game_; }
  GameObject& object() const;
  ObjectRef self() const { return ObjectRef{owner_}; }
  bool started() const { return started_; }
  std::size_t runningSequences() const { return sequences_.running(); }

 protected:
  // Runs the sequence at once up to its first wait; it ends with this component.
  void startSequence(Sequence sequence);

 private:
  friend class Engine;
  Game* game_ = nullptr;
  World* world_ = nullptr;
  ObjectId owner_;
  bool started_ = false;
  SequenceOwner sequences_;
};

// Implements type() for a component class T that has `static const ComponentType& describe()`.
template <typename T>
class ComponentOf : public Component {
 public:
  const ComponentType& type() const override { return T::describe(); }
};

}  // namespace fb
