#pragma once

// Opens a web address with the desktop's opener (xdg-open): the program is started directly,
// with the address as its one argument, never through a shell, and the game does not wait for
// it. The address must have passed webAddressRefusal().

#include <string>

namespace fb {

class UrlOpener {
 public:
  explicit UrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // Empty when the opener was started; the problem otherwise.
  std::string open(const std::string& address) const;

 private:
  std::string program_;
};

}  // namespace fb
