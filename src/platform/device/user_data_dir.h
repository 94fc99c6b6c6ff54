#pragma once

#include <cstdlib>
#include <filesystem>

namespace fb {

// Where saved progress lives by default: $XDG_DATA_HOME/frisbee-shooter, else
// ~/.local/share/frisbee-shooter, else a folder in the working directory.
inline std::filesystem::path userDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "frisbee-shooter";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "frisbee-shooter";
  }
  return std::filesystem::path("frisbee-shooter-data");
}

}  // namespace fb
