// The browser build's libc++ has no float to_chars/from_chars; the stand-ins it gets must print
// and read numbers exactly as the desktop's standard library does, or scenes, labels and script
// replies would differ between the two builds.

#include "platform/compat/web_libcxx.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace fb::web {
namespace {

template <class Float>
std::string standardText(Float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

template <class Float>
std::string standInText(Float value) {
  // Room to spare for the shortest form: a double needs at most 24 characters. Nothing is
  // terminated with a null, so the string is cut at result.ptr.
  char text[64];
  const auto result = toChars(text, text + sizeof text, value);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

// Labels print floats in fixed notation; a float's longest fixed form (the smallest denormal)
// takes 47 characters.
std::string standardFixedText(float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string standInFixedText(float value) {
  char text[64];
  const auto result = toChars(text, text + sizeof text, value, true);
  EXPECT_EQ(result.ec, std::errc());
  return std::string(text, result.ptr);
}

TEST(WebLibcxx, FloatsPrintAsTheStandardLibraryPrintsThem) {
  // Several entries sit where the shortest form changes notation: 0.001 stays "0.001" because a
  // tie in length goes to fixed, while 1e-4 becomes "1e-04", one character shorter than "0.0001".
  const float table[] = {0.2f,
                         1.5f,
                         -0.0f,
                         0.0f,
                         1e10f,
                         1e-4f,
                         123456.0f,
                         1234567.0f,
                         0.001f,
                         60.0f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::min(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};
  for (float value : table) {
    EXPECT_EQ(standInText(value), standardText(value)) << standardText(value);
  }
  std::mt19937 bits(7);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    // False only for NaN, so random infinities are still compared.
    if (value == value) {
      ASSERT_EQ(standInText(value), standardText(value));
    }
  }
}

TEST(WebLibcxx, FloatsInFixedNotationPrintAsTheStandardLibraryPrintsThem) {
  // 16777217 is 2^24 + 1, which a float can't hold; the literal rounds to 16777216 and that is
  // what both must print.
  const float table[] = {100000.0f,
                         1e10f,
                         1e-4f,
                         0.5f,
                         -3.25f,
                         16777217.0f,
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::denorm_min()};
  for (float value : table) {
    EXPECT_EQ(standInFixedText(value), standardFixedText(value)) << standardFixedText(value);
  }
  std::mt19937 bits(17);
  for (int i = 0; i < 100000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(value)) {
      ASSERT_EQ(standInFixedText(value), standardFixedText(value));
    }
  }
}

TEST(WebLibcxx, DoublesPrintAsTheStandardLibraryPrintsThem) {
  std::mt19937_64 bits(11);
  for (int i = 0; i < 50000; ++i) {
    const double value = std::bit_cast<double>(static_cast<std::uint64_t>(bits()));
    if (value == value) {
      ASSERT_EQ(standInText(value), standardText(value));
    }
  }
  // Random bit patterns spread evenly over the exponents, and only 10 of 2048 cover magnitudes
  // from 1 to 1024, about 240 of the 50000 above. This second loop fills in everyday sizes.
  std::mt19937 small(13);
  std::uniform_real_distribution<double> share(-1000.0, 1000.0);
  for (int i = 0; i < 50000; ++i) {
    const double value = share(small);
    ASSERT_EQ(standInText(value), standardText(value));
  }
}

TEST(WebLibcxx, NumbersReadAsTheStandardLibraryReadsThem) {
  // 3.4028236e38 is just too large for a float but fits a double, so the two halves of the loop
  // expect different outcomes from the same text.
  const std::string table[] = {"0.5", "-1e3", "1e-45", "3.4028236e38", "1e999", "-1e-999", "+1",
                               " 1",  "",     "-",     ".5",           "5.",    "0x10",    "1e",
                               "1e+", "inf",  "-nan",  "abc",          "12abc", "0.1f"};
  for (const std::string& text : table) {
    float standard = -7.0f;
    float standIn = -7.0f;
    const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto got = fromChars(text.data(), text.data() + text.size(), standIn);
    EXPECT_EQ(got.ec, expected.ec) << '"' << text << '"';
    // The stopping place matters as much as the value: "12abc" ends after 2 characters, and "1e"
    // after 1, since an exponent without digits is not part of the number.
    EXPECT_EQ(got.ptr - text.data(), expected.ptr - text.data()) << '"' << text << '"';
    // The value is compared only after a successful read, and not for "-nan", as NaN never equals
    // itself.
    if (expected.ec == std::errc() && standard == standard) {
      EXPECT_EQ(standIn, standard) << '"' << text << '"';
    }
    double standardDouble = -7.0;
    double standInDouble = -7.0;
    const auto expectedDouble = std::from_chars(text.data(), text.data() + text.size(), standardDouble);
    const auto gotDouble = fromChars(text.data(), text.data() + text.size(), standInDouble);
    EXPECT_EQ(gotDouble.ec, expectedDouble.ec) << '"' << text << '"';
    EXPECT_EQ(gotDouble.ptr - text.data(), expectedDouble.ptr - text.data()) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace fb::web
