#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "platform/physics/collider_geometry.h"
#include "platform/physics/disc_box_contact.h"
#include "platform/physics/trigger_pairs.h"

namespace fb {
namespace {

// Contact points at most this far apart (metres) count as touching for triggers. Bullet keeps
// points up to a couple of centimetres apart in its manifolds; those are near, not touching.
constexpr float kTouchMargin = 0.001f;
// Rays are cut at 10 km: levels are far smaller, and beyond that single-precision steps get coarse.
constexpr float kLongestRay = 10000.0f;
// Manifold and algorithm pools, preallocated once per world. A level has tens of bodies in
// contact at a time; past the pools Bullet falls back to the heap.
constexpr int kContactPoolSize = 512;
constexpr std::size_t kMostKeptProblems = 64;
constexpr float kSecondsStillBeforeSleep = 0.5f;
// Contact solver passes per step. Discs get their whole footprint from the contact routine at
// once, so they settle in fewer passes than Bullet's default of ten; the disc table and the
// bounce off a wall hold at three.
constexpr int kSolverIterations = 3;

// Triggers get a filter group of their own so the broadphase pairs them with static and
// kinematic colliders too (those never pair with each other).
constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
// Named groups of bodies that pass through one another take the filter bits above Bullet's own.
constexpr int kFirstGroupBit = 6;
constexpr int kMostGroups = 31 - kFirstGroupBit;

btVector3 toBt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion toBt(glm::quat q) {
  return {q.x, q.y, q.z, q.w};
}
glm::quat toGlm(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

bool finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string describe(glm::vec3 v) {
  std::ostringstream out;
  out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
  return out.str();
}

std::unique_ptr<btCollisionShape> makeShape(const ColliderGeometry& geometry) {
  const glm::vec3 half = geometry.half;
  switch (geometry.shape) {
    case ColliderShape::Box:
      return std::make_unique<btBoxShape>(toBt(half));
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(half.x);
    case ColliderShape::Cylinder:
      return std::make_unique<btCylinderShape>(toBt(half));
    case ColliderShape::Capsule:
      return std::make_unique<btCapsuleShape>(half.x, 2.0f * (half.y - half.x));
  }
  return std::make_unique<btBoxShape>(toBt(half));
}

btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
  return info;
}

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// A velocity's share kept over a step under a damping: Bullet works it out for every body and
// step, twice; bodies share a few dampings and every step is as long as the last.
class DampingFactor {
 public:
  btScalar over(btScalar damping, btScalar seconds) {
    if (damping != damping_ || seconds != seconds_) {
      damping_ = damping;
      seconds_ = seconds;
      factor_ = btPow(btScalar(1) - damping, seconds);
    }
    return factor_;
  }

 private:
  btScalar damping_ = -1.0f;
  btScalar seconds_ = -1.0f;
  btScalar factor_ = 1.0f;
};

// Bullet's world without continuous collision: no body ever has a motion threshold for it, yet
// the world would predict every body's next place each step only to find that out.
class DiscreteWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override {}

  // Bullet's own damping and place a step ahead (for the bounds that reach it), with the damping
  // factors kept from step to step. A sleeping body has no velocity to damp and stays where it is;
  // its place ahead is made again the step it wakes, before anything reads it.
  void predictUnconstraintMotion(btScalar seconds) override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody& body = *m_nonStaticRigidBodies[i];
      if (body.isStaticOrKinematicObject() || body.getActivationState() == ISLAND_SLEEPING)
        continue;
      body.setLinearVelocity(body.getLinearVelocity() * linear_.over(body.getLinearDamping(), seconds));
      body.setAngularVelocity(body.getAngularVelocity() * angular_.over(body.getAngularDamping(), seconds));
      body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
  }

 private:
  DampingFactor linear_;
  DampingFactor angular_;
};

Motion motionOf(const std::optional<RigidBodyDef>& body) {
  if (!body)
    return Motion::Static;
  if (body->kinematic)
    return Motion::Kinematic;
  return body->mass > 0.0f ? Motion::Dynamic : Motion::Static;
}

}  // namespace

struct PhysicsWorld::Impl {
  struct Slot {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;  // null while the slot is free
    ColliderGeometry geometry;
    std::optional<ColliderGeometry> aim;  // what rays hit instead of the collider
    float rayReach = 0.0f;                // a sphere round what rays hit, from its centre
    std::uint64_t userData = 0;
    std::uint32_t generation = 0;
    int groupBit = 0;  // 0: in no group
    Motion motion = Motion::Static;
    bool trigger = false;
    bool raycastable = true;
    bool frozenReported = false;
  };

