#include "platform/physics/disc_box_contact.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace fb {
namespace {

// A disc whose axis is closer than this (as a cosine) to lying in the face is on its rim: the
// line across its side from cap to cap is what touches.
constexpr btScalar kOnItsRim = 0.7f;
// Below this tilt (as a sine) the disc counts as flat: its rim points are fixed in the disc, so
// the same points come back every step and keep what the solver learnt about them.
constexpr btScalar kFlat = 0.01f;
// Points are made this far above the face even for a disc at rest (metres), and further for a
// disc coming at it: as far as it can travel towards the face in one step.
constexpr btScalar kLeastReach = 0.01f;
// A new point takes over the solver's impulses of an old one at most this far from it in the disc.
constexpr btScalar kSamePoint = 0.02f;
// Rim points this far beyond the face's edge still count as over it.
constexpr btScalar kEdgeTolerance = 1e-4f;

struct Face {
  int axis = 0;
  btScalar sign = 1.0f;        // the face's outward normal is sign times the box's axis
  btScalar separation = 0.0f;  // along the normal, between the disc and the face; negative inside
};

// How far a disc reaches along a unit direction from its centre, given the cosine between the
// direction and its axis.
btScalar reachAlong(btScalar axisCosine, btScalar radius, btScalar halfHeight) {
  const btScalar sine = std::sqrt(std::max(btScalar(0), 1.0f - axisCosine * axisCosine));
  return radius * sine + halfHeight * std::abs(axisCosine);
}

// The face the disc is furthest outside of (the box's side of a separating test on its three axes).
Face facingFace(const btVector3& centre, const btVector3& axis, const btVector3& boxHalf, btScalar radius,
                btScalar halfHeight) {
  Face best;
  best.separation = -BT_LARGE_FLOAT;
  for (int i = 0; i < 3; ++i) {
    const btScalar separation = std::abs(centre[i]) - boxHalf[i] - reachAlong(axis[i], radius, halfHeight);
    if (separation > best.separation) {
      best = Face{i, centre[i] >= 0.0f ? btScalar(1) : btScalar(-1), separation};
    }
  }
  return best;
}

btVector3 linearVelocity(const btCollisionObject* object) {
  const btRigidBody* body = btRigidBody::upcast(object);
  return body ? body->getLinearVelocity() : btVector3(0, 0, 0);
}

btVector3 angularVelocity(const btCollisionObject* object) {
  const btRigidBody* body = btRigidBody::upcast(object);
  return body ? body->getAngularVelocity() : btVector3(0, 0, 0);
}

struct SavedPoint {
  btVector3 localA;
  btScalar impulse = 0.0f;
  btScalar lateral1 = 0.0f;
  btScalar lateral2 = 0.0f;
  int lifeTime = 0;
};

// The solver bounces a point that is still `distance` away by restitution times the approach
// speed less the speed that would have closed the gap, so a disc met a step early would lose most
// of its bounce. Raised by the share of the step left over, the bounce comes out whole, and a
// disc that does not bounce still arrives at the surface.
btScalar speculativeRestitution(btScalar restitution, btScalar distance, btScalar approachInStep) {
  if (distance <= 0.0f || approachInStep <= distance)
    return restitution;
  return restitution * (1.0f + distance / approachInStep);
}

}  // namespace

DiscBoxContact::CreateFunc::CreateFunc(btCollisionAlgorithmCreateFunc* bulletRoutine, bool discSecond)
    : fallback(bulletRoutine) {
  m_swapped = discSecond;
}

btCollisionAlgorithm* DiscBoxContact::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(DiscBoxContact));
  return new (memory) DiscBoxContact(info, body0, body1, fallback, m_swapped);
}

DiscBoxContact::DiscBoxContact(const btCollisionAlgorithmConstructionInfo& info,
                               const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                               btCollisionAlgorithmCreateFunc* fallback, bool discSecond)
    : btActivatingCollisionAlgorithm(info, body0, body1), fallbackCreate_(fallback), discSecond_(discSecond) {
  manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
}

