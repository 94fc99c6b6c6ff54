/*
 * Changes what objects show and runs what their buttons are bound to, resolving every reference
 * through the world at the time of the call. The setters write straight into the object's UI or
 * mesh part. press checks that the button can be pressed and hands each binding to runAction,
 * which finds the object, the component and the action in turn. runAction returns a failure as
 * text, and press writes that text to the log.
 */
#include "platform/core/ui_controls.h"

#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/log/debug_log.h"

namespace fb {

void UiControls::setText(ObjectRef label, std::string text) {
  GameObject* target = world_.get(label);
  if (target && target->ui && target->ui->label) {
    target->ui->label->text = std::move(text);
  }
}

void UiControls::setTextColor(ObjectRef label, glm::vec4 color) {
  GameObject* target = world_.get(label);
  if (target && target->ui && target->ui->label) {
    target->ui->label->color = color;
  }
}

void UiControls::setPicture(ObjectRef image, const PictureRef& picture) {
  GameObject* target = world_.get(image);
  if (target && target->ui && target->ui->image) {
    target->ui->image->picture = picture.name;
  }
}

void UiControls::setInteractable(ObjectRef button, bool interactable) {
  GameObject* target = world_.get(button);
  if (target && target->ui && target->ui->button) {
    target->ui->button->interactable = interactable;
  }
}

void UiControls::setFill(ObjectRef bar, float fill) {
  GameObject* target = world_.get(bar);
  if (target && target->ui && target->ui->bar) {
    target->ui->bar->fill = fill;
  }
}

void UiControls::setMainTexture(ObjectRef model, const TextureRef& texture) {
  GameObject* target = world_.get(model);
  if (target && target->mesh) {
    target->mesh->texture = texture.name;
  }
}

bool UiControls::press(ObjectRef button) {
  GameObject* target = world_.get(button);
  if (!target || !target->activeInHierarchy() || !target->ui || !target->ui->button ||
      !target->ui->button->interactable) {
    return false;
  }
  // Copy: an action may change or remove the button.
  const auto bindings = target->ui->button->onClick;
  // A binding that fails is logged and the next ones still run. The result is true even then: it
  // says that the button took the press, not that its actions worked.
  for (const auto& binding : bindings) {
    if (auto problem = runAction(binding.target, binding.component, binding.action); !problem.empty()) {
      // If an action removed the button itself, pathOf gives an empty path and the line shows the
      // button as "".
      log_.line("button \"" + world_.pathOf(button.id) + "\": " + problem);
    }
  }
  return true;
}

std::string UiControls::runAction(ObjectRef target, std::string_view componentName,
                                  std::string_view actionName) {
  GameObject* owner = world_.get(target);
  if (!owner) {
    return "the object is gone";
  }
  Component* component = owner->component(componentName);
  if (!component) {
    return "the object has no component " + std::string(componentName);
  }
  const ActionDesc* action = component->type().action(actionName);
  if (!action) {
    return "component " + std::string(componentName) + " has no action \"" + std::string(actionName) + "\"";
  }
  // The action may remove its own object: World::remove only moves it to the garbage list, so the
  // component stays in memory until collectGarbage.
  action->run(*component);
  return "";
}

}  // namespace fb
