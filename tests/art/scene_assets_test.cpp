// Every asset name the scene files use is made by the game's art, and every name the art registers
// makes its asset: a scene cannot name a picture that draws as a white square. Lighter versions of
// meshes match their models.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/game_session.h"
#include "art/game_art.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/generated_assets.h"
#include "platform/core/component_registry.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Walks the JSON scene and prefab files into a map from asset kind to names, then asks a
// GeneratedAssets for each name and checks that something non-empty comes back. SceneAssetNames
// does the walk, using the component registry to tell which component fields hold assets, and
// makes() is the check shared by the scene-file test and the registered-name test. The other tests
// work from the registered names alone. Each test calls registerGameArt() first, because the name
// lists and the assets depend on that registration.
const fs::path kAssets = FRISBEE_ASSET_DIR;

using NamesByKind = std::map<AssetKind, std::set<std::string>>;

// Used twice: to match JSON keys of elements, and to match the kind string in a component's field
// table.
const std::map<std::string, AssetKind> kAssetKeys{{"mesh", AssetKind::Mesh},
                                                  {"texture", AssetKind::Texture},
                                                  {"picture", AssetKind::Picture},
                                                  {"clip", AssetKind::Clip}};

// Collects the asset names a scene or prefab file uses: the elements' "mesh", "texture", "picture"
// and "clip", and component fields whose field table says they hold an asset.
class SceneAssetNames {
 public:
  explicit SceneAssetNames(const ComponentRegistry& registry) : registry_(registry) {}

  // Recurses through arrays and objects at any depth; a bare number or string ends the walk. An
  // asset key whose value is not a string is walked like any other value.
  void collect(const json& j) {
    if (j.is_array()) {
      for (const json& item : j) {
        collect(item);
      }
      return;
    }
    if (!j.is_object()) {
      return;
    }
    for (const auto& [key, value] : j.items()) {
      // Component fields are judged by their declared kind, not by their key, so they leave the
      // general walk here.
      if (key == "components") {
        collectComponents(value);
      } else if (auto kind = kAssetKeys.find(key); kind != kAssetKeys.end() && value.is_string()) {
        add(kind->second, value);
      } else {
        collect(value);
      }
    }
  }

  const NamesByKind& names() const { return names_; }

 private:
  // A list of components with a "type" in scenes and prefabs, a map by type in overrides.
  void collectComponents(const json& components) {
    if (components.is_array()) {
      for (const json& c : components) {
        if (c.is_object() && c.contains("type") && c["type"].is_string()) {
          collectFields(c["type"].get<std::string>(), c);
        }
      }
    } else if (components.is_object()) {
      for (const auto& [type, fields] : components.items()) {
        collectFields(type, fields);
      }
    }
  }

  void collectFields(const std::string& typeName, const json& fields) {
    const ComponentType* type = registry_.find(typeName);
    // A fatal assertion only returns from this function: the failure is recorded and the walk goes
    // on with the next component.
    ASSERT_NE(type, nullptr) << "no component class " << typeName;
    for (const auto& [name, value] : fields.items()) {
      const FieldDesc* field = type->field(name);
      // In the list form the whole component object arrives here, so its "type" key is looked up
      // as a field too. Names without a field description are skipped.
      if (field == nullptr) {
        continue;
      }
      if (auto kind = kAssetKeys.find(field->kind); kind != kAssetKeys.end() && value.is_string()) {
        add(kind->second, value);
      }
    }
  }

  void add(AssetKind kind, const json& name) {
    // An empty name is left out, so it is never asked of the assets. The set drops repeats.
    if (!name.get<std::string>().empty()) {
      names_[kind].insert(name.get<std::string>());
    }
  }

  // Held by reference, so the registry must outlive the collector.
  const ComponentRegistry& registry_;
  NamesByKind names_;
};

// Reads only .json files directly inside the two folders, not in subfolders. Malformed JSON
// throws, which fails the test.
NamesByKind namesInSceneFiles() {
  ComponentRegistry registry;
  registerGameComponents(registry);
  SceneAssetNames names(registry);
  for (const char* folder : {"scenes", "prefabs"}) {
    for (const auto& entry : fs::directory_iterator(kAssets / folder)) {
      if (entry.path().extension() == ".json") {
        std::ifstream file(entry.path());
        names.collect(json::parse(file));
      }
    }
  }
  return names.names();
}

