/*
 * Turns the JSON text of a scene into a tree of object plans, or into a list of its problems.
 * Parse walks the objects depth first and expands each prefab, with its overrides, where it is
 * placed. Paths are assigned once the whole tree stands, and references are resolved after that,
 * because one may name an object further on. Ordinary problems are thrown as SceneError, caught
 * close to the failing step and gathered in one Problems list. A single entry in that list
 * withholds the plan from the caller.
 */
#include "platform/scene/scene_parser.h"

#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/component_registry.h"

namespace fb {
namespace {

using nlohmann::json;

// Root objects are level 1, so level 48 is accepted and 49 refused. This also bounds the recursion
// of the functions that walk the tree.
constexpr int kDeepestNesting = 48;
// A prefab placed by the scene itself has chain 0, so eight prefabs inside each other pass and the
// ninth is refused.
constexpr int kDeepestPrefabChain = 8;
// Far above any scene of the game (the largest has a few hundred); prefabs that place many
// copies of each other reach it long before they exhaust memory.
constexpr std::size_t kMostObjectsPerScene = 20000;

// One ordinary problem. The message already holds file and JSON path, because the place that
// catches it no longer knows them.
struct SceneError {
  std::string message;
};

// A limit that makes going on pointless (the scene would grow without bound): ends the parse.
struct SceneLimit {
  std::string message;
};

// Every problem of a file: each step that may fail runs in `attempt`, which notes its problem
// and lets the parse go on with the next key, component or object.
class Problems {
 public:
  // Catches SceneError alone: SceneLimit and the JSON library's exceptions pass through and end
  // the parse in parseText(). Attempts nest, and a problem noted by an inner one does not make the
  // outer step fail.
  template <typename Step>
  void attempt(Step&& step) {
    try {
      step();
    } catch (const SceneError& error) {
      add(error.message);
    }
  }
  void add(std::string message) { list_.push_back(std::move(message)); }
  bool empty() const { return list_.empty(); }
  // Moves the list out, so this is the last call to make on a Problems object.
  std::vector<std::string> take() { return std::move(list_); }

 private:
  std::vector<std::string> list_;
};

// Where a JSON value came from: the file label and its JSON path.
struct Where {
  std::string file;
  std::string pointer;
  // Returns a longer path and leaves the left side as it was, so one Where can serve many keys:
  // where / "objects" / 2 adds "/objects/2".
  Where operator/(const std::string& key) const { return {file, pointer + "/" + key}; }
  Where operator/(std::size_t index) const { return {file, pointer + "/" + std::to_string(index)}; }
  std::string text() const { return file + ": " + (pointer.empty() ? "/" : pointer); }
};

[[noreturn]] void fail(const Where& where, const std::string& reason) {
  throw SceneError{where.text() + ": " + reason};
}

std::string lineAndColumn(const std::string& text, std::size_t byte) {
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Records where parsing stopped. The DOM parser reports some errors (a number too large even for
// a double) without a position; a second pass with this handler finds it.
struct ErrorPosition final : nlohmann::json_sax<json> {
  // Counted from 1 by the JSON library; 0 means that no position was reported.
  std::size_t byte = 0;
  // The value handlers all return true because false would stop the pass before it reaches the
  // error.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t position, const std::string&, const json::exception&) override {
    byte = position;
    return false;
  }
};

// The text is read a second time only after a failure, to find the position; valid files pay for
// one parse.
json parseJson(const std::string& text, const std::string& fileLabel) {
  try {
    return json::parse(text);
  } catch (const json::exception& error) {
    ErrorPosition position;
    json::sax_parse(text, &position);
    std::string reason = error.what();
    // The library's messages begin with a tag such as "[json.exception.parse_error.101] ", which
    // is cut off up to and including the space after the bracket.
    if (auto close = reason.find("] ");
        reason.starts_with("[json.exception.") && close != std::string::npos) {
      reason = reason.substr(close + 2);
    }
    // The position counts from 1 and lineAndColumn() from 0. Zero is kept as it is, since
    // subtracting from an unsigned zero would wrap to a huge offset.
    throw SceneError{fileLabel + ": " + lineAndColumn(text, position.byte == 0 ? 0 : position.byte - 1) +
                     ": not valid JSON (" + reason + ")"};
  }
}

void requireObject(const json& value, const Where& where) {
  if (!value.is_object()) {
    fail(where, "expected a JSON object");
  }
}

// Adds its problems instead of throwing, so a misspelt key is reported and the caller still goes
// on to read the known ones.
void allowOnly(const json& object, const Where& where, std::initializer_list<const char*> keys,
               Problems& problems) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* allowed : keys) {
      known = known || key == allowed;
    }
    if (!known) {
      problems.add((where / key).text() + ": unknown key \"" + key + "\"");
    }
  }
}

