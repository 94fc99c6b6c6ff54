#pragma once

#include <cstdint>
#include <functional>

namespace fb {

// Names a scene object. The generation makes an id of a removed object harmless: it no longer
// resolves, even after its slot is reused.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  bool valid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;

  std::uint64_t packed() const { return (std::uint64_t{generation} << 32) | index; }
  static ObjectId unpack(std::uint64_t bits) {
    return {static_cast<std::uint32_t>(bits & 0xffffffffu), static_cast<std::uint32_t>(bits >> 32)};
  }
};

// A designer-set reference to a scene object (also to a label, image, button, bar, sound player
// or camera: objects that carry that element). Empty when the designer left it unset.
struct ObjectRef {
  ObjectId id;
  bool empty() const { return !id.valid(); }
  friend bool operator==(ObjectRef, ObjectRef) = default;
};

// A reference to an object that is copied during play (a launcher's projectile, an effect). A
// template must not hold the object that copies it: each copy would copy the copier again.
struct TemplateRef : ObjectRef {};

}  // namespace fb

template <>
struct std::hash<fb::ObjectId> {
  std::size_t operator()(fb::ObjectId id) const noexcept { return std::hash<std::uint64_t>{}(id.packed()); }
};
