#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_source.h"
#include "platform/scene/scene_parser.h"

namespace fb {

class ComponentRegistry;

// The scenes of the build: assets/build.json orders them (the build numbers), and each name is a
// file assets/scenes/NAME.json that uses prefabs from assets/prefabs/.
class SceneLibrary : public SceneSource {
 public:
  SceneLibrary(const ComponentRegistry& registry, std::filesystem::path assetDir);

  // Reads build.json; its problems (one a line), or empty.
  std::string loadBuildList();
  const std::vector<std::string>& buildList() const override { return buildList_; }
  // The scene's build number, or -1 when it is not in the build.
  int buildIndexOf(const std::string& name) const override;

  // The checked scene, parsed once and then kept.
  SceneParseResult prepare(const std::string& name);
  // Checks build.json and every scene it names: every problem, each "file: /json/path: reason";
  // empty when all are sound.
  std::vector<std::string> checkAll();

  std::string check(const std::string& name) override;
  void build(const std::string& name, ObjectBuilder& builder) override;
  // Creates the scene's objects and components (fields set, not yet started).
  static void build(const ScenePlan& scene, ObjectBuilder& builder);

  const std::filesystem::path& assetDir() const { return assetDir_; }

 private:
  const ComponentRegistry& registry_;
  std::filesystem::path assetDir_;
  SceneParser parser_;
  std::vector<std::string> buildList_;
  std::vector<std::string> listedNames_;  // the well-formed names of build.json, even when it has problems
  std::vector<std::string> buildProblems_;
  std::map<std::string, SceneParseResult> cache_;
};

}  // namespace fb
