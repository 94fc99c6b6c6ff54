#pragma once

// A component's designer fields are declared once, in a table of FieldDesc, which serves the
// scene loader (check and assign), the script mode's inspector (read, assign) and template
// copies (copy with references remapped).

#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset_ref.h"
#include "platform/core/json_float.h"  // for the readers of field values
#include "platform/core/object_id.h"

namespace fb {

class Component;

// How field values that name scene objects are turned into ids and back.
struct RefResolver {
  // Scene path -> object; an invalid id when nothing has that path.
  std::function<ObjectId(std::string_view path)> resolve;
  // Object -> path; empty text when the object is gone.
  std::function<std::string(ObjectId)> pathOf;
  // Template copies: an id inside the template maps to the copy's own object.
  std::function<ObjectId(ObjectId)> remap;
};

struct FieldDesc {
  std::string name;
  std::string kind;  // "float", "int", "bool", "text", "vector2", "object", "template", "picture", ...
  // Empty when `value` fits the field; otherwise the reason. References are checked for form
  // here and for existence by the caller through `referencePaths`.
  std::function<std::string(const nlohmann::json& value)> check;
  std::function<void(const nlohmann::json& value, std::vector<std::string>& paths)> referencePaths;
  std::function<void(Component&, const nlohmann::json& value, const RefResolver&)> assign;
  std::function<nlohmann::json(const Component&, const RefResolver&)> read;
  std::function<void(Component& to, const Component& from, const RefResolver&)> copy;
};

// Whether a JSON number fits a 32-bit float; a larger one would turn into infinity on the way in.
bool fitsFloat(const nlohmann::json& v);
inline constexpr const char* kTooLargeForFloat = "the number is too large for a 32-bit float";

// The member types a designer field or class-wide variable may have. Their JSON forms live in
// field.cpp, so that a component's translation unit never needs the JSON library.
template <typename T>
concept FieldValue = std::same_as<T, bool> || std::same_as<T, std::int32_t> || std::same_as<T, float> ||
    std::same_as<T, std::string> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, ObjectRef> || std::same_as<T, TemplateRef> ||
    std::same_as<T, AssetRef<AssetKind::Mesh>> || std::same_as<T, AssetRef<AssetKind::Texture>> ||
    std::same_as<T, AssetRef<AssetKind::Picture>> || std::same_as<T, AssetRef<AssetKind::Clip>>;

// A field whose member `access` finds in a component.
template <FieldValue Member>
FieldDesc makeMemberField(std::string name, std::function<Member&(Component&)> access);

// A field reached through `access`, which returns the member of a component of type Owner.
template <typename Owner, typename Member, typename Access>
FieldDesc makeFieldWith(std::string name, Access access) {
  static_assert(FieldValue<Member>, "a designer field must have one of the FieldValue types");
  return makeMemberField<Member>(
      std::move(name), [access](Component& c) -> Member& { return access(static_cast<Owner&>(c)); });
}

template <typename Owner, typename Member>
FieldDesc makeField(std::string name, Member Owner::*member) {
  return makeFieldWith<Owner, Member>(std::move(name), [member](Owner& o) -> Member& { return o.*member; });
}

// A class-wide variable of a component class, listed for the script mode's `statics`.
struct ClassVariableDesc {
  std::string name;  // "TimerManager.HitCount"
  std::function<nlohmann::json()> read;
  std::function<std::string(const nlohmann::json&)> write;  // empty when written, else the reason
};

template <FieldValue Value>
ClassVariableDesc makeClassVariable(std::string name, Value* variable);

}  // namespace fb
