#pragma once

// What the browser build's libc++ 13 and emscripten's C library lack of what the game uses:
// std::bit_cast, float and double to_chars/from_chars (shortest round trip, as the standard
// ones), and renameat2. Included into every file of the web build by the compiler; each piece
// steps aside where the library has its own (the desktop tests compare the two).

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

namespace fb::web {

// strtof for floats: reading as double and narrowing would round twice.
template <class Float>
Float parseFloat(const char* text, char** end) {
  if constexpr (std::is_same_v<Float, float>) {
    return std::strtof(text, end);
  } else {
    return std::strtod(text, end);
  }
}

// The shortest decimal that reads back as `value`, in the form printf's %e gives it: digits
// without the point, and the exponent of the first digit.
template <class Float>
void shortestDigits(Float value, std::string& digits, int& exponent) {
  char text[48];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    if (parseFloat<Float>(text, nullptr) == value) {
      break;
    }
  }
  const char* e = std::strchr(text, 'e');
  exponent = std::atoi(e + 1);
  digits.clear();
  for (const char* c = text; c != e; ++c) {
    if (*c >= '0' && *c <= '9') {
      digits += *c;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
}

// A whole number too long for its shortest digits is printed in full, as the standard does.
template <class Float>
std::string fixedForm(Float value, const std::string& digits, int exponent) {
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  if (exponent + 1 >= count) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
  }
  return digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<std::size_t>(exponent + 1));
}

inline std::string scientificForm(const std::string& digits, int exponent) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) {
    text += "." + digits.substr(1);
  }
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return text + tail;
}

// The shortest round trip in the shorter of fixed and scientific notation, or in fixed notation
// alone when `fixedOnly` (as std::chars_format::fixed asks).
template <class Float>
std::to_chars_result toChars(char* first, char* last, Float value, bool fixedOnly = false) {
  std::string text;
  if (value != value) {
    text = "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else if (value == 0) {
    text = std::signbit(value) ? "-0" : "0";
  } else {
    std::string digits;
    int exponent = 0;
    shortestDigits(value < 0 ? -value : value, digits, exponent);
    const std::string fixed = fixedForm(value < 0 ? -value : value, digits, exponent);
    const std::string scientific = scientificForm(digits, exponent);
    text = (value < 0 ? "-" : "") + (!fixedOnly && scientific.size() < fixed.size() ? scientific : fixed);
  }
  if (text.size() > static_cast<std::size_t>(last - first)) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// Parses as the standard from_chars does: no leading space or '+', no hexadecimal.
template <class Float>
std::from_chars_result fromChars(const char* first, const char* last, Float& value) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || !(std::strchr("0123456789.iInN", *digits) != nullptr && *digits != '\0')) {
    return {first, std::errc::invalid_argument};
  }
  std::string text(first, last);
  if (text.size() > static_cast<std::size_t>(digits - first) + 1 && digits[0] == '0' &&
      (digits[1] == 'x' || digits[1] == 'X')) {
    text.resize(static_cast<std::size_t>(digits - first) + 1);
  }
  char* end = nullptr;
  errno = 0;
  const Float parsed = parseFloat<Float>(text.c_str(), &end);
  if (end == text.c_str()) {
    return {first, std::errc::invalid_argument};
  }
  const char* stop = first + (end - text.c_str());
  // Too small for a normal number but not zero (a denormal) still counts as read.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) {
    return {stop, std::errc::result_out_of_range};
  }
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace fb::web

#if !defined(__cpp_lib_to_chars)
namespace std {
inline to_chars_result to_chars(char* first, char* last, float value) {
  return fb::web::toChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return fb::web::toChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
  return fb::web::toChars(first, last, value, format == chars_format::fixed);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return fb::web::toChars(first, last, value, format == chars_format::fixed);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return fb::web::fromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return fb::web::fromChars(first, last, value);
}
}  // namespace std
#endif

// No RENAME_NOREPLACE here: callers fall back to a plain rename after checking the name is free.
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE 1
inline int renameat2(int, const char*, int, const char*, unsigned int) {
  errno = EINVAL;
  return -1;
}
#endif
