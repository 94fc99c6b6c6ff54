#pragma once

// The optional parts a scene object may carry besides its components: a UI element in screen
// pixels, a mesh, a sound source, a camera, a collider and a rigid body.

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object_id.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/text_align.h"
#include "platform/ui/ui_anchor.h"

namespace fb {

struct ActionBinding {
  ObjectRef target;
  std::string component;
  std::string action;
};

struct LabelPart {
  std::string text;
  glm::vec4 color{1.0f};
  float fontSize = 28.0f;
  TextAlign align = TextAlign::Center;
};

struct ImagePart {
  std::string picture;  // empty: a plain rectangle of `color`
  glm::vec4 color{1.0f};
};

struct ButtonPart {
  bool interactable = true;
  std::vector<ActionBinding> onClick;
};

struct BarPart {
  float fill = 1.0f;  // 0..1; larger values are kept as set
  glm::vec4 fillColor{0.2f, 0.8f, 0.3f, 1.0f};
};

// Screen-space element: the object's position is its centre in game pixels (origin bottom left)
// on the 420 x 800 design screen; its anchors say how it follows a screen of another size.
struct UiElement {
  glm::vec2 size{100.0f, 40.0f};
  UiAnchors anchors;
  std::optional<ImagePart> image;
  std::optional<LabelPart> label;
  std::optional<ButtonPart> button;
  std::optional<BarPart> bar;
};

struct MeshElement {
  std::string mesh;
  std::string texture;
  glm::vec4 color{1.0f};
  bool unlit = false;
};

// A sound source. Looping sources with playOnShow are music objects: they play while shown.
// Non-looping ones with playOnShow play their clip each time they are shown. Any source can
// also play a clip once on request (a sound player).
struct AudioElement {
  std::string clip;
  bool loop = false;
  bool playOnShow = false;
};

struct CameraElement {
  float fieldOfViewDegrees = 60.0f;  // vertical
  float nearPlane = 0.1f;
  float farPlane = 500.0f;
  glm::vec4 clearColor{0.55f, 0.75f, 0.95f, 1.0f};
};

}  // namespace fb
