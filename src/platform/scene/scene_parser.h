#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_plan.h"

namespace fb {

class ComponentRegistry;

struct SceneParseResult {
  std::shared_ptr<const ScenePlan> scene;  // null when the file was refused
  std::string error;                       // "<file>: <JSON path or line/column>: <reason>" (the first)
  std::vector<std::string> problems;       // every problem found, each in the form above
};

// The text of the prefab file of that name, or nothing when there is none.
using PrefabSource = std::function<std::optional<std::string>(const std::string& name)>;

// Reads a scene file, places its prefabs, and checks everything it names: component types and
// fields, value types, asset names, references and button bindings. Either the whole scene is
// sound or it is refused with every problem found.
class SceneParser {
 public:
  SceneParser(const ComponentRegistry& registry, std::filesystem::path prefabDir);
  SceneParser(const ComponentRegistry& registry, PrefabSource prefabs);

  SceneParseResult parseFile(const std::filesystem::path& file, const std::string& sceneName) const;
  SceneParseResult parseText(const std::string& text, const std::string& fileLabel,
                             const std::string& sceneName) const;

 private:
  const ComponentRegistry& registry_;
  PrefabSource prefabs_;
};

}  // namespace fb
