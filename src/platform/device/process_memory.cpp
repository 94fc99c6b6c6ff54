/*
 * Reads two measures of this process's memory, one from the kernel's status text and one from the
 * allocator's counters.
 */
#include "platform/device/process_memory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

namespace fb {

std::optional<long> residentMemoryKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) {
      // Reading a number skips the blanks and stops before the unit: "VmRSS:   1234 kB" gives
      // 1234.
      std::istringstream fields(line.substr(6));
      long kb = 0;
      if (fields >> kb) {
        return kb;
      }
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<long> heapInUseKb() {
#if defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  // Blocks the allocator maps separately are counted in hblkhd, not in uordblks, so both are
  // added; they are in bytes.
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
  return std::nullopt;
#endif
}

}  // namespace fb
