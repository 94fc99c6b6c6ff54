/*
 * Describes component members and class variables so that they can be checked, set, read and
 * copied through JSON without knowing their C++ type. For each supported type a Traits
 * specialisation gives the kind name, the check and the conversions both ways, and reference types
 * add functions for paths and remapping. makeMemberField and makeClassVariable wrap these in the
 * lambdas of a descriptor. The conversions from JSON rely on the check having passed, so a value
 * must go through check before assign.
 */
#include "platform/core/field.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/json_float.h"

namespace fb {

// Compared as double, before narrowing, because converting a value beyond the float range is
// undefined: 3e38 passes, 1e39 does not.
bool fitsFloat(const nlohmann::json& v) {
  return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

namespace field_detail {

// Left undefined on purpose of the lookup: a type without a specialisation below fails to compile
// instead of getting some default treatment.
template <typename T>
struct Traits;

template <>
struct Traits<bool> {
  static constexpr const char* kind = "bool";
  static std::string check(const nlohmann::json& v) { return v.is_boolean() ? "" : "expected true or false"; }
  static bool from(const nlohmann::json& v, const RefResolver&) { return v.get<bool>(); }
  static nlohmann::json to(bool v, const RefResolver&) { return v; }
};

// A value written 3.0 is refused although it is whole, because nlohmann keeps it as a
// floating-point number.
template <>
struct Traits<std::int32_t> {
  static constexpr const char* kind = "int";
  static std::string check(const nlohmann::json& v) {
    if (v.is_number_integer() && v.get<std::int64_t>() >= INT32_MIN && v.get<std::int64_t>() <= INT32_MAX) {
      return "";
    }
    if (v.is_number_unsigned() && v.get<std::uint64_t>() <= INT32_MAX) {
      return "";
    }
    return "expected a whole number in the 32-bit range";
  }
  static std::int32_t from(const nlohmann::json& v, const RefResolver&) { return v.get<std::int32_t>(); }
  static nlohmann::json to(std::int32_t v, const RefResolver&) { return v; }
};

template <>
struct Traits<float> {
  static constexpr const char* kind = "float";
  // Whole numbers pass as well, so 3 is as good as 3.0. The two messages tell a wrong type from a
  // number that is too large.
  static std::string check(const nlohmann::json& v) {
    if (!v.is_number()) {
      return "expected a number";
    }
    return fitsFloat(v) ? "" : kTooLargeForFloat;
  }
  static float from(const nlohmann::json& v, const RefResolver&) { return v.get<float>(); }
  static nlohmann::json to(float v, const RefResolver&) { return jsonFloat(v); }
};

template <>
struct Traits<std::string> {
  static constexpr const char* kind = "text";
  static std::string check(const nlohmann::json& v) { return v.is_string() ? "" : "expected a text"; }
  static std::string from(const nlohmann::json& v, const RefResolver&) { return v.get<std::string>(); }
  static nlohmann::json to(const std::string& v, const RefResolver&) { return v; }
};

// Shared by the vector types. For N = 3, [1, 2] fails on its length, [1, 2, "3"] on its last item
// and [1, 2, 1e39] on the float range.
template <int N>
std::string checkNumbers(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != N) {
    return "expected an array of " + std::to_string(N) + " numbers";
  }
  for (const auto& item : v) {
    if (!item.is_number()) {
      return "expected an array of " + std::to_string(N) + " numbers";
    }
    if (!fitsFloat(item)) {
      return kTooLargeForFloat;
    }
  }
  return "";
}

template <>
struct Traits<glm::vec2> {
  static constexpr const char* kind = "vector2";
  static std::string check(const nlohmann::json& v) { return checkNumbers<2>(v); }
  // Indexes without looking at the size, which is undefined for a missing element of a const
  // array; checkNumbers<2> must have passed.
  static glm::vec2 from(const nlohmann::json& v, const RefResolver&) {
    return {v[0].get<float>(), v[1].get<float>()};
  }
  // The braces give a JSON array of two numbers: nlohmann makes an object from such a list only
  // when each element is itself a pair that begins with a text.
  static nlohmann::json to(glm::vec2 v, const RefResolver&) { return {jsonFloat(v.x), jsonFloat(v.y)}; }
};

template <>
struct Traits<glm::vec3> {
  static constexpr const char* kind = "vector3";
  static std::string check(const nlohmann::json& v) { return checkNumbers<3>(v); }
  static glm::vec3 from(const nlohmann::json& v, const RefResolver&) {
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }
  static nlohmann::json to(glm::vec3 v, const RefResolver&) {
    return {jsonFloat(v.x), jsonFloat(v.y), jsonFloat(v.z)};
  }
};

template <>
struct Traits<ObjectRef> {
  static constexpr const char* kind = "object";
  // Looks only at the form. Whether the path leads to an object is not tested here; paths() hands
  // it out so that a caller can look it up.
  static std::string check(const nlohmann::json& v) {
    return v.is_null() || v.is_string() ? "" : "expected an object path or null";
  }
  static void paths(const nlohmann::json& v, std::vector<std::string>& out) {
    if (v.is_string()) {
      out.push_back(v.get<std::string>());
    }
  }
  static ObjectRef from(const nlohmann::json& v, const RefResolver& r) {
    return v.is_string() ? ObjectRef{r.resolve(v.get<std::string>())} : ObjectRef{};
  }
  // Both an empty reference and one whose object has no path are written as null, so reading the
  // result back gives an empty reference.
  static nlohmann::json to(ObjectRef v, const RefResolver& r) {
    if (v.empty()) {
      return nullptr;
    }
    auto path = r.pathOf(v.id);
    return path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
  }
  // Turns the id into the one the resolver gives for the copy. An empty reference stays empty and
  // never reaches the resolver.
  static ObjectRef remap(ObjectRef v, const RefResolver& r) {
    return v.empty() ? v : ObjectRef{r.remap(v.id)};
  }
};

// Check, paths and to are inherited, so a template is stored just like an object reference. Only
// from and remap are written again, since they must return a TemplateRef.
template <>
struct Traits<TemplateRef> : Traits<ObjectRef> {
  static constexpr const char* kind = "template";
  static TemplateRef from(const nlohmann::json& v, const RefResolver& r) {
    return {Traits<ObjectRef>::from(v, r)};
  }
  static TemplateRef remap(TemplateRef v, const RefResolver& r) { return {Traits<ObjectRef>::remap(v, r)}; }
};

template <AssetKind Kind>
struct Traits<AssetRef<Kind>> {
  // The last branch takes whatever is left, so a new asset kind would be called "mesh" until it
  // gets a branch of its own.
  static constexpr const char* kind = Kind == AssetKind::Picture   ? "picture"
                                      : Kind == AssetKind::Texture ? "texture"
                                      : Kind == AssetKind::Clip    ? "clip"
                                                                   : "mesh";
  static std::string check(const nlohmann::json& v) {
    // Null and an empty text both mean no asset, and pass before the name is looked up.
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
      return "";
    }
    if (!v.is_string()) {
      return std::string("expected the name of a ") + std::string(assetKindName(Kind)) + " or null";
    }
    // Unlike an object path, an asset name is looked up during the check, so a misspelt one is
    // reported with its kind and name.
    if (!assetExists(Kind, v.get<std::string>())) {
      return "no " + std::string(assetKindName(Kind)) + " is named \"" + v.get<std::string>() + "\"";
    }
    return "";
  }
  static AssetRef<Kind> from(const nlohmann::json& v, const RefResolver&) {
    return v.is_string() ? AssetRef<Kind>{v.get<std::string>()} : AssetRef<Kind>{};
  }
  static nlohmann::json to(const AssetRef<Kind>& v, const RefResolver&) {
    return v.empty() ? nlohmann::json(nullptr) : nlohmann::json(v.name);
  }
};

// Detects the optional functions, so plain types need no empty versions. Bool has no remap and is
// simply copied; TemplateRef has paths through its base and counts here too.
template <typename T>
concept RemapsOnCopy = requires(T v, const RefResolver& r) {
  Traits<T>::remap(v, r);
};
template <typename T>
concept HasPaths = requires(const nlohmann::json& v, std::vector<std::string>& out) {
  Traits<T>::paths(v, out);
};

}  // namespace field_detail

