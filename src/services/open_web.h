#pragma once

#include <string>

#include "platform/core/component.h"

namespace fb {

// A button that opens a web address in the browser.
class OpenWeb : public ComponentOf<OpenWeb> {
 public:
  static const ComponentType& describe();

  void OpenLINK();

  std::string URL;
};

}  // namespace fb