  // The nearest raycastable collider a ray enters. Still colliders come from the broadphase,
  // among those whose bounds the ray crosses; moving bodies are all tested, since their bounds
  // in the broadphase lag one step behind them. The entry is solved exactly for each shape;
  // Bullet's own convex casts are off by millimetres. A collider the ray starts inside is
  // passed through, so a camera standing in a trigger volume still sees what is in front of it.
  struct NearestEntry : btBroadphaseRayCallback {
    NearestEntry(const Impl& owner, glm::vec3 from, glm::vec3 unit, float reach)
        : impl(owner), origin(from), direction(unit), nearest(reach) {
      for (int axis = 0; axis < 3; ++axis) {
        m_rayDirectionInverse[axis] = unit[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / unit[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
      }
      m_lambda_max = reach;
    }

    bool process(const btBroadphaseProxy* proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      const Slot& slot = impl.slots[static_cast<std::size_t>(object->getUserIndex())];
      if (slot.motion != Motion::Dynamic && !slot.aim)
        consider(slot);
      return true;
    }

    void consider(const Slot& slot) {
      if (!slot.raycastable)
        return;
      const btTransform& transform = slot.body->getWorldTransform();
      // The body's transform sits at the collider's centre; an aim volume is placed from there.
      const glm::vec3 offset = slot.aim ? slot.aim->center - slot.geometry.center : glm::vec3(0.0f);
      const glm::vec3 centre = slot.aim ? toGlm(transform * toBt(offset)) : toGlm(transform.getOrigin());
      if (passesBy(centre, slot.rayReach))
        return;
      const glm::vec3 localOrigin = toGlm(transform.invXform(toBt(origin))) - offset;
      const glm::vec3 localDirection = toGlm(transform.getBasis().transpose() * toBt(direction));
      const std::optional<float> entry =
          (slot.aim ? *slot.aim : slot.geometry).rayEntry(localOrigin, localDirection);
      if (entry && *entry < nearest) {
        nearest = *entry;
        hit = &slot;
      }
    }

    // Whether the ray, up to the nearest entry so far, stays clear of a sphere: most bodies are
    // far from it, and the exact test costs several times this one.
    bool passesBy(glm::vec3 centre, float radius) const {
      const glm::vec3 toCentre = centre - origin;
      const float along = glm::dot(toCentre, direction);
      if (along < -radius || along > nearest + radius)
        return true;
      return glm::dot(toCentre, toCentre) - along * along > radius * radius;
    }

    const Impl& impl;
    glm::vec3 origin;
    glm::vec3 direction;
    float nearest;
    const Slot* hit = nullptr;
  };

  explicit Impl(glm::vec3 gravity)
      : config(poolSizes()),
        dispatcher(&config),
        world(&dispatcher, &broadphase, &solver, &config),
        discOnBox(config.getCollisionAlgorithmCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE),
                  false),
        boxUnderDisc(config.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE),
                     true) {
    dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &discOnBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CYLINDER_SHAPE_PROXYTYPE, &boxUnderDisc);
    world.setGravity(toBt(gravity));
    // A missed frisbee comes to rest on the floor and stays for the rest of the level. Bullet
    // keeps a resting body awake (and its floor contact solved) for 2 s by default; half a second
    // is long enough that nothing in flight is put to sleep and saves most of a level's contact
    // work. The setting is Bullet's own and process-wide; every world uses the same value.
    gDeactivationTime = kSecondsStillBeforeSleep;
    world.getSolverInfo().m_numIterations = kSolverIterations;
    // Discs hardly overlap what they touch (their contacts come a step ahead of them), so the
    // ordinary velocity correction is enough and Bullet's extra position-only pass is not run.
    world.getSolverInfo().m_splitImpulse = false;
    // Only awake bodies move by themselves; setPose refreshes the others' bounds.
    world.setForceUpdateAllAabbs(false);
    // A moving body's broadphase bounds reach three of its half sizes ahead of it (Bullet's
    // prediction counts in sizes, not speeds), so a fast disc is taken out of the tree and put
    // back in every few steps instead of every step; wider bounds pair discs with more of a level's
    // walls than they save.
    broadphase.setVelocityPrediction(3.0f);
  }

  ~Impl() {
    for (Slot& slot : slots) {
      if (slot.body)
        world.removeRigidBody(slot.body.get());
    }
  }

  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // ---- ids

  Slot* find(BodyId id) {
    if (!id.valid() || id.index >= slots.size())
      return nullptr;
    Slot& slot = slots[id.index];
    return slot.body && slot.generation == id.generation ? &slot : nullptr;
  }
  const Slot* find(BodyId id) const { return const_cast<Impl*>(this)->find(id); }

  Slot* findDynamic(BodyId id) {
    Slot* slot = find(id);
    return slot && slot->motion == Motion::Dynamic ? slot : nullptr;
  }
  const Slot* findDynamic(BodyId id) const { return const_cast<Impl*>(this)->findDynamic(id); }

  BodyId idOf(const btCollisionObject& object) const {
    const auto index = static_cast<std::uint32_t>(object.getUserIndex());
    return BodyId{index, slots[index].generation};
  }

  std::uint32_t takeFreeSlot() {
    if (!freeSlots.empty()) {
      const std::uint32_t index = freeSlots.back();
      freeSlots.pop_back();
      return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
  }

  void releaseSlot(std::uint32_t index) {
    Slot& slot = slots[index];
    slot.body.reset();
    slot.shape.reset();
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    freeSlots.push_back(index);
  }

  // ---- bodies

  static btTransform transformOf(const Slot& slot, const Pose& pose) {
    const btQuaternion rotation = toBt(pose.rotation);
    const btVector3 origin = toBt(pose.position + pose.rotation * slot.geometry.center);
    return btTransform(rotation, origin);
  }

  static Pose poseOf(const Slot& slot) {
    const btTransform& transform = slot.body->getWorldTransform();
    Pose pose;
    pose.rotation = toGlm(transform.getRotation());
    pose.position = toGlm(transform.getOrigin());
    if (slot.geometry.center != glm::vec3(0.0f))
      pose.position -= pose.rotation * slot.geometry.center;
    return pose;
  }

  // Every shape lies inside the sphere through the corners of its half lengths; a little more
  // keeps rounding from ever turning a hit away.
  static float rayReachOf(const ColliderGeometry& geometry) {
    constexpr float kRoundingAllowance = 1.001f;
    return kRoundingAllowance * glm::length(geometry.half) + ColliderGeometry::kMinLength;
  }

  bool startsInside(const Slot& slot, const btVector3& point) const {
    const btVector3 local = slot.body->getWorldTransform().invXform(point);
    return slot.geometry.contains(toGlm(local));
  }

  std::unique_ptr<btRigidBody> makeBody(Slot& slot, const RigidBodyDef& def) {
    const float mass = slot.motion == Motion::Dynamic ? def.mass : 0.0f;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    if (mass > 0.0f)
      slot.shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, slot.shape.get(), inertia);
    info.m_linearDamping = def.linearDamping;
    info.m_angularDamping = def.angularDamping;
    info.m_friction = def.friction;
    info.m_restitution = def.restitution;
    auto body = std::make_unique<btRigidBody>(info);
    // Discs spin about their axis of symmetry, where the gyroscopic term is nothing; it is a
    // twentieth of a disc's step.
    body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    if (!def.useGravity) {
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    return body;
  }

  void addToWorld(Slot& slot) {
    btRigidBody& body = *slot.body;
    if (slot.motion == Motion::Kinematic) {
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // Kinematic bodies stay awake to push; triggers stay awake so the dispatcher tests them
    // against static colliders, which never wake.
    if (slot.motion == Motion::Kinematic || slot.trigger)
      body.setActivationState(DISABLE_DEACTIVATION);
    if (!slot.trigger && slot.groupBit != 0 && slot.motion == Motion::Dynamic) {
      addGrouped(slot);
      return;
    }
    if (!slot.trigger) {
      world.addRigidBody(&body);
      return;
    }
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    world.addRigidBody(&body, kTriggerGroup, btBroadphaseProxy::AllFilter);
  }

  // A grouped dynamic body is in its group's filter group only, and leaves that group out of what
  // it meets: two of them never pair in the broadphase.
  void addGrouped(Slot& slot) {
    world.addRigidBody(slot.body.get(), slot.groupBit, btBroadphaseProxy::AllFilter & ~slot.groupBit);
  }

  int groupBitOf(const std::string& group) {
    if (group.empty())
      return 0;
    auto known = std::find(groupNames.begin(), groupNames.end(), group);
    if (known == groupNames.end()) {
      if (static_cast<int>(groupNames.size()) == kMostGroups) {
        report("addBody: more than " + std::to_string(kMostGroups) + " collider groups; \"" + group +
               "\" collides with everything");
        return 0;
      }
      known = groupNames.insert(groupNames.end(), group);
    }
    return 1 << (kFirstGroupBit + static_cast<int>(known - groupNames.begin()));
  }

  // ---- stepping

  void collectMovedBodies() {
    moved.clear();
    for (std::uint32_t index : dynamicSlots) {
      Slot& slot = slots[index];
      if (slot.body->isActive()) {
        moved.emplace_back(slot.userData, poseOf(slot));
      } else if (slot.body->getActivationState() == DISABLE_SIMULATION && !slot.frozenReported) {
        reportFrozen(slot);
      }
    }
  }

  // Bullet takes a body whose bounds grew past a million metres out of the simulation.
  void reportFrozen(Slot& slot) {
    slot.frozenReported = true;
    report("body " + std::to_string(slot.userData) + " at " +
           describe(toGlm(slot.body->getWorldTransform().getOrigin())) +
           " moved too fast or too far and is frozen until setPose places it again");
  }

  static bool touching(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
      if (manifold.getContactPoint(i).getDistance() <= kTouchMargin)
        return true;
    }
    return false;
  }

  void collectTriggerContacts() {
    triggers.beginStep();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject& a = *manifold.getBody0();
      const btCollisionObject& b = *manifold.getBody1();
      const Slot& slotA = slots[static_cast<std::size_t>(a.getUserIndex())];
      const Slot& slotB = slots[static_cast<std::size_t>(b.getUserIndex())];
      if ((!slotA.trigger && !slotB.trigger) || !touching(manifold))
        continue;
      recordTouch(idOf(a), slotA, idOf(b), slotB);
    }
    triggers.endStep();
  }

  // The trigger comes first; of two triggers, the lower id.
  void recordTouch(BodyId idA, const Slot& a, BodyId idB, const Slot& b) {
    const bool aFirst = a.trigger && (!b.trigger || TriggerPairs::key(idA) < TriggerPairs::key(idB));
    if (aFirst) {
      triggers.touch(idA, idB, TriggerContact{a.userData, b.userData});
    } else {
      triggers.touch(idB, idA, TriggerContact{b.userData, a.userData});
    }
  }

  std::optional<ColliderGeometry> measureAim(const ColliderDef& collider, glm::vec3 scale) {
    if (!collider.aimSize)
      return std::nullopt;
    ColliderDef aim = collider;
    aim.size = *collider.aimSize;
    aim.center = collider.aimCenter;
    std::string problem;
    ColliderGeometry geometry = ColliderGeometry::measure(aim, scale, problem);
    if (!problem.empty())
      report("addBody: aim volume: " + problem);
    return geometry;
  }

  // ---- problems

  void report(std::string problem) {
    if (problems.size() < kMostKeptProblems) {
      problems.push_back(std::move(problem));
    } else {
      ++droppedProblems;
    }
  }

  bool acceptVector(const char* what, glm::vec3 v) {
    if (finite(v))
      return true;
    report(std::string(what) + ": " + describe(v) + " is not finite; ignored");
    return false;
  }

  bool acceptPose(const char* what, const Pose& pose) {
    const glm::vec4 q{pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w};
    const bool rotationUsable = std::isfinite(glm::dot(q, q)) && glm::dot(q, q) > 1e-12f;
    if (finite(pose.position) && rotationUsable)
      return true;
    report(std::string(what) + ": pose at " + describe(pose.position) + " is not finite; ignored");
    return false;
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DiscreteWorld world;
  DiscBoxContact::CreateFunc discOnBox;
  DiscBoxContact::CreateFunc boxUnderDisc;

  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> dynamicSlots;     // in the order they were added
  std::vector<std::uint32_t> aimedStillSlots;  // static and kinematic bodies with an aim volume
  std::vector<std::string> groupNames;         // a group's bit follows its place here
  std::size_t liveBodies = 0;
  std::vector<std::pair<std::uint64_t, Pose>> moved;
  TriggerPairs triggers;
  std::vector<std::string> problems;
  std::size_t droppedProblems = 0;
};