// The fallback stands in for a missing key only. A key that is present with the wrong type, null
// included, is a problem; flag(), text() and numbers() follow the same rule.
float number(const json& object, const char* key, float fallback, const Where& where) {
  if (!object.contains(key)) {
    return fallback;
  }
  if (!object[key].is_number()) {
    fail(where / key, "expected a number");
  }
  // Has to come before the conversion, because turning a double outside float's range into a float
  // is undefined behaviour.
  if (!fitsFloat(object[key])) {
    fail(where / key, kTooLargeForFloat);
  }
  return object[key].get<float>();
}

bool flag(const json& object, const char* key, bool fallback, const Where& where) {
  if (!object.contains(key)) {
    return fallback;
  }
  if (!object[key].is_boolean()) {
    fail(where / key, "expected true or false");
  }
  return object[key].get<bool>();
}

std::string text(const json& object, const char* key, const std::string& fallback, const Where& where) {
  if (!object.contains(key)) {
    return fallback;
  }
  if (!object[key].is_string()) {
    fail(where / key, "expected a text");
  }
  return object[key].get<std::string>();
}

template <int N>
glm::vec<N, float> numbers(const json& object, const char* key, glm::vec<N, float> fallback,
                           const Where& where) {
  if (!object.contains(key)) {
    return fallback;
  }
  const json& value = object[key];
  // The length must match exactly: a colour with three numbers is refused, not filled up with a
  // default alpha.
  if (!value.is_array() || value.size() != N) {
    fail(where / key, "expected an array of " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> out(0.0f);
  for (int i = 0; i < N; ++i) {
    if (!value[i].is_number()) {
      // The index goes into the path, so a bad fourth colour value is reported at "/color/3".
      fail(where / key / static_cast<std::size_t>(i), "expected a number");
    }
    if (!fitsFloat(value[i])) {
      fail(where / key / static_cast<std::size_t>(i), kTooLargeForFloat);
    }
    out[i] = value[i].get<float>();
  }
  return out;
}

// A missing or empty name passes as an empty string without a lookup. A caller that cannot do
// without the asset must test for that itself, as parseMesh() does.
std::string assetName(const json& object, const char* key, AssetKind kind, const Where& where) {
  std::string name = text(object, key, "", where);
  if (!name.empty() && !assetExists(kind, name)) {
    fail(where / key, "no " + std::string(assetKindName(kind)) + " is named \"" + name + "\"");
  }
  return name;
}

// Rotation as Euler angles in degrees: yaw about y, then pitch about x, then roll about z.
glm::quat eulerDegrees(glm::vec3 angles) {
  // The rightmost factor acts on a vector first, so about fixed axes this is roll, pitch, yaw.
  // Reordering the factors would turn objects that use more than one angle differently.
  return glm::angleAxis(glm::radians(angles.y), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(angles.x), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(angles.z), glm::vec3(0, 0, 1));
}

// ["right", "top"]: across, then up.
UiAnchors anchors(const json& value, const Where& where) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_string() || !value[1].is_string()) {
    fail(where, "expected [across, up], such as [\"right\", \"top\"]");
  }
  const auto across = horizontalAnchorNamed(value[0].get<std::string>());
  if (!across) {
    fail(where / std::size_t{0}, "expected \"left\", \"centre\", \"right\" or \"stretch\"");
  }
  const auto up = verticalAnchorNamed(value[1].get<std::string>());
  if (!up) {
    fail(where / std::size_t{1}, "expected \"bottom\", \"centre\", \"top\" or \"stretch\"");
  }
  return {*across, *up};
}

