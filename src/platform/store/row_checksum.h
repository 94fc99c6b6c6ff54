#pragma once

#include <cstdint>
#include <string_view>

#include "platform/store/typed_value.h"

namespace fb {

// SQLite checks the structure of its pages but not the values in them: a flipped bit in a stored
// coin count reads back as another count. Each row carries this checksum of its key and value.
// It covers the value as it reads back from the file (every NaN alike, -0 as 0), so a row written
// and read again always matches.
std::int64_t rowChecksum(std::string_view key, const TypedValue& value);

}  // namespace fb
