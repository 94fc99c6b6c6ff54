/*
 * Checks the exact strings numberText gives for floats and 32-bit integers, and that saturatingAdd
 * stops at the ends of the int32 range where a plain sum would overflow.
 */
#include "platform/ui/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace fb {
namespace {

struct FloatText {
  float value;
  const char* text;
};

// Labels show plain decimal text whatever the size of the number: never an exponent.
TEST(NumberText, FloatsArePlainDecimalText) {
  // The float nearest to 1.3 lies slightly below it, so the text must be a short one that still
  // names the float; the largest float spells out its 39 digits.
  const FloatText cases[] = {
      {0.0f, "0"},
      {3.0f, "3"},
      {0.5f, "0.5"},
      {1.3f, "1.3"},
      {-2.25f, "-2.25"},
      {100000.0f, "100000"},
      {1234567.0f, "1234567"},
      {1e10f, "10000000000"},
      {0.0001f, "0.0001"},
      {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
      {std::numeric_limits<float>::denorm_min(), "0.000000000000000000000000000000000000000000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numberText(c.value), c.text);
  }
}

TEST(NumberText, WholeNumbersAndSaturation) {
  EXPECT_EQ(numberText(std::int32_t{100000}), "100000");
  EXPECT_EQ(numberText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
  // A plain sum would land three below the minimum, so the result must stay there.
  EXPECT_EQ(saturatingAdd(std::numeric_limits<std::int32_t>::min() + 2, -5),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(saturatingAdd(std::numeric_limits<std::int32_t>::max(), 1),
            std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(saturatingAdd(7, -5), 2);
}

}  // namespace
}  // namespace fb
