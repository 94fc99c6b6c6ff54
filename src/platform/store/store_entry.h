#pragma once

#include <cstdint>
#include <string_view>

#include "platform/store/typed_value.h"

namespace fb {

// One value on its way from the game thread to the writer. The name views the store's key table,
// which outlives the writer, so a hand-over copies no strings.
struct StoreEntry {
  std::uint32_t index = 0;
  std::string_view name;
  TypedValue value;
};

}  // namespace fb