PhysicsWorld::PhysicsWorld(glm::vec3 gravity) : impl_(std::make_unique<Impl>(gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::addBody(std::uint64_t userData, const ColliderDef& collider,
                             const std::optional<RigidBodyDef>& body, const Pose& pose, glm::vec3 scale) {
  Impl& impl = *impl_;
  std::string problem;
  const ColliderGeometry geometry = ColliderGeometry::measure(collider, scale, problem);
  if (!problem.empty())
    impl.report("addBody: " + problem);
  std::optional<RigidBodyDef> def = body;
  if (def && !(std::isfinite(def->mass) && def->mass >= 0.0f)) {
    impl.report("addBody: mass " + std::to_string(def->mass) +
                " must be finite and not negative; using 1 kg");
    def->mass = 1.0f;
  }
  Pose start = pose;
  if (!impl.acceptPose("addBody", pose))
    start = Pose{};

  const std::uint32_t index = impl.takeFreeSlot();
  Impl::Slot& slot = impl.slots[index];
  slot.geometry = geometry;
  slot.userData = userData;
  slot.generation = slot.generation == 0 ? 1 : slot.generation;
  slot.motion = motionOf(def);
  slot.trigger = collider.trigger;
  slot.raycastable = collider.raycastable;
  slot.aim = impl.measureAim(collider, scale);
  slot.rayReach = Impl::rayReachOf(slot.aim.value_or(geometry));
  slot.groupBit = impl.groupBitOf(collider.group);
  slot.shape = makeShape(geometry);
  slot.body = impl.makeBody(slot, def.value_or(RigidBodyDef{}));
  slot.body->setUserIndex(static_cast<int>(index));
  start.rotation = glm::normalize(start.rotation);
  const btTransform transform = Impl::transformOf(slot, start);
  slot.body->setWorldTransform(transform);
  slot.body->setInterpolationWorldTransform(transform);
  impl.addToWorld(slot);
  if (slot.motion == Motion::Dynamic)
    impl.dynamicSlots.push_back(index);
  else if (slot.aim)
    impl.aimedStillSlots.push_back(index);
  ++impl.liveBodies;
  return BodyId{index, slot.generation};
}

void PhysicsWorld::removeBody(BodyId id) {
  Impl& impl = *impl_;
  Impl::Slot* slot = impl.find(id);
  if (!slot)
    return;
  impl.world.removeRigidBody(slot->body.get());
  if (slot->motion == Motion::Dynamic)
    std::erase(impl.dynamicSlots, id.index);
  if (slot->aim)
    std::erase(impl.aimedStillSlots, id.index);
  impl.triggers.forget(id);
  impl.releaseSlot(id.index);
  --impl.liveBodies;
}

void PhysicsWorld::removeBodies(const std::vector<BodyId>& ids) {
  Impl& impl = *impl_;
  std::vector<char> going(impl.slots.size(), 0);
  for (BodyId id : ids) {
    if (impl.find(id)) {
      going[id.index] = 1;
    }
  }
  // Every pair at once, from the end: the cache moves its last pair into a removed one's place.
  btOverlappingPairCache* pairs = impl.broadphase.getOverlappingPairCache();
  btBroadphasePairArray& pairArray = pairs->getOverlappingPairArray();
  while (pairArray.size() > 0) {
    const btBroadphasePair& last = pairArray[pairArray.size() - 1];
    pairs->removeOverlappingPair(last.m_pProxy0, last.m_pProxy1, &impl.dispatcher);
  }
  // Moving bodies in the order the world holds them, so that each is found where the search
  // starts (past the few that stay).
  btAlignedObjectArray<btRigidBody*>& moving = impl.world.getNonStaticRigidBodies();
  std::vector<char> removed(impl.slots.size(), 0);
  for (int i = 0; i < moving.size();) {
    const auto index = static_cast<std::size_t>(moving[i]->getUserIndex());
    if (going[index]) {
      impl.world.removeRigidBody(moving[i]);
      removed[index] = 1;
    } else {
      ++i;
    }
  }
  for (BodyId id : ids) {
    if (!going[id.index]) {
      continue;
    }
    going[id.index] = 0;  // a body named twice goes once
    if (!removed[id.index]) {
      impl.world.removeRigidBody(impl.slots[id.index].body.get());
    }
    impl.triggers.forget(id);
    impl.releaseSlot(id.index);
    --impl.liveBodies;
  }
  auto gone = [&impl](std::uint32_t index) { return !impl.slots[index].body; };
  std::erase_if(impl.dynamicSlots, gone);
  std::erase_if(impl.aimedStillSlots, gone);
}

bool PhysicsWorld::contains(BodyId id) const {
  return impl_->find(id) != nullptr;
}

void PhysicsWorld::setPose(BodyId id, const Pose& pose) {
  Impl& impl = *impl_;
  Impl::Slot* slot = impl.find(id);
  if (!slot || !impl.acceptPose("setPose", pose))
    return;
  Pose target = pose;
  target.rotation = glm::normalize(target.rotation);
  btRigidBody& body = *slot->body;
  const btTransform transform = Impl::transformOf(*slot, target);
  body.setWorldTransform(transform);
  // A kinematic body keeps its previous place as the interpolation start, so the next step
  // derives the velocity it pushes with from the move.
  if (slot->motion != Motion::Kinematic)
    body.setInterpolationWorldTransform(transform);
  if (slot->motion == Motion::Dynamic) {
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
    slot->frozenReported = false;
  }
  impl.world.updateSingleAabb(&body);
}

Pose PhysicsWorld::pose(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  return slot ? Impl::poseOf(*slot) : Pose{};
}

bool PhysicsWorld::isDynamic(BodyId id) const {
  return impl_->findDynamic(id) != nullptr;
}

void PhysicsWorld::addForce(BodyId id, glm::vec3 force) {
  Impl::Slot* slot = impl_->findDynamic(id);
  if (!slot || !impl_->acceptVector("addForce", force))
    return;
  slot->body->applyCentralForce(toBt(force));
  slot->body->activate(true);
}

void PhysicsWorld::addTorque(BodyId id, glm::vec3 torque) {
  Impl::Slot* slot = impl_->findDynamic(id);
  if (!slot || !impl_->acceptVector("addTorque", torque))
    return;
  slot->body->applyTorque(toBt(torque));
  slot->body->activate(true);
}

glm::vec3 PhysicsWorld::linearVelocity(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  return slot ? toGlm(slot->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setLinearVelocity(BodyId id, glm::vec3 velocity) {
  Impl::Slot* slot = impl_->findDynamic(id);
  if (!slot || !impl_->acceptVector("setLinearVelocity", velocity))
    return;
  slot->body->setLinearVelocity(toBt(velocity));
  slot->body->activate(true);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId id) const {
  const Impl::Slot* slot = impl_->find(id);
  return slot ? toGlm(slot->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId id, glm::vec3 velocity) {
  Impl::Slot* slot = impl_->findDynamic(id);
  if (!slot || !impl_->acceptVector("setAngularVelocity", velocity))
    return;
  slot->body->setAngularVelocity(toBt(velocity));
  slot->body->activate(true);
}

void PhysicsWorld::step(float seconds) {
  Impl& impl = *impl_;
  if (!(std::isfinite(seconds) && seconds > 0.0f)) {
    impl.report("step: " + std::to_string(seconds) + " s is not a positive finite time; not stepped");
    return;
  }
  // No substeps: exactly one internal step of exactly `seconds`.
  impl.world.stepSimulation(seconds, 0, seconds);
  impl.collectMovedBodies();
  impl.collectTriggerContacts();
}

std::vector<TriggerContact> PhysicsWorld::takeTriggerBegins() {
  return impl_->triggers.takeBegins();
}

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
  const float length = glm::length(direction);
  if (!finite(origin) || !std::isfinite(length) || length <= 0.0f || !(maxDistance > 0.0f)) {
    return std::nullopt;
  }
  const glm::vec3 unit = direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  Impl::NearestEntry nearest(*impl_, origin, unit, reach);
  impl_->broadphase.rayTest(toBt(origin), toBt(origin + unit * reach), nearest);
  for (std::uint32_t index : impl_->dynamicSlots) {
    nearest.consider(impl_->slots[index]);
  }
  for (std::uint32_t index : impl_->aimedStillSlots) {
    nearest.consider(impl_->slots[index]);
  }
  if (!nearest.hit)
    return std::nullopt;
  return RayHit{nearest.hit->userData, origin + unit * nearest.nearest, nearest.nearest};
}

const std::vector<std::pair<std::uint64_t, Pose>>& PhysicsWorld::movedBodies() const {
  return impl_->moved;
}

std::size_t PhysicsWorld::bodyCount() const {
  return impl_->liveBodies;
}

std::vector<std::string> PhysicsWorld::takeProblems() {
  Impl& impl = *impl_;
  if (impl.droppedProblems > 0) {
    impl.problems.push_back(std::to_string(impl.droppedProblems) + " more physics problems were not kept");
    impl.droppedProblems = 0;
  }
  std::vector<std::string> taken;
  taken.swap(impl.problems);
  return taken;
}

}  // namespace fb
