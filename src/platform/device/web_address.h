#pragma once

#include <string>
#include <string_view>

namespace fb {

class DebugLog;

// Why the browser must not be asked to open `address`, or empty when it may: only absolute
// http and https addresses with a host, of printable characters and of a sane length.
std::string webAddressRefusal(std::string_view address);

// True when the address may be opened; otherwise writes why to the log (if any) and is false.
bool admitWebAddress(std::string_view address, DebugLog* log);

}  // namespace fb