DiscBoxContact::~DiscBoxContact() {
  if (fallback_) {
    fallback_->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(fallback_);
  }
  m_dispatcher->releaseManifold(manifold_);
}

void DiscBoxContact::getAllContactManifolds(btManifoldArray& manifolds) {
  manifolds.push_back(manifold_);
}

void DiscBoxContact::processCollision(const btCollisionObjectWrapper* body0,
                                      const btCollisionObjectWrapper* body1,
                                      const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
  const btCollisionObjectWrapper* discWrap = discSecond_ ? body1 : body0;
  const btCollisionObjectWrapper* boxWrap = discSecond_ ? body0 : body1;
  const auto* discShape = static_cast<const btCylinderShape*>(discWrap->getCollisionShape());
  const auto* boxShape = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btScalar radius = discShape->getHalfExtentsWithMargin().x();
  const btScalar halfHeight = discShape->getHalfExtentsWithMargin().y();
  const btVector3 boxHalf = boxShape->getHalfExtentsWithMargin();

  const btTransform& boxPose = boxWrap->getWorldTransform();
  const btTransform& discPose = discWrap->getWorldTransform();
  const btMatrix3x3 discInBox = boxPose.getBasis().transposeTimes(discPose.getBasis());
  const btVector3 centre = boxPose.invXform(discPose.getOrigin());
  const btVector3 axis = discInBox.getColumn(1);
  const Face face = facingFace(centre, axis, boxHalf, radius, halfHeight);
  btVector3 normal(0, 0, 0);
  normal[face.axis] = face.sign;
  const btScalar facing = axis[face.axis] * face.sign;

  // How far the disc's lowest rim point can come towards the face in this step.
  const btVector3 worldNormal = boxPose.getBasis() * normal;
  const btVector3 relative =
      linearVelocity(discWrap->getCollisionObject()) - linearVelocity(boxWrap->getCollisionObject());
  const btVector3 spin = angularVelocity(discWrap->getCollisionObject());
  const btVector3 worldAxis = discPose.getBasis().getColumn(1);
  const btScalar tumble = (spin - spin.dot(worldAxis) * worldAxis).length();
  const btScalar approach = std::max(btScalar(0), -relative.dot(worldNormal)) + tumble * radius;
  const btScalar reach = kLeastReach + approach * dispatchInfo.m_timeStep;

  result->setPersistentManifold(manifold_);
  if (face.separation > reach) {
    manifold_->clearManifold();
    usedFallback_ = false;
    return;
  }

  // The cap that faces the box, and its rim points: the one nearest the face and two more a
  // third of a turn either side, a triangle that holds a disc lying on the face. A disc on its rim
  // touches along its side instead: the near cap's nearest point, the far cap's, and the near
  // cap's a quarter turn either side, for when it tips over.
  const btVector3 toCap = (facing > 0.0f ? halfHeight : -halfHeight) * axis;
  const btVector3 capCentre = centre - toCap;
  btVector3 down = facing * axis - normal;
  const btScalar tilt = down.length();
  down = tilt > kFlat ? down / tilt : discInBox.getColumn(0);
  const btVector3 across = axis.cross(down);
  std::array<btVector3, 4> rim;
  int candidates = 3;
  rim[0] = capCentre + radius * down;
  if (std::abs(facing) < kOnItsRim) {
    rim[1] = capCentre + radius * across;
    rim[2] = capCentre - radius * across;
    rim[3] = centre + toCap + radius * down;
    candidates = 4;
  } else {
    constexpr btScalar kHalf = 0.5f;
    constexpr btScalar kSine120 = 0.8660254f;
    rim[1] = capCentre + radius * (-kHalf * down + kSine120 * across);
    rim[2] = capCentre + radius * (-kHalf * down - kSine120 * across);
  }

  std::array<RimPoint, 4> points{};
  int count = 0;
  for (int candidate = 0; candidate < candidates; ++candidate) {
    const btVector3& point = rim[static_cast<std::size_t>(candidate)];
    const btScalar distance = face.sign * point[face.axis] - boxHalf[face.axis];
    if (distance > reach) {
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      if (i != face.axis && std::abs(point[i]) > boxHalf[i] + kEdgeTolerance) {
        runFallback(body0, body1, dispatchInfo, result);
        return;
      }
    }
    btVector3 onFace = point;
    onFace[face.axis] = face.sign * boxHalf[face.axis];
    points[static_cast<std::size_t>(count++)] = RimPoint{boxPose * point, boxPose * onFace, distance};
  }
  replacePoints(points.data(), count, worldNormal, approach * dispatchInfo.m_timeStep,
                discWrap->getCollisionObject());
}

