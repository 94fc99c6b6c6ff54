/*
 * Implements small behaviours that share no state with one another and act on their own object or
 * on one named by a reference. Those with start() act once or set up a delay, and those with
 * update() repeat their work every frame. Each description is built once, on first use, and lists
 * the fields and actions under the names given as strings.
 */
#include "shooting/utility_components.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace fb {

const ComponentType& AutoRotate::describe() {
  static const ComponentType type = ComponentTypeBuilder<AutoRotate>("AutoRotate")
                                        .field("speed", &AutoRotate::speed)
                                        .field("SatuArah", &AutoRotate::SatuArah)
                                        .build();
  return type;
}

void AutoRotate::update() {
  // Scaling by the frame's duration keeps the turn rate independent of the frame rate: speed 10
  // over a 0.02 s frame gives 0.2 degrees.
  const float degrees = speed * engine().deltaTime();
  object().rotateAboutOwnAxis(glm::vec3(0.0f, 1.0f, 0.0f), degrees);
  // The second turn follows the first, so it is about the right axis as the first turn left it.
  if (!SatuArah) {
    object().rotateAboutOwnAxis(glm::vec3(1.0f, 0.0f, 0.0f), degrees);
  }
}

const ComponentType& CloseObj::describe() {
  static const ComponentType type = ComponentTypeBuilder<CloseObj>("CloseObj")
                                        .field("ClodeOBj", &CloseObj::ClodeOBj)
                                        .field("onClose", &CloseObj::onClose)
                                        .action("OnClose", &CloseObj::OnClose)
                                        .build();
  return type;
}

void CloseObj::OnClose() {
  // The flag is inverted: onClose true makes the object inactive, false makes it active.
  engine().setActive(ClodeOBj, !onClose);
}

const ComponentType& DelayON::describe() {
  static const ComponentType type = ComponentTypeBuilder<DelayON>("DelayON")
                                        .field("OBJtoOnn", &DelayON::OBJtoOnn)
                                        .field("TimeOn", &DelayON::TimeOn)
                                        .field("disable", &DelayON::disable)
                                        .build();
  return type;
}

void DelayON::start() {
  startSequence(ObjONdone());
}

// What to do is read when the wait begins; later changes to the fields do not count.
Sequence DelayON::ObjONdone() {
  const bool hideIt = disable;
  co_await wait(TimeOn);
  // The target is looked up after the wait, unlike the choice to show or hide, which was fixed
  // before it.
  engine().setActive(OBJtoOnn, !hideIt);
}

const ComponentType& DestroyInTime::describe() {
  static const ComponentType type = ComponentTypeBuilder<DestroyInTime>("DestroyInTime")
                                        .field("TimeDes", &DestroyInTime::TimeDes)
                                        .field("HitFx", &DestroyInTime::HitFx)
                                        .build();
  return type;
}

void DestroyInTime::start() {
  engine().destroyAfter(HitFx, static_cast<double>(TimeDes));
}

const ComponentType& FaceCamera::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<FaceCamera>("FaceCamera").field("m_Camera", &FaceCamera::m_Camera).build();
  return type;
}

void FaceCamera::start() {
  const GameObject* camera = engine().mainCamera();
  // Replaces whatever the field held before. The main camera is asked for only here, so a later
  // change of main camera is not followed.
  m_Camera = camera ? ObjectRef{camera->id()} : ObjectRef{};
}

void FaceCamera::update() {
  // The reference is resolved again each frame, and when it finds no camera the object keeps its
  // last orientation.
  const GameObject* camera = engine().object(m_Camera);
  if (!camera) {
    return;
  }
  // Looks along the camera's direction, not at the camera: with forward (0,0,1), an object at
  // (3,2,5) looks at (3,2,6).
  object().lookAt(object().position() + camera->forward(), camera->up());
}

const ComponentType& InstansiateOBJ::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<InstansiateOBJ>("InstansiateOBJ").field("Point", &InstansiateOBJ::Point).build();
  return type;
}

void InstansiateOBJ::start() {
  const glm::vec3 own = object().position();
  // The quaternion takes w first, so this is the identity: the copy is made without rotation.
  engine().instantiate(Point, glm::vec3(own.x, own.y, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

const ComponentType& LimitMove::describe() {
  static const ComponentType type = ComponentTypeBuilder<LimitMove>("LimitMove").build();
  return type;
}

void LimitMove::update() {
  glm::vec3 position = object().position();
  // An x of 5 becomes 20 and an x of 800 becomes 780; z is left alone.
  position.x = std::clamp(position.x, 20.0f, 780.0f);
  position.y = std::clamp(position.y, 20.0f, 460.0f);
  object().setPosition(position);
}

const ComponentType& FixdScale::describe() {
  static const ComponentType type = ComponentTypeBuilder<FixdScale>("FixdScale").build();
  return type;
}

void FixdScale::update() {
  object().local.scale = object().local.scale;
}

const ComponentType& Point::describe() {
  static const ComponentType type = ComponentTypeBuilder<Point>("Point").build();
  return type;
}

const ComponentType& Vcon::describe() {
  static const ComponentType type = ComponentTypeBuilder<Vcon>("Vcon").build();
  return type;
}

const ComponentType& umprtin::describe() {
  static const ComponentType type = ComponentTypeBuilder<umprtin>("umprtin").build();
  return type;
}

}  // namespace fb
