#pragma once

// Small reusable behaviours that scene designers attach to objects and templates.

#include <cstdint>

#include "platform/core/component.h"

namespace fb {

// Turns its object about its own up axis (and then its right axis) in degrees per scaled second.
class AutoRotate : public ComponentOf<AutoRotate> {
 public:
  static const ComponentType& describe();
  void update() override;

  float speed = 10.0f;
  bool SatuArah = true;  // one axis only
};

// A button action that hides (or shows) an object.
class CloseObj : public ComponentOf<CloseObj> {
 public:
  static const ComponentType& describe();
  void OnClose();

  ObjectRef ClodeOBj;
  bool onClose = true;
};

// Shows (or hides) an object a number of scaled seconds after it starts.
class DelayON : public ComponentOf<DelayON> {
 public:
  static const ComponentType& describe();
  void start() override;

  ObjectRef OBJtoOnn;
  float TimeOn = 3.0f;
  bool disable = false;

 private:
  Sequence ObjONdone();
};

// Removes an object (as a rule the effect that carries it) whole seconds after it starts.
class DestroyInTime : public ComponentOf<DestroyInTime> {
 public:
  static const ComponentType& describe();
  void start() override;

  std::int32_t TimeDes = 1;
  ObjectRef HitFx;
};

// Keeps its object facing the way the main camera faces.
class FaceCamera : public ComponentOf<FaceCamera> {
 public:
  static const ComponentType& describe();
  void start() override;
  void update() override;

  ObjectRef m_Camera;
};

// Makes one copy of a template at its own x and y, at z 0, when it starts.
class InstansiateOBJ : public ComponentOf<InstansiateOBJ> {
 public:
  static const ComponentType& describe();
  void start() override;

  ObjectRef Point;
};

// Holds its object inside the screen rectangle 20..780 x 20..460.
class LimitMove : public ComponentOf<LimitMove> {
 public:
  static const ComponentType& describe();
  void update() override;
};

// Sets its object's scale to what it already is; kept for the scenes that carry it.
class FixdScale : public ComponentOf<FixdScale> {
 public:
  static const ComponentType& describe();
  void update() override;
};

// Marker components with no behaviour of their own.
class Point : public ComponentOf<Point> {
 public:
  static const ComponentType& describe();
};

class Vcon : public ComponentOf<Vcon> {
 public:
  static const ComponentType& describe();
};

class umprtin : public ComponentOf<umprtin> {
 public:
  static const ComponentType& describe();
};

}  // namespace fb