// The first bad value throws and ends the whole ui block, so later values in it are not looked at
// until that one is corrected; unknown keys are merely noted. Bindings go out through `bindings`,
// because their targets can be checked only when the whole tree exists.
UiElement parseUi(const json& j, const Where& where, std::vector<BindingPlan>& bindings, Problems& problems) {
  requireObject(j, where);
  allowOnly(j, where, {"size", "anchor", "image", "label", "button", "bar"}, problems);
  UiElement ui;
  // Passing the field's current value as the fallback keeps the default declared in the struct;
  // the other parse functions do this too.
  ui.size = numbers<2>(j, "size", ui.size, where);
  if (j.contains("anchor")) {
    ui.anchors = anchors(j["anchor"], where / "anchor");
  }
  if (j.contains("image")) {
    const Where at = where / "image";
    requireObject(j["image"], at);
    allowOnly(j["image"], at, {"picture", "color"}, problems);
    ui.image = ImagePart{assetName(j["image"], "picture", AssetKind::Picture, at),
                         numbers<4>(j["image"], "color", glm::vec4(1.0f), at)};
  }
  if (j.contains("label")) {
    const Where at = where / "label";
    requireObject(j["label"], at);
    allowOnly(j["label"], at, {"text", "color", "size", "align"}, problems);
    LabelPart label;
    label.text = text(j["label"], "text", "", at);
    label.color = numbers<4>(j["label"], "color", label.color, at);
    label.fontSize = number(j["label"], "size", label.fontSize, at);
    std::string align = text(j["label"], "align", "center", at);
    // "center" matches none of the assignments and leaves the label's own default alignment.
    if (align == "left") {
      label.align = TextAlign::Left;
    } else if (align == "right") {
      label.align = TextAlign::Right;
    } else if (align != "center") {
      fail(at / "align", "expected \"left\", \"center\" or \"right\"");
    }
    ui.label = label;
  }
  if (j.contains("button")) {
    const Where at = where / "button";
    requireObject(j["button"], at);
    allowOnly(j["button"], at, {"interactable", "on_click"}, problems);
    // The click list starts empty. The bindings stay in the plan as paths until the scene is
    // built, when object ids exist to put in it.
    ui.button = ButtonPart{flag(j["button"], "interactable", true, at), {}};
    if (j["button"].contains("on_click")) {
      const json& list = j["button"]["on_click"];
      if (!list.is_array()) {
        fail(at / "on_click", "expected an array of {target, component, action}");
      }
      for (std::size_t i = 0; i < list.size(); ++i) {
        const Where item = at / "on_click" / i;
        requireObject(list[i], item);
        allowOnly(list[i], item, {"target", "component", "action"}, problems);
        BindingPlan binding;
        // Kept as text, because the binding is checked in resolveReferences(), where the JSON
        // position is no longer at hand.
        binding.where = item.text();
        binding.targetPath = text(list[i], "target", "", item);
        binding.component = text(list[i], "component", "", item);
        binding.action = text(list[i], "action", "", item);
        if (binding.targetPath.empty() || binding.component.empty() || binding.action.empty()) {
          fail(item, "a button binding needs a target, a component and an action");
        }
        bindings.push_back(binding);
      }
    }
  }
  if (j.contains("bar")) {
    const Where at = where / "bar";
    requireObject(j["bar"], at);
    allowOnly(j["bar"], at, {"fill", "fill_color"}, problems);
    BarPart bar;
    bar.fill = number(j["bar"], "fill", bar.fill, at);
    bar.fillColor = numbers<4>(j["bar"], "fill_color", bar.fillColor, at);
    ui.bar = bar;
  }
  return ui;
}

MeshElement parseMesh(const json& j, const Where& where, Problems& problems) {
  requireObject(j, where);
  allowOnly(j, where, {"mesh", "texture", "color", "unlit"}, problems);
  MeshElement mesh;
  mesh.mesh = assetName(j, "mesh", AssetKind::Mesh, where);
  // assetName() lets an empty name through, so the required mesh is enforced here.
  if (mesh.mesh.empty()) {
    fail(where / "mesh", "a mesh needs the name of a generated mesh");
  }
  mesh.texture = assetName(j, "texture", AssetKind::Texture, where);
  mesh.color = numbers<4>(j, "color", mesh.color, where);
  mesh.unlit = flag(j, "unlit", false, where);
  return mesh;
}

AudioElement parseAudio(const json& j, const Where& where, Problems& problems) {
  requireObject(j, where);
  allowOnly(j, where, {"clip", "loop", "play_on_show"}, problems);
  return AudioElement{assetName(j, "clip", AssetKind::Clip, where), flag(j, "loop", false, where),
                      flag(j, "play_on_show", false, where)};
}

CameraElement parseCamera(const json& j, const Where& where, Problems& problems) {
  requireObject(j, where);
  allowOnly(j, where, {"fov", "near", "far", "clear_color"}, problems);
  CameraElement camera;
  camera.fieldOfViewDegrees = number(j, "fov", camera.fieldOfViewDegrees, where);
  camera.nearPlane = number(j, "near", camera.nearPlane, where);
  camera.farPlane = number(j, "far", camera.farPlane, where);
  camera.clearColor = numbers<4>(j, "clear_color", camera.clearColor, where);
  // Tested after the defaults are filled in, so a file that sets only "near" is checked against
  // the default far plane.
  if (camera.nearPlane <= 0.0f || camera.farPlane <= camera.nearPlane) {
    fail(where, "a camera needs 0 < near < far");
  }
  return camera;
}

