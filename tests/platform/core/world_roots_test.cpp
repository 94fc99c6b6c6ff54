#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace fb {
namespace {

std::vector<std::string> rootPaths(const World& world) {
  std::vector<std::string> paths;
  for (ObjectId root : world.roots()) {
    paths.push_back(world.pathOf(root));
  }
  return paths;
}

// Removed roots leave the lists lazily (so that removing every root of a big scene is linear);
// whatever state the lists are in, lookups and paths see exactly the live roots.
TEST(WorldRoots, RemovedRootsVanishAtOnceFromPathsAndLookups) {
  World world;
  std::vector<ObjectId> crates;
  for (int i = 0; i < 9; ++i) {
    crates.push_back(world.create("Crate").id());
  }
  world.keepAcrossScenes(world.create("Music").id());
  for (int i : {0, 2, 4, 6}) {
    world.remove(crates[i]);
  }
  EXPECT_EQ(rootPaths(world),
            (std::vector<std::string>{"Music", "Crate", "Crate#2", "Crate#3", "Crate#4", "Crate#5"}));
  EXPECT_EQ(world.findByPath("Crate"), crates[1]);
  EXPECT_EQ(world.findByPath("Crate#5"), crates[8]);
  EXPECT_FALSE(world.findByPath("Crate#6").valid());
  EXPECT_EQ(world.pathOf(crates[3]), "Crate#2");
  EXPECT_EQ(world.objectCount(), 6u);

  // New objects reuse the freed slots but join the end of the roots.
  const ObjectId late = world.create("Crate").id();
  EXPECT_EQ(world.pathOf(late), "Crate#6");
  for (ObjectId id : crates) {
    world.remove(id);
  }
  world.collectGarbage();
  EXPECT_EQ(rootPaths(world), (std::vector<std::string>{"Music", "Crate"}));
  EXPECT_EQ(world.findByPath("Crate"), late);
  std::size_t liveInSceneList = 0;
  for (ObjectId id : world.sceneRoots()) {
    liveInSceneList += world.get(id) != nullptr;
  }
  EXPECT_EQ(liveInSceneList, 1u);
}

TEST(WorldRoots, KeptRootsAndChildrenLeaveTheirListsToo) {
  World world;
  const ObjectId parent = world.create("Hall").id();
  const ObjectId first = world.create("Seat", parent).id();
  const ObjectId second = world.create("Seat", parent).id();
  const ObjectId kept = world.create("Music").id();
  world.keepAcrossScenes(kept);
  const ObjectId keptToo = world.create("Banner").id();
  world.keepAcrossScenes(keptToo);

  world.remove(first);
  world.remove(kept);
  EXPECT_EQ(world.pathOf(second), "Hall/Seat");
  EXPECT_EQ(world.get(parent)->children(), std::vector<ObjectId>{second});
  EXPECT_EQ(rootPaths(world), (std::vector<std::string>{"Banner", "Hall"}));
  EXPECT_TRUE(world.keptAcrossScenes(keptToo));
  EXPECT_FALSE(world.findByPath("Music").valid());
}

}  // namespace
}  // namespace fb
