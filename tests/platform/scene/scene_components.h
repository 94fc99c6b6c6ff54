/*
 * Gives tests a small component whose fields start at known defaults, so that a value read from a
 * scene can be told from one left alone. describe() ties the names used in scenes to the members,
 * and sceneRegistry() returns a registry with just this type added.
 */
#pragma once

// A component with one field of every kind the scene loader checks, and a registry with it.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"

namespace fb::test_support {

class Holder : public ComponentOf<Holder> {
 public:
  static const ComponentType& describe() {
    static const ComponentType type = ComponentTypeBuilder<Holder>("Holder")
                                          .field("amount", &Holder::amount)
                                          .field("count", &Holder::count)
                                          .field("on", &Holder::on)
                                          .field("title", &Holder::title)
                                          .field("spot", &Holder::spot)
                                          .field("target", &Holder::target)
                                          .field("icon", &Holder::icon)
                                          .field("copies", &Holder::copies)
                                          .action("Ping", &Holder::Ping)
                                          .build();
    return type;
  }

  void Ping() { ++pings; }

  float amount = 1.0f;
  std::int32_t count = 0;
  bool on = false;
  std::string title = "untitled";
  glm::vec3 spot{0.0f};
  ObjectRef target;
  PictureRef icon;
  TemplateRef copies;
  // Not described as a field, unlike the members above: it changes through Ping, which shows
  // whether the action ran.
  int pings = 0;
};

// Returned by value, so each caller can add further types to its own registry.
inline ComponentRegistry sceneRegistry() {
  ComponentRegistry registry;
  registry.add(Holder::describe());
  return registry;
}

}  // namespace fb::test_support
