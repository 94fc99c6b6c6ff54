#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/camera_math.h"
#include "platform/core/physics_sync.h"
#include "platform/core/world.h"

namespace fb {
namespace {

// Cameras made in one order and placed in the tree in another: the main camera is the tagged one,
// else the first shown one in tree order, whatever order they were made in.
TEST(MainCamera, IsTheTaggedOneElseTheFirstShownInTreeOrder) {
  struct Case {
    const char* name;
    bool tagLater;      // the camera made second (placed first in the tree) is tagged
    bool tagEarlier;    // the camera made first (placed second) is tagged
    bool hideLater;     // the camera made second is hidden
    bool hideEarlier;   // the camera made first is hidden
    const char* found;  // name of the result; empty: none
  };
  const Case cases[] = {
      {"untagged: first in the tree", false, false, false, false, "Later"},
      {"tagged wins over tree order", false, true, false, false, "Earlier"},
      {"tagged first in the tree", true, false, false, false, "Later"},
      {"hidden ones do not count", false, false, true, false, "Earlier"},
      {"hidden tagged one neither", false, true, false, true, "Later"},
      {"none shown", false, false, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& front = world.create("Front");
    GameObject& earlier = world.create("Earlier");
    GameObject& later = world.create("Later", front.id());
    for (auto [camera, tagged, hidden] :
         {std::tuple{&earlier, c.tagEarlier, c.hideEarlier}, std::tuple{&later, c.tagLater, c.hideLater}}) {
      camera->camera = CameraElement{};
      if (tagged) {
        camera->setTag("MainCamera");
      }
      camera->setActive(!hidden);
    }
    const GameObject* found = findMainCamera(world);
    EXPECT_EQ(found ? found->name() : std::string(), c.found);
  }
}

// Bodies are kept in one array; releasing one moves another into its place, and that one still
// follows its object.
TEST(PhysicsSyncBodies, ReleasingOneKeepsTheOthersFollowingTheirObjects) {
  World world;
  PhysicsSync sync(world);
  std::vector<ObjectId> boxes;
  for (int i = 0; i < 3; ++i) {
    GameObject& box = world.create("Box" + std::to_string(i));
    box.collider = ColliderDef{};
    box.local.position = {2.0f * static_cast<float>(i), 0.0f, 0.0f};
    sync.refreshBodies(box.id());
    boxes.push_back(box.id());
  }
  const glm::vec3 from{-5.0f, 0.0f, 0.0f};
  const glm::vec3 along{1.0f, 0.0f, 0.0f};
  EXPECT_EQ(sync.raycast(from, along), boxes[0]);

  sync.releaseBody(boxes[0]);
  EXPECT_FALSE(sync.bodyOf(ObjectRef{boxes[0]}).valid());
  EXPECT_TRUE(sync.bodyOf(ObjectRef{boxes[2]}).valid());
  EXPECT_EQ(sync.physics().bodyCount(), 2u);
  EXPECT_EQ(sync.raycast(from, along), boxes[1]);

  // The last box, now in the released one's place, moves in front of the middle one.
  world.get(boxes[2])->local.position = {1.0f, 0.0f, 0.0f};
  EXPECT_EQ(sync.raycast(from, along), boxes[2]);
  sync.releaseBody(boxes[2]);
  EXPECT_EQ(sync.raycast(from, along), boxes[1]);
  sync.releaseBody(boxes[1]);
  EXPECT_EQ(sync.raycast(from, along), std::nullopt);
  EXPECT_EQ(sync.physics().bodyCount(), 0u);
}

}  // namespace
}  // namespace fb
