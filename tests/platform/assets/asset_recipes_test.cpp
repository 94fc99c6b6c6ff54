// The recipe registry without the game's art: the platform's own white, tables added by name, and
// a table refused whole when one of its names is taken.

#include "platform/assets/asset_recipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/assets/asset_names.h"
#include "platform/assets/generated_assets.h"

namespace fb {
namespace {

// Adds small tables of recipes to the registry and asks for the results by name and kind. The
// registry is shared by the whole process, so added names stay for later tests, and the tests use
// names of their own that start with "test_". The picture made here is a plain square whose bytes
// are all 200, which sets it apart from the platform's white.
Image solid(int size) {
  Image image;
  image.width = size;
  image.height = size;
  image.rgba.assign(static_cast<std::size_t>(size) * size * 4, 200);
  return image;
}

TEST(AssetRecipes, ThePlatformMakesItsOwnWhitePictureAndTexture) {
  GeneratedAssets assets;
  for (const Image* white : {assets.picture("white"), assets.texture("white")}) {
    ASSERT_NE(white, nullptr);
    EXPECT_GT(white->width, 0);
    // Checks all four channels of each pixel, so the white is also fully opaque.
    EXPECT_TRUE(std::all_of(white->rgba.begin(), white->rgba.end(), [](std::uint8_t v) { return v == 255; }));
  }
  EXPECT_TRUE(assets.texture("white")->repeat);
  EXPECT_FALSE(assets.picture("white")->repeat);
  // A name belongs to its kind: "white" as a picture and a texture gives no mesh or clip of that
  // name.
  EXPECT_EQ(assets.mesh("white"), nullptr);
  EXPECT_EQ(assets.clip("white"), nullptr);
}

TEST(AssetRecipes, AnAddedTableMakesItsNamesInItsOrder) {
  AssetRecipes::add(RecipeTable<PictureRecipe>{{"test_small", [](TextOnDemand&) { return solid(2); }},
                                               {"test_large", [](TextOnDemand&) { return solid(6); }}});
  EXPECT_TRUE(assetExists(AssetKind::Picture, "test_small"));
  EXPECT_FALSE(assetExists(AssetKind::Texture, "test_small"));
  const auto names = assetNames(AssetKind::Picture);
  const auto small = std::find(names.begin(), names.end(), "test_small");
  ASSERT_NE(small, names.end());
  // The two names stand side by side in the order of the table, with nothing sorted in between.
  EXPECT_EQ(*(small + 1), "test_large");

  GeneratedAssets assets;
  ASSERT_NE(assets.picture("test_large"), nullptr);
  EXPECT_EQ(assets.picture("test_large")->width, 6);
  // Compares addresses, not pixels: the second call must return the very same image.
  EXPECT_EQ(assets.picture("test_large"), assets.picture("test_large")) << "made once and kept";
  EXPECT_EQ(assets.picture("no_such_picture"), nullptr);
}

TEST(AssetRecipes, ATableWithATakenNameIsRefusedWhole) {
  // The free name comes before the taken one on purpose: adding row by row would leave
  // "test_fresh" behind when "white" is refused.
  const RecipeTable<TextureRecipe> clashing{{"test_fresh", [] { return solid(2); }},
                                            {"white", [] { return solid(2); }}};
  EXPECT_THROW(AssetRecipes::add(clashing), std::invalid_argument);
  EXPECT_FALSE(assetExists(AssetKind::Texture, "test_fresh"));

  // Neither name is registered yet, so the clash lies within the table itself, and not even the
  // first of the two may stay.
  const RecipeTable<ClipRecipe> twice{{"test_twice", [] { return SoundClip{}; }},
                                      {"test_twice", [] { return SoundClip{}; }}};
  EXPECT_THROW(AssetRecipes::add(twice), std::invalid_argument);
  EXPECT_FALSE(assetExists(AssetKind::Clip, "test_twice"));
}

}  // namespace
}  // namespace fb
