/*
 * Decides from the text alone whether an address may be handed to the browser; nothing is looked
 * up or contacted. The checks run from cheap to specific, and the first one that fails supplies
 * the reason. admitWebAddress reduces that reason to a yes or no and logs a refusal when it has a
 * log.
 */
#include "platform/device/web_address.h"

#include <algorithm>
#include <cctype>

#include "platform/log/debug_log.h"

namespace fb {
namespace {

constexpr std::size_t kLongestAddress = 2048;

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The address as it may appear in the log: at most a line's worth, control characters shown as '?'.
std::string printable(std::string_view address) {
  constexpr std::size_t kShown = 200;
  std::string out(address.substr(0, kShown));
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      c = '?';
    }
  }
  return address.size() > kShown ? out + "..." : out;
}

}  // namespace

std::string webAddressRefusal(std::string_view address) {
  if (address.empty()) {
    return "the address is empty";
  }
  if (address.size() > kLongestAddress) {
    return "the address is longer than " + std::to_string(kLongestAddress) + " characters";
  }
  for (unsigned char c : address) {
    if (c <= 0x20 || c == 0x7f) {
      return "the address holds spaces or control characters";
    }
  }
  const auto colon = address.find(':');
  const std::string scheme = lower(address.substr(0, colon == std::string_view::npos ? 0 : colon));
  if (scheme != "http" && scheme != "https") {
    return "only http and https addresses are opened";
  }
  const std::string_view rest = address.substr(colon + 1);
  if (rest.substr(0, 2) != "//" || rest.size() == 2 || rest[2] == '/') {
    return "the address names no host";
  }
  return "";
}

bool admitWebAddress(std::string_view address, DebugLog* log) {
  const std::string problem = webAddressRefusal(address);
  if (!problem.empty() && log) {
    log->line("web address \"" + printable(address) + "\" not opened: " + problem);
  }
  return problem.empty();
}

}  // namespace fb
