#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/scene_plan.h"

namespace fb {

class ComponentRegistry;

struct SceneParseResult {
  std::shared_ptr<const ScenePlan> scene;  // null when the file was refused
  std::string error;                       // "<file>: <JSON path or line/column>: <reason>"
};

// Reads a scene file, places its prefabs, and checks everything it names: component types and
// fields, value types, asset names, references and button bindings. Either the whole scene is
// sound or it is refused with the first problem found.
class SceneParser {
 public:
  SceneParser(const ComponentRegistry& registry, std::filesystem::path prefabDir);

  SceneParseResult parseFile(const std::filesystem::path& file, const std::string& sceneName) const;
  SceneParseResult parseText(const std::string& text, const std::string& fileLabel,
                             const std::string& sceneName) const;

 private:
  const ComponentRegistry& registry_;
  std::filesystem::path prefabDir_;
};

}  // namespace fb