// The points go into the manifold as they are: Bullet's own way in (btManifoldResult) would
// merge points nearer each other than the reach of a fast disc. The solver starts each step from
// the impulses of the step before (warm starting); a new point at the place of an old one takes
// its impulses over.
void DiscBoxContact::replacePoints(const RimPoint* points, int count, const btVector3& worldNormal,
                                   btScalar approachInStep, const btCollisionObject* disc) {
  std::array<SavedPoint, 4> saved;
  const int savedCount = usedFallback_ ? 0 : manifold_->getNumContacts();
  for (int i = 0; i < savedCount; ++i) {
    const btManifoldPoint& old = manifold_->getContactPoint(i);
    saved[static_cast<std::size_t>(i)] =
        SavedPoint{old.m_localPointA, old.m_appliedImpulse, old.m_appliedImpulseLateral1,
                   old.m_appliedImpulseLateral2, old.getLifeTime()};
  }
  manifold_->clearManifold();
  usedFallback_ = false;
  const btCollisionObject* first = manifold_->getBody0();
  const btCollisionObject* second = manifold_->getBody1();
  const bool discFirst = first == disc;
  const btVector3 normalOnSecond = discFirst ? worldNormal : -worldNormal;
  const btScalar friction = btManifoldResult::calculateCombinedFriction(first, second);
  const btScalar restitution = btManifoldResult::calculateCombinedRestitution(first, second);
  const btScalar rollingFriction = btManifoldResult::calculateCombinedRollingFriction(first, second);
  const btScalar spinningFriction = btManifoldResult::calculateCombinedSpinningFriction(first, second);
  for (int i = 0; i < count; ++i) {
    const btVector3& onFirst = discFirst ? points[i].onDisc : points[i].onFace;
    const btVector3& onSecond = discFirst ? points[i].onFace : points[i].onDisc;
    btManifoldPoint point(first->getWorldTransform().invXform(onFirst),
                          second->getWorldTransform().invXform(onSecond), normalOnSecond, points[i].distance);
    point.m_positionWorldOnA = onFirst;
    point.m_positionWorldOnB = onSecond;
    point.m_combinedFriction = friction;
    point.m_combinedRestitution = speculativeRestitution(restitution, points[i].distance, approachInStep);
    point.m_combinedRollingFriction = rollingFriction;
    point.m_combinedSpinningFriction = spinningFriction;
    for (int j = 0; j < savedCount; ++j) {
      const SavedPoint& old = saved[static_cast<std::size_t>(j)];
      if ((old.localA - point.m_localPointA).length2() < kSamePoint * kSamePoint) {
        point.m_appliedImpulse = old.impulse;
        point.m_appliedImpulseLateral1 = old.lateral1;
        point.m_appliedImpulseLateral2 = old.lateral2;
        point.m_lifeTime = old.lifeTime + 1;
        break;
      }
    }
    manifold_->addManifoldPoint(point);
  }
}

void DiscBoxContact::runFallback(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                 const btDispatcherInfo& dispatchInfo, btManifoldResult* result) {
  if (!fallback_) {
    btCollisionAlgorithmConstructionInfo info(m_dispatcher, 0);
    info.m_manifold = manifold_;
    fallback_ = fallbackCreate_->CreateCollisionAlgorithm(info, body0, body1);
  }
  if (!usedFallback_) {
    manifold_->clearManifold();
    usedFallback_ = true;
  }
  result->setPersistentManifold(manifold_);
  fallback_->processCollision(body0, body1, dispatchInfo, result);
  result->refreshContactPoints();
}

}  // namespace fb