ColliderDef parseCollider(const json& j, const Where& where, Problems& problems) {
  requireObject(j, where);
  allowOnly(j, where, {"shape", "size", "center", "trigger", "raycast", "aim", "group"}, problems);
  ColliderDef collider;
  const std::string shape = text(j, "shape", "box", where);
  if (shape == "box") {
    collider.shape = ColliderShape::Box;
  } else if (shape == "sphere") {
    collider.shape = ColliderShape::Sphere;
  } else if (shape == "cylinder") {
    collider.shape = ColliderShape::Cylinder;
  } else if (shape == "capsule") {
    collider.shape = ColliderShape::Capsule;
  } else {
    fail(where / "shape", "expected \"box\", \"sphere\", \"cylinder\" or \"capsule\"");
  }
  collider.size = numbers<3>(j, "size", collider.size, where);
  collider.center = numbers<3>(j, "center", collider.center, where);
  collider.trigger = flag(j, "trigger", false, where);
  collider.raycastable = flag(j, "raycast", true, where);
  collider.group = text(j, "group", "", where);
  // Must follow the reading of size and center, which are the fallbacks here: an "aim" with only a
  // size keeps the collider's center. Without "aim", both aim fields keep the defaults of
  // ColliderDef.
  if (j.contains("aim")) {
    const json& aim = j.at("aim");
    const Where aimWhere = where / "aim";
    requireObject(aim, aimWhere);
    allowOnly(aim, aimWhere, {"size", "center"}, problems);
    collider.aimSize = numbers<3>(aim, "size", collider.size, aimWhere);
    collider.aimCenter = numbers<3>(aim, "center", collider.center, aimWhere);
  }
  return collider;
}

RigidBodyDef parseRigidBody(const json& j, const Where& where, Problems& problems) {
  requireObject(j, where);
  allowOnly(j, where, {"mass", "gravity", "kinematic", "drag", "angular_drag", "friction", "restitution"},
            problems);
  RigidBodyDef body;
  body.mass = number(j, "mass", body.mass, where);
  body.useGravity = flag(j, "gravity", body.useGravity, where);
  body.kinematic = flag(j, "kinematic", body.kinematic, where);
  body.linearDamping = number(j, "drag", body.linearDamping, where);
  body.angularDamping = number(j, "angular_drag", body.angularDamping, where);
  body.friction = number(j, "friction", body.friction, where);
  body.restitution = number(j, "restitution", body.restitution, where);
  // Zero is accepted; only a mass below it is refused.
  if (body.mass < 0.0f) {
    fail(where / "mass", "a mass cannot be negative");
  }
  return body;
}

// The state of parsing one scene: the problems, the object count and the prefabs read so far.
// Nothing resets it, so each scene needs a new Parse. It holds references to the registry and the
// prefab source, which must outlive it.
class Parse {
 public:
  Parse(const ComponentRegistry& registry, const PrefabSource& prefabs)
      : registry_(registry), prefabs_(prefabs) {}

  // The scene, or every problem found in it (in file order, references last).
  ScenePlan scene(const json& document, const Where& where, const std::string& sceneName) {
    requireObject(document, where);
    allowOnly(document, where, {"objects", "comment"}, problems_);
    if (!document.contains("objects") || !document["objects"].is_array()) {
      // Thrown outside an attempt, so it leaves scene() and ends the parse: without the array
      // there is nothing to go on with.
      fail(where / "objects", "a scene needs an array \"objects\"");
    }
    ScenePlan plan;
    plan.name = sceneName;
    const json& objects = document["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // Each root has its own attempt, so one that fails is left out of the plan while the rest
      // are still parsed.
      problems_.attempt([&] { plan.roots.push_back(object(objects[i], where / "objects" / i, 1, 0)); });
    }
    // The whole tree needs its paths before the first lookup. Both steps run even after earlier
    // problems, so that wrong references are reported in the same run.
    assignPaths(plan.roots, "");
    for (auto& root : plan.roots) {
      resolveReferences(plan.roots, root, "");
    }
    return plan;
  }

  Problems& problems() { return problems_; }

 private:
  // Checks depth and count before reading further, then either expands a prefab or reads a plain
  // object. Name, flags, transform and elements each fail on their own, so one object can report
  // several problems. A throw outside those attempts drops the object with its whole subtree.
  ObjectPlan object(const json& j, const Where& where, int depth, int prefabChain) {
    requireObject(j, where);
    if (depth > kDeepestNesting) {
      fail(where, "objects are nested deeper than " + std::to_string(kDeepestNesting) + " levels");
    }
    // The count never goes down, so objects dropped later for a problem still use up the
    // allowance. SceneLimit is not caught by attempt(), which is what stops prefabs that multiply.
    if (++objectCount_ > kMostObjectsPerScene) {
      throw SceneLimit{where.text() + ": the scene makes more than " + std::to_string(kMostObjectsPerScene) +
                       " objects (do prefabs place many copies of each other?)"};
    }
    // Comes before the key check because a placement allows other keys: "overrides", but no
    // "children" or "components".
    if (j.contains("prefab")) {
      return prefabInstance(j, where, depth, prefabChain);
    }
    allowOnly(j, where,
              {"name", "active", "tag", "position", "rotation", "scale", "ui", "mesh", "audio", "camera",
               "collider", "rigidbody", "components", "children", "comment"},
              problems_);
    ObjectPlan plan;
    problems_.attempt([&] { plan.name = objectName(j, where); });
    problems_.attempt([&] { plan.active = flag(j, "active", true, where); });
    problems_.attempt([&] { plan.tag = text(j, "tag", "Untagged", where); });
    problems_.attempt([&] { plan.transform.position = numbers<3>(j, "position", glm::vec3(0.0f), where); });
    problems_.attempt(
        [&] { plan.transform.rotation = eulerDegrees(numbers<3>(j, "rotation", glm::vec3(0.0f), where)); });
    problems_.attempt([&] { plan.transform.scale = numbers<3>(j, "scale", glm::vec3(1.0f), where); });
    elements(j, where, plan);
    if (j.contains("components")) {
      components(j["components"], where / "components", plan.components);
    }
    if (j.contains("children")) {
      const json& children = j["children"];
      if (!children.is_array()) {
        fail(where / "children", "expected an array of objects");
      }
      for (std::size_t i = 0; i < children.size(); ++i) {
        problems_.attempt([&] {
          // The level grows by one, but the prefab chain stays: children written in the same file
          // are no deeper in prefabs than their parent.
          plan.children.push_back(object(children[i], where / "children" / i, depth + 1, prefabChain));
        });
      }
    }
    return plan;
  }

