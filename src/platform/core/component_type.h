#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/field.h"

namespace fb {

class Component;

struct ActionDesc {
  std::string name;
  std::function<void(Component&)> run;
};

// Everything the engine knows about one component class: how to make one, its designer fields
// (in declared order), its button actions and its class-wide variables.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldDesc> fields;
  std::vector<ActionDesc> actions;
  std::vector<ClassVariableDesc> classVariables;
  // Whether the class has its own per-frame or fixed-step step; the loop visits only those
  // that do, so thousands of components that merely wait cost nothing per frame.
  bool updates = true;
  bool fixedUpdates = true;

  const FieldDesc* field(std::string_view fieldName) const;
  const ActionDesc* action(std::string_view actionName) const;
};

// Declares a component class once:
//   static const ComponentType& describe() {
//     static const ComponentType type = ComponentTypeBuilder<ShootOBJ>("ShootOBJ")
//         .field("waitingTime", &ShootOBJ::waitingTime)
//         .action("shootFresbe", &ShootOBJ::shootFresbe)
//         .build();
//     return type;
//   }
// Defaults are the member initialisers: a new component carries them.
template <typename T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(std::string name) {
    type_.name = std::move(name);
    type_.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    // A class that declares no update of its own names the base's, whose type is a member of
    // Component rather than of T.
    type_.updates = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    type_.fixedUpdates = !std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>;
  }

  template <typename Member>
  ComponentTypeBuilder& field(std::string name, Member T::*member) {
    type_.fields.push_back(makeField(std::move(name), member));
    return *this;
  }

  // Numbered fields backed by one array: arrayField("Gun", &T::Gun, 1) declares Gun1, Gun2, ...
  template <typename Element, std::size_t N>
  ComponentTypeBuilder& arrayField(const std::string& prefix, std::array<Element, N> T::*array,
                                   int firstNumber) {
    for (std::size_t i = 0; i < N; ++i) {
      type_.fields.push_back(
          makeFieldWith<T, Element>(prefix + std::to_string(firstNumber + static_cast<int>(i)),
                                    [array, i](T& owner) -> Element& { return (owner.*array)[i]; }));
    }
    return *this;
  }

  ComponentTypeBuilder& action(std::string name, void (T::*method)()) {
    type_.actions.push_back({std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }

  template <typename Value>
  ComponentTypeBuilder& classVariable(const std::string& name, Value* variable) {
    type_.classVariables.push_back(makeClassVariable(type_.name + "." + name, variable));
    return *this;
  }

  ComponentType build() { return std::move(type_); }

 private:
  ComponentType type_;
};

}  // namespace fb