// The access function is copied into each lambda that needs it, so the descriptor does not depend
// on the caller's copy. It finds the member in whichever component it is given, which lets one
// descriptor serve every instance of the class.
template <FieldValue Member>
FieldDesc makeMemberField(std::string name, std::function<Member&(Component&)> access) {
  using Traits = field_detail::Traits<Member>;
  FieldDesc desc;
  desc.name = std::move(name);
  desc.kind = Traits::kind;
  desc.check = [](const nlohmann::json& v) { return Traits::check(v); };
  desc.referencePaths = [](const nlohmann::json& v, std::vector<std::string>& out) {
    // Decided at compile time, since the call would not compile for types without paths; for those
    // the lambda leaves the list as it was.
    if constexpr (field_detail::HasPaths<Member>) {
      Traits::paths(v, out);
    }
  };
  // Does not check: on a value of the wrong type nlohmann's get throws, or a reference silently
  // becomes empty.
  desc.assign = [access](Component& c, const nlohmann::json& v, const RefResolver& r) {
    access(c) = Traits::from(v, r);
  };
  // The cast is there because access takes only a non-const component; the member is read and not
  // changed.
  desc.read = [access](const Component& c, const RefResolver& r) {
    return Traits::to(access(const_cast<Component&>(c)), r);
  };
  desc.copy = [access](Component& to, const Component& from, const RefResolver& r) {
    const Member& value = access(const_cast<Component&>(from));
    // References go through the resolver, so a copied object can point at its own parts instead of
    // the source's. Other values, asset names among them, are taken over unchanged.
    if constexpr (field_detail::RemapsOnCopy<Member>) {
      access(to) = Traits::remap(value, r);
    } else {
      access(to) = value;
    }
  };
  return desc;
}