// A null result and an empty asset both count as not made.
bool makes(GeneratedAssets& assets, AssetKind kind, const std::string& name) {
  switch (kind) {
    case AssetKind::Mesh: {
      const MeshData* mesh = assets.mesh(name);
      return mesh != nullptr && !mesh->vertices.empty() && !mesh->indices.empty();
    }
    case AssetKind::Texture: {
      const Image* image = assets.texture(name);
      return image != nullptr && image->width > 0 && image->height > 0;
    }
    case AssetKind::Picture: {
      const Image* image = assets.picture(name);
      return image != nullptr && image->width > 0 && image->height > 0;
    }
    case AssetKind::Clip: {
      const SoundClip* clip = assets.clip(name);
      return clip != nullptr && clip->frames() > 0;
    }
  }
  return false;
}

TEST(SceneAssets, EveryAssetNameInTheSceneFilesMakesAnAsset) {
  registerGameArt();
  const NamesByKind used = namesInSceneFiles();
  for (AssetKind kind : {AssetKind::Mesh, AssetKind::Texture, AssetKind::Picture, AssetKind::Clip}) {
    // Without this, a walk that found nothing would leave the loop below empty and the test would
    // pass.
    EXPECT_TRUE(used.contains(kind)) << "the scene files name no " << assetKindName(kind)
                                     << ": is the walk blind?";
  }
  GeneratedAssets assets;
  for (const auto& [kind, names] : used) {
    for (const std::string& name : names) {
      EXPECT_TRUE(makes(assets, kind, name)) << assetKindName(kind) << " \"" << name << "\"";
    }
  }
}

TEST(SceneAssets, EveryRegisteredNameMakesItsAsset) {
  registerGameArt();
  GeneratedAssets assets;
  for (AssetKind kind : {AssetKind::Mesh, AssetKind::Texture, AssetKind::Picture, AssetKind::Clip}) {
    EXPECT_FALSE(assetNames(kind).empty()) << assetKindName(kind);
    for (std::string_view name : assetNames(kind)) {
      EXPECT_TRUE(makes(assets, kind, std::string(name))) << assetKindName(kind) << " \"" << name << "\"";
    }
  }
}

TEST(SceneAssets, EveryLighterMeshHasItsModelsPartsAndFewerTriangles) {
  registerGameArt();
  GeneratedAssets assets;
  int lighter = 0;
  for (std::string_view name : assetNames(AssetKind::Mesh)) {
    const MeshData* mesh = assets.mesh(name);
    // Fatal, since the pointer is dereferenced next.
    ASSERT_NE(mesh, nullptr) << name;
    if (mesh->lighterParts.empty()) {
      continue;
    }
    ++lighter;
    SCOPED_TRACE(std::string(name));
    // Fatal, because the loop uses one index for both lists.
    ASSERT_EQ(mesh->lighterParts.size(), mesh->parts.size());
    EXPECT_GT(mesh->lighterBelowPixels, 0.0f);
    for (std::size_t p = 0; p < mesh->parts.size(); ++p) {
      const MeshPart& full = mesh->parts[p];
      const MeshPart& light = mesh->lighterParts[p];
      EXPECT_EQ(light.texture, full.texture);
      EXPECT_GT(light.indexCount, 0u);
      // Under three quarters, in whole numbers: for 36 full indices the limit is 27, so 24 (8
      // triangles against 12) passes and 27 fails.
      EXPECT_LT(light.indexCount, full.indexCount * 3 / 4);
      // Lighter parts index the same buffer as the full ones, so their range must end within it.
      EXPECT_LE(light.firstIndex + light.indexCount, mesh->indices.size());
    }
  }
  // Keeps the test from passing when every mesh was skipped.
  EXPECT_GE(lighter, 2) << "the frisbees have lighter versions";
}

// Tests sharing a process each register the art, so a repeated call must leave the list equal.
TEST(SceneAssets, RegisteringTheArtTwiceChangesNothing) {
  registerGameArt();
  const auto pictures = assetNames(AssetKind::Picture);
  registerGameArt();
  EXPECT_EQ(assetNames(AssetKind::Picture), pictures);
}

}  // namespace
}  // namespace fb