  // Paths are built from names, with '/' between levels and '#' before the number of a repeated
  // name, so neither may occur in a name.
  static std::string objectName(const json& j, const Where& where) {
    std::string name = text(j, "name", "", where);
    if (name.empty()) {
      fail(where / "name", "every object needs a non-empty name");
    }
    if (name.find('/') != std::string::npos || name.find('#') != std::string::npos) {
      fail(where / "name", "an object name cannot contain '/' or '#'");
    }
    return name;
  }

  // Each element has its own attempt, so a faulty mesh does not hide a faulty camera on the same
  // object.
  void elements(const json& j, const Where& where, ObjectPlan& plan) {
    if (j.contains("ui")) {
      problems_.attempt([&] { plan.ui = parseUi(j["ui"], where / "ui", plan.bindings, problems_); });
    }
    if (j.contains("mesh")) {
      problems_.attempt([&] { plan.mesh = parseMesh(j["mesh"], where / "mesh", problems_); });
    }
    if (j.contains("audio")) {
      problems_.attempt([&] { plan.audio = parseAudio(j["audio"], where / "audio", problems_); });
    }
    if (j.contains("camera")) {
      problems_.attempt([&] { plan.camera = parseCamera(j["camera"], where / "camera", problems_); });
    }
    if (j.contains("collider")) {
      problems_.attempt([&] { plan.collider = parseCollider(j["collider"], where / "collider", problems_); });
    }
    if (j.contains("rigidbody")) {
      problems_.attempt([&] {
        // Looks at the JSON and not at plan.collider, so a collider that is present but faulty is
        // reported once, for its own fault.
        if (!j.contains("collider")) {
          fail(where / "rigidbody", "a rigid body needs a collider on the same object");
        }
        plan.rigidBody = parseRigidBody(j["rigidbody"], where / "rigidbody", problems_);
      });
    }
  }

  // A value that is not an array throws to the caller and costs the object; a single bad component
  // costs only itself.
  void components(const json& list, const Where& where, std::vector<ComponentPlan>& out) {
    if (!list.is_array()) {
      fail(where, "expected an array of components");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      problems_.attempt([&] { out.push_back(component(list[i], where / i)); });
    }
  }

