#pragma once

// A scene file after parsing and checking: plain data, ready to be created in the engine.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/elements.h"
#include "platform/core/game_object.h"

namespace fb {

struct ComponentType;

// A reference as written in a scene or prefab file, made absolute: relative paths in a prefab
// start at the prefab's root, a leading "/" at the scene root.
struct ComponentPlan {
  const ComponentType* type = nullptr;
  std::string where;                                 // file and JSON path, for messages
  nlohmann::json fields = nlohmann::json::object();  // field name -> value; refs already absolute
};

struct BindingPlan {
  std::string where;
  std::string targetPath;
  std::string component;
  std::string action;
};

struct ObjectPlan {
  std::string name;
  std::string path;  // absolute, "#n" where siblings share the name
  bool active = true;
  std::string tag = "Untagged";
  Transform transform;
  std::optional<UiElement> ui;  // without bindings; those are in `bindings`
  std::vector<BindingPlan> bindings;
  std::optional<MeshElement> mesh;
  std::optional<AudioElement> audio;
  std::optional<CameraElement> camera;
  std::optional<ColliderDef> collider;
  std::optional<RigidBodyDef> rigidBody;
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
  bool prefabRoot = false;  // relative references below it start here
};

struct ScenePlan {
  std::string name;
  std::vector<ObjectPlan> roots;
};

}  // namespace fb