// Keeps the bare pointer, so the variable must outlive the descriptor, as a static one does.
template <FieldValue Value>
ClassVariableDesc makeClassVariable(std::string name, Value* variable) {
  using Traits = field_detail::Traits<Value>;
  ClassVariableDesc desc;
  desc.name = std::move(name);
  desc.read = [variable] { return Traits::to(*variable, RefResolver{}); };
  // Checks for itself, unlike a field's assign. Writing "abc" to a float returns "expected a
  // number" and leaves the variable as it was.
  desc.write = [variable](const nlohmann::json& v) {
    auto problem = Traits::check(v);
    if (problem.empty()) {
      *variable = Traits::from(v, RefResolver{});
    }
    return problem;
  };
  return desc;
}

// A type cannot stand in parentheses as a template argument.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FB_FIELD_VALUE(T)                                                            \
  template FieldDesc makeMemberField<T>(std::string, std::function<T&(Component&)>); \
  template ClassVariableDesc makeClassVariable<T>(std::string, T*);
// The template bodies are in this source file, so other files can link only against the types
// listed here. A new field type needs both a Traits specialisation above and a line in this list.
FB_FIELD_VALUE(bool)
FB_FIELD_VALUE(std::int32_t)
FB_FIELD_VALUE(float)
FB_FIELD_VALUE(std::string)
FB_FIELD_VALUE(glm::vec2)
FB_FIELD_VALUE(glm::vec3)
FB_FIELD_VALUE(ObjectRef)
FB_FIELD_VALUE(TemplateRef)
FB_FIELD_VALUE(AssetRef<AssetKind::Mesh>)
FB_FIELD_VALUE(AssetRef<AssetKind::Texture>)
FB_FIELD_VALUE(AssetRef<AssetKind::Picture>)
FB_FIELD_VALUE(AssetRef<AssetKind::Clip>)
#undef FB_FIELD_VALUE
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace fb