  // An unknown type ends the component, since its fields cannot be checked without it. A bad field
  // is noted and the remaining ones are still checked.
  ComponentPlan component(const json& j, const Where& at) {
    requireObject(j, at);
    const std::string typeName = text(j, "type", "", at);
    const ComponentType* type = registry_.find(typeName);
    if (!type) {
      fail(at / "type",
           typeName.empty() ? "a component needs a \"type\"" : "unknown component \"" + typeName + "\"");
    }
    ComponentPlan component;
    component.type = type;
    component.where = at.text();
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      const json& value = item.value();
      if (key == "type") {
        continue;
      }
      problems_.attempt([&] {
        const FieldDesc* field = type->field(key);
        if (!field) {
          fail(at / key, "component " + typeName + " has no field \"" + key + "\"");
        }
        // check() returns the reason for a refusal, or an empty string. The accepted value stays
        // JSON until PlanSource assigns it to a real component.
        if (auto problem = field->check(value); !problem.empty()) {
          fail(at / key, problem);
        }
        component.fields[key] = value;
      });
    }
    return component;
  }

  // Works on the JSON before it is parsed: the prefab's content is copied, the placement's keys
  // are laid over its root, the overrides are applied, and the result goes through object() like a
  // handwritten object. Values from all three sources therefore meet the same checks.
  ObjectPlan prefabInstance(const json& j, const Where& where, int depth, int prefabChain) {
    allowOnly(j, where,
              {"prefab", "name", "active", "tag", "position", "rotation", "scale", "overrides", "comment"},
              problems_);
    const std::string prefabName = text(j, "prefab", "", where);
    if (prefabChain >= kDeepestPrefabChain) {
      fail(where / "prefab", "prefabs placed inside each other more than " +
                                 std::to_string(kDeepestPrefabChain) + " deep (does a prefab place itself?)");
    }
    // The name becomes part of a file path, so it has to be a plain name without '/' or "..".
    if (prefabName.empty() || prefabName.find('/') != std::string::npos ||
        prefabName.find("..") != std::string::npos) {
      fail(where / "prefab", "expected the name of a file in assets/prefabs");
    }
    // Names both the prefab and the place that uses it, because a problem may lie in either one.
    // Nested prefabs nest these labels.
    const std::string label = "prefabs/" + prefabName + ".json (placed at " + where.text() + ")";
    json content = prefabContent(prefabName, where, label);
    requireObject(content, Where{label, ""});
    // Done before the overrides, so an override at "" that sets "position" wins over the
    // placement's own "position".
    for (const char* key : {"name", "active", "tag", "position", "rotation", "scale"}) {
      if (j.contains(key)) {
        content[key] = j[key];
      }
    }
    if (j.contains("overrides")) {
      applyOverrides(content, j["overrides"], where / "overrides");
    }
    // The level stays the same because the placement and the prefab's root become one object; only
    // the chain grows.
    ObjectPlan plan = object(content, Where{label, ""}, depth, prefabChain + 1);
    // Makes this object the starting point for relative references below it, see
    // resolveReferences().
    plan.prefabRoot = true;
    return plan;
  }

  // Each prefab is read and parsed once per scene, however often it is placed.
  json prefabContent(const std::string& prefabName, const Where& where, const std::string& label) {
    // Hands out a copy, since each placement changes its content. A prefab that is missing or not
    // valid JSON never enters the cache, so it is reported again at each placement.
    if (auto cached = prefabCache_.find(prefabName); cached != prefabCache_.end()) {
      return cached->second;
    }
    const std::optional<std::string> text = prefabs_(prefabName);
    if (!text) {
      fail(where / "prefab", "no prefab named \"" + prefabName + "\"");
    }
    json content = parseJson(*text, label);
    prefabCache_[prefabName] = content;
    return content;
  }

  // Each override names an object inside the prefab by its path ("" is the root) and patches
  // its keys; "components" patches the fields of the first component of each named type.
  void applyOverrides(json& content, const json& overrides, const Where& where) {
    requireObject(overrides, where);
    for (const auto& item : overrides.items()) {
      problems_.attempt([&] { applyOverride(content, item.key(), item.value(), where / item.key()); });
    }
  }

  void applyOverride(json& content, const std::string& path, const json& patch, const Where& at) {
    requireObject(patch, at);
    // The pointer leads into `content`, so the changes below land directly in this placement's
    // copy.
    json* target = findInPrefab(content, path);
    if (!target) {
      fail(at, "the prefab has no object at \"" + path + "\"");
    }
    for (const auto& item : patch.items()) {
      const std::string& key = item.key();
      const json& value = item.value();
      // Two objects are merged, so {"ui": {"label": {"text": "Go"}}} changes the text and keeps
      // the label's colour and size. merge_patch() removes a nested key whose patch is null and
      // replaces arrays whole. In the remaining cases the value replaces the old one or is added,
      // and object() checks it afterwards.
      problems_.attempt([&] {
        if (key == "components") {
          overrideComponents(*target, value, at / key);
        } else if (key == "children" || key == "name") {
          fail(at / key, "overrides cannot rename objects or replace children");
        } else if (target->contains(key) && (*target)[key].is_object() && value.is_object()) {
          (*target)[key].merge_patch(value);
        } else {
          (*target)[key] = value;
        }
      });
    }
  }

  // Goes down the "children" arrays by name and returns null when a step fails. The first child
  // with a name wins, and "#2" finds nothing, because paths are not assigned yet. A prefab placed
  // inside this one is still unexpanded here: it can be found by its own "name" key, but not the
  // objects inside it.
  static json* findInPrefab(json& root, const std::string& path) {
    json* node = &root;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
      // Skips empty segments, so "/a//b" means the same as "a/b", and "" ends at the root.
      if (segment.empty()) {
        continue;
      }
      if (!node->contains("children") || !(*node)["children"].is_array()) {
        return nullptr;
      }
      json* next = nullptr;
      for (auto& child : (*node)["children"]) {
        if (child.is_object() && child.contains("name") && child["name"].is_string() &&
            child["name"].get<std::string>() == segment) {
          next = &child;
          break;
        }
      }
      if (!next) {
        return nullptr;
      }
      node = next;
    }
    return node;
  }

  // Finds the first component of each named type and replaces its fields whole, without merging. A
  // field the type does not have is written too, and component() reports it later.
  static void overrideComponents(json& target, const json& patch, const Where& where) {
    requireObject(patch, where);
    for (const auto& [typeName, fields] : patch.items()) {
      json* component = nullptr;
      if (target.contains("components") && target["components"].is_array()) {
        for (auto& candidate : target["components"]) {
          if (candidate.is_object() && candidate.contains("type") && candidate["type"].is_string() &&
              candidate["type"].get<std::string>() == typeName) {
            component = &candidate;
            break;
          }
        }
      }
      if (!component) {
        fail(where / typeName, "the object has no component " + typeName + " to override");
      }
      requireObject(fields, where / typeName);
      for (const auto& [field, value] : fields.items()) {
        (*component)[field] = value;
      }
    }
  }

  // Gives siblings of the same name distinct paths: two objects "Box" under "Room" become
  // "Room/Box" and "Room/Box#2". Numbers follow file order, so moving an object in the file can
  // change which one "#2" means.
  static void assignPaths(std::vector<ObjectPlan>& siblings, const std::string& parentPath) {
    std::map<std::string, int> seen;
    for (auto& plan : siblings) {
      int occurrence = ++seen[plan.name];
      std::string segment = occurrence == 1 ? plan.name : plan.name + "#" + std::to_string(occurrence);
      plan.path = parentPath.empty() ? segment : parentPath + "/" + segment;
      assignPaths(plan.children, plan.path);
    }
  }

  // `base` is the path of the nearest prefab root at or above the object, or empty outside
  // prefabs. It is passed by value, so a change made for one prefab does not reach its siblings.
  // In a prefab placed as "Shop", the reference "Door" means "Shop/Door".
  void resolveReferences(const std::vector<ObjectPlan>& roots, ObjectPlan& plan, std::string base) {
    if (plan.prefabRoot) {
      base = plan.path;
    }
    for (auto& component : plan.components) {
      for (auto item : component.fields.items()) {
        problems_.attempt([&] { resolveField(roots, plan, component, item.key(), item.value(), base); });
      }
    }
    for (auto& binding : plan.bindings) {
      problems_.attempt([&] {
        // The absolute path replaces the written one, because PlanSource looks up ids by the full
        // path from the scene root.
        binding.targetPath = absolutePath(roots, binding.targetPath, base, binding.where + "/target");
        // lookup() throws when it finds nothing, so the result can be dereferenced.
        const ObjectPlan* target = lookup(roots, binding.targetPath, binding.where);
        checkBinding(*target, binding);
      });
    }
    for (auto& child : plan.children) {
      resolveReferences(roots, child, base);
    }
  }

  // Reference fields hold one path; it is made absolute in place.
  static void resolveField(const std::vector<ObjectPlan>& roots, const ObjectPlan& owner,
                           const ComponentPlan& component, const std::string& key, json& value,
                           const std::string& base) {
    // Not null, because component() stores only keys that the type has.
    const FieldDesc* field = component.type->field(key);
    std::vector<std::string> paths;
    field->referencePaths(value, paths);
    // No path means there is nothing to resolve, and the value stays as it is.
    if (paths.empty()) {
      return;
    }
    const std::string where = component.where + "/" + key;
    value = absolutePath(roots, paths.front(), base, where);
    if (field->kind == "template") {
      refuseSelfCopy(value.get<std::string>(), owner.path, where);
    }
  }

  // A template that holds the object copying it would copy the copier with every copy.
  static void refuseSelfCopy(const std::string& templatePath, const std::string& ownerPath,
                             const std::string& where) {
    // The added slash matters: without it the template "Box" would seem to hold "Box2/Gun".
    if (ownerPath == templatePath || ownerPath.starts_with(templatePath + "/")) {
      throw SceneError{where + ": the template \"" + templatePath + "\" holds this object (\"" + ownerPath +
                       "\"), so each copy would copy its copier again, without end"};
    }
  }

  // Goes from type to object to action, so the message names the first link that is broken.
  // Component types are compared by address, which works because both pointers come from the same
  // registry.
  void checkBinding(const ObjectPlan& target, const BindingPlan& binding) const {
    const ComponentType* type = registry_.find(binding.component);
    if (!type) {
      throw SceneError{binding.where + ": unknown component \"" + binding.component + "\""};
    }
    bool onTarget = false;
    for (const auto& component : target.components) {
      onTarget = onTarget || component.type == type;
    }
    if (!onTarget) {
      throw SceneError{binding.where + ": the object \"" + binding.targetPath + "\" has no component " +
                       binding.component};
    }
    if (!type->action(binding.action)) {
      throw SceneError{binding.where + ": component " + binding.component + " has no action \"" +
                       binding.action + "\""};
    }
  }

  // A leading '/' starts at the scene root, other paths at the base. With the base "Shop", "/Door"
  // gives "Door" and "Door" gives "Shop/Door".
  static std::string absolutePath(const std::vector<ObjectPlan>& roots, const std::string& path,
                                  const std::string& base, const std::string& where) {
    std::string absolute;
    if (!path.empty() && path.front() == '/') {
      absolute = path.substr(1);
    } else if (base.empty()) {
      absolute = path;
    } else {
      absolute = base + "/" + path;
    }
    // Called only for its exception, so that a wrong path is reported at the reference that wrote
    // it.
    lookup(roots, absolute, where);
    return absolute;
  }

  // The object at a path; a plain segment must name exactly one sibling.
  static const ObjectPlan* lookup(const std::vector<ObjectPlan>& roots, const std::string& path,
                                  const std::string& where) {
    const std::vector<ObjectPlan>* level = &roots;
    const ObjectPlan* found = nullptr;
    std::stringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
      found = nullptr;
      int matches = 0;
      for (const auto& candidate : *level) {
        // The last part of the path, with its "#2" if it has one. For a root there is no '/',
        // rfind() gives npos, and npos + 1 wraps to 0, which takes the whole path.
        const std::string plain = candidate.path.substr(candidate.path.rfind('/') + 1);
        if (plain == segment) {
          found = &candidate;
        }
        // Counts bare names. With two objects "Box", the segment "Box" matches twice and is
        // refused as ambiguous, while "Box#2" equals no bare name and picks the second by its
        // path.
        if (candidate.name == segment) {
          ++matches;
        }
      }
      if (matches > 1) {
        throw SceneError{where + ": the reference \"" + path + "\" is ambiguous: " + std::to_string(matches) +
                         " objects there are named \"" + segment + "\" (rename them, or write \"" + segment +
                         "#2\")"};
      }
      if (!found) {
        throw SceneError{where + ": the reference \"" + path + "\" names no object of the scene"};
      }
      level = &found->children;
    }
    // A path without segments never enters the loop, so nothing was found.
    if (!found) {
      throw SceneError{where + ": an empty reference names no object (use null for none)"};
    }
    return found;
  }

  const ComponentRegistry& registry_;
  // Refers to the SceneParser's own function, which must stay alive during the parse.
  const PrefabSource& prefabs_;
  Problems problems_;
  std::size_t objectCount_ = 0;
  // The prefabs as read from their files, before placements and overrides change them.
  std::map<std::string, json> prefabCache_;
};

