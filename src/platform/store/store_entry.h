#pragma once

#include <cstdint>
#include <string_view>

#include "platform/store/progress_store.h"

namespace fb {

// One value on its way from the game thread to the writer. The name views the store's key table,
// which outlives the writer, so a hand-over copies no strings.
struct StoreEntry {
  std::uint32_t index = 0;
  StoredValue::Type type = StoredValue::Type::Unset;
  std::int32_t intValue = 0;
  float floatValue = 0.0f;
  std::string_view name;
};

}  // namespace fb
