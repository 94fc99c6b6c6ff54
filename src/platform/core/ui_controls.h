#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/core/asset_ref.h"
#include "platform/core/object_id.h"

namespace fb {

class DebugLog;
class World;

// The setters of what an object shows, and running the actions bound to its button. Each setter
// does nothing when the object lacks that part.
class UiControls {
 public:
  UiControls(World& world, DebugLog& log) : world_(world), log_(log) {}

  void setText(ObjectRef label, std::string text);
  void setTextColor(ObjectRef label, glm::vec4 color);
  void setPicture(ObjectRef image, const PictureRef& picture);
  void setInteractable(ObjectRef button, bool interactable);
  void setFill(ObjectRef bar, float fill);
  void setMainTexture(ObjectRef model, const TextureRef& texture);

  // Runs the button's bound actions if it is shown and interactable; false otherwise.
  bool press(ObjectRef button);
  // Runs a component's action by name; the problem, or empty when it ran.
  std::string runAction(ObjectRef target, std::string_view component, std::string_view action);

 private:
  World& world_;
  DebugLog& log_;
};

}  // namespace fb