// The first problem leads the one-line message; --check-scenes lists them all.
std::string summary(const std::vector<std::string>& problems) {
  // Needs at least one problem. Three give the first one followed by "(and 2 more problems)".
  if (problems.size() == 1) {
    return problems.front();
  }
  return problems.front() + " (and " + std::to_string(problems.size() - 1) + " more problems)";
}

// Leaves `scene` null, by which callers recognise a failure. The summary has to be made before the
// list is moved away.
SceneParseResult refused(std::vector<std::string> problems) {
  SceneParseResult result;
  result.error = summary(problems);
  result.problems = std::move(problems);
  return result;
}

// Gives nullopt only when the file cannot be opened. An empty file gives an empty text, which
// parseJson() then reports as invalid JSON.
std::optional<std::string> readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace

// The lambda owns its copy of the directory, so the argument need not outlive the constructor.
SceneParser::SceneParser(const ComponentRegistry& registry, std::filesystem::path prefabDir)
    : registry_(registry), prefabs_([dir = std::move(prefabDir)](const std::string& name) {
        return readFile(dir / (name + ".json"));
      }) {}

// Takes a function that returns a prefab's text for its name, or nullopt when there is none, so
// prefabs need not come from files.
SceneParser::SceneParser(const ComponentRegistry& registry, PrefabSource prefabs)
    : registry_(registry), prefabs_(std::move(prefabs)) {}

