#pragma once

// Contacts between a flat disc (Bullet's cylinder, axis along its local y) and a box, for
// Bullet's collision dispatcher. Bullet's general routine (GJK with an EPA fallback) finds one
// point a step for a disc on a box and costs several times this one: a sliding disc then tips
// into the floor and rests inside it. Here the disc's cap that faces the box gives three rim
// points at once (a disc on its rim: the line across its side, and two more), found in the box's
// frame; where the disc is not over a single face of the box (an edge, a corner, a box smaller
// than the disc) Bullet's own routine answers instead.
//
// Points are also made a little ahead of a fast disc (speculative contacts): the solver then
// stops it at the surface instead of digging it out of the floor a step after it went in.

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btVector3.h>

class btPersistentManifold;

namespace fb {

class DiscBoxContact : public btActivatingCollisionAlgorithm {
 public:
  // `fallback` makes Bullet's own algorithm for the pair; it shares this one's manifold.
  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    CreateFunc(btCollisionAlgorithmCreateFunc* fallback, bool discSecond);
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    btCollisionAlgorithmCreateFunc* fallback;
  };

  DiscBoxContact(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                 const btCollisionObjectWrapper* body1, btCollisionAlgorithmCreateFunc* fallback,
                 bool discSecond);
  ~DiscBoxContact() override;
  DiscBoxContact(const DiscBoxContact&) = delete;
  DiscBoxContact& operator=(const DiscBoxContact&) = delete;

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

 private:
  struct RimPoint {
    btVector3 onDisc;  // in the world
    btVector3 onFace;
    btScalar distance = 0.0f;  // negative inside the box
  };

  void replacePoints(const RimPoint* points, int count, const btVector3& worldNormal, btScalar approachInStep,
                     const btCollisionObject* disc);
  void runFallback(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                   const btDispatcherInfo& dispatchInfo, btManifoldResult* result);

  btPersistentManifold* manifold_ = nullptr;
  btCollisionAlgorithmCreateFunc* fallbackCreate_;
  btCollisionAlgorithm* fallback_ = nullptr;  // made the first time the disc leaves a face
  bool discSecond_;
  bool usedFallback_ = false;  // in the last step: its points stay for it to refresh
};

}  // namespace fb
