/*
 * Finds the running executable through Linux's /proc/self/exe link and runs the named program from
 * the same directory, so neither the working directory nor PATH affects which one starts.
 */
#include "platform/process/sibling_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fb {

std::string replaceWithSibling(const std::string& name, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return "cannot find this program's own file: " + error.message();
  }
  const std::string sibling = (self.parent_path() / name).string();
  ::execv(sibling.c_str(), argv);
  return "cannot start " + sibling + ": " + std::strerror(errno);
}

}  // namespace fb