SceneParseResult SceneParser::parseFile(const std::filesystem::path& file,
                                        const std::string& sceneName) const {
  const std::optional<std::string> text = readFile(file);
  if (!text) {
    return refused({file.string() + ": the scene file cannot be read"});
  }
  // Problems inside the file use the short label "scenes/NAME.json"; only an unreadable file is
  // reported with its full path.
  return parseText(*text, "scenes/" + file.filename().string(), sceneName);
}

// Every way a parse can fail ends in the same list: problems noted on the way stay, and an
// exception that stopped the parse is added behind them.
SceneParseResult SceneParser::parseText(const std::string& text, const std::string& fileLabel,
                                        const std::string& sceneName) const {
  Parse parse(registry_, prefabs_);
  try {
    json document = parseJson(text, fileLabel);
    auto plan = std::make_shared<ScenePlan>(parse.scene(document, Where{fileLabel, ""}, sceneName));
    // scene() can return a plan although problems were noted. Such a plan lacks the parts that
    // failed, so it is discarded.
    if (parse.problems().empty()) {
      return {std::move(plan), "", {}};
    }
  } catch (const SceneError& error) {
    parse.problems().add(error.message);
  } catch (const SceneLimit& limit) {
    parse.problems().add(limit.message);
  } catch (const json::exception& error) {
    // Raised by the JSON library itself, without a path inside the file, so only the file label
    // can be put in front.
    parse.problems().add(fileLabel + ": " + error.what());
  }
  return refused(parse.problems().take());
}

}  // namespace fb
