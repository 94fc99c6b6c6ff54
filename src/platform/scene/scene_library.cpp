/*
 * Reads the ordered list of scene names, parses scenes on demand and has their objects built.
 * loadBuildList() must run first, because prepare() refuses a name that is not in the list.
 * Looking up, checking and building by name go through prepare() and its cache. Building hands the
 * plan to ObjectBuilder through PlanSource, which records the id made for each path so that
 * references can become object ids.
 */
#include "platform/scene/scene_library.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "platform/core/object_builder.h"

namespace fb {

// The argument has been moved from by the time parser_ is made, so the prefab path comes from the
// member; that needs assetDir_ to stay declared before parser_.
SceneLibrary::SceneLibrary(const ComponentRegistry& registry, std::filesystem::path assetDir)
    : registry_(registry), assetDir_(std::move(assetDir)), parser_(registry, assetDir_ / "prefabs") {}

// Every problem of the list is found; the list is used only when it has none.
std::string SceneLibrary::loadBuildList() {
  // Emptied first, so that a failed reload leaves an empty build list and not the former one.
  buildProblems_.clear();
  listedNames_.clear();
  buildList_.clear();
  const auto file = assetDir_ / "build.json";
  const std::string label = file.string();
  std::ifstream in(file);
  if (!in) {
    buildProblems_.push_back(label + ": the build list cannot be read");
    return buildProblems_.front();
  }
  nlohmann::json document;
  try {
    in >> document;
  } catch (const nlohmann::json::exception& error) {
    buildProblems_.push_back(label + ": " + error.what());
    return buildProblems_.front();
  }
  if (!document.is_object() || !document.contains("scenes") || !document["scenes"].is_array()) {
    buildProblems_.push_back(label + ": /scenes: expected an array of scene names");
    return buildProblems_.front();
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < document["scenes"].size(); ++i) {
    const auto& name = document["scenes"][i];
    const std::string where = label + ": /scenes/" + std::to_string(i);
    if (!name.is_string() || name.get<std::string>().empty()) {
      buildProblems_.push_back(where + ": expected a scene name");
    } else if (!seen.insert(name.get<std::string>()).second) {
      buildProblems_.push_back(where + ": \"" + name.get<std::string>() + "\" is listed twice");
    } else {
      listedNames_.push_back(name.get<std::string>());
    }
  }
  // One bad entry keeps buildList_ empty, while listedNames_ keeps the good names for checkAll().
  if (!buildProblems_.empty()) {
    std::string all = buildProblems_.front();
    for (std::size_t i = 1; i < buildProblems_.size(); ++i) {
      all += "\n" + buildProblems_[i];
    }
    return all;
  }
  buildList_ = listedNames_;
  return "";
}

int SceneLibrary::buildIndexOf(const std::string& name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

SceneParseResult SceneLibrary::prepare(const std::string& name) {
  // Only successes are cached, so a scene with problems is parsed again on the next call.
  if (auto cached = cache_.find(name); cached != cache_.end() && cached->second.scene) {
    return cached->second;
  }
  if (buildIndexOf(name) < 0) {
    const std::string problem = "no scene named \"" + name + "\" is in the build list";
    return {nullptr, problem, {problem}};
  }
  auto result = parser_.parseFile(assetDir_ / "scenes" / (name + ".json"), name);
  if (result.scene) {
    cache_[name] = result;
  }
  return result;
}

// The problems of the build list first, then every problem of each scene it names, in build
// order (also of the scenes named by a list that has problems elsewhere).
std::vector<std::string> SceneLibrary::checkAll() {
  std::vector<std::string> problems = buildProblems_;
  for (const auto& name : listedNames_) {
    // When the list has problems, buildList_ is empty and prepare() would refuse the name, so the
    // file is parsed directly, without caching.
    const SceneParseResult result = buildIndexOf(name) >= 0
                                        ? prepare(name)
                                        : parser_.parseFile(assetDir_ / "scenes" / (name + ".json"), name);
    problems.insert(problems.end(), result.problems.begin(), result.problems.end());
  }
  return problems;
}

std::string SceneLibrary::check(const std::string& name) {
  return prepare(name).error;
}

// A scene with problems builds nothing here; check() returns the reason.
void SceneLibrary::build(const std::string& name, ObjectBuilder& builder) {
  if (auto prepared = prepare(name); prepared.scene) {
    build(*prepared.scene, builder);
  }
}

namespace {

// A scene's plan as the builder's source: fields are assigned from the file's values, and
// references by path resolve to the objects made from the plan.
class PlanSource {
 public:
  using Node = ObjectPlan;

  // The lambda keeps the address of this object, so a PlanSource must not be copied or moved. It
  // reads ids_ when called, and a path without an object gives a default ObjectId.
  PlanSource() {
    resolver_.resolve = [this](std::string_view path) {
      auto it = ids_.find(std::string(path));
      return it == ids_.end() ? ObjectId{} : it->second;
    };
  }

  const std::string& name(const Node& plan) const { return plan.name; }
  bool active(const Node& plan) const { return plan.active; }
  const std::string& tag(const Node& plan) const { return plan.tag; }
  const Transform& local(const Node& plan) const { return plan.transform; }
  template <typename Visit>
  void forEachChild(const Node& plan, Visit&& visit) const {
    for (const auto& child : plan.children) {
      visit(child);
    }
  }
  // Must have run for each object before fill() runs for one that refers to it, since a reference
  // may point to an object later in the plan.
  void made(const Node& plan, const GameObject& object) { ids_[plan.path] = object.id(); }

  void fill(const Node& plan, GameObject& object, ObjectBuilder& builder) const {
    for (const auto& componentPlan : plan.components) {
      builder.addComponent(object, *componentPlan.type, [&](Component& component) {
        for (const auto& [key, value] : componentPlan.fields.items()) {
          // The parser keeps only keys it found on this type, so field(key) is not null here.
          componentPlan.type->field(key)->assign(component, value, resolver_);
        }
      });
    }
    for (const auto& binding : plan.bindings) {
      // Bindings come only from a button's on_click, so the plan has a button; the object must
      // have received its ui before this point.
      object.ui->button->onClick.push_back(
          {ObjectRef{ids_.at(binding.targetPath)}, binding.component, binding.action});
    }
  }

 private:
  std::unordered_map<std::string, ObjectId> ids_;
  RefResolver resolver_;
};

}  // namespace

void SceneLibrary::build(const ScenePlan& scene, ObjectBuilder& builder) {
  PlanSource source;
  std::vector<const ObjectPlan*> roots;
  roots.reserve(scene.roots.size());
  for (const auto& root : scene.roots) {
    roots.push_back(&root);
  }
  builder.build(source, roots);
}

}  // namespace fb
