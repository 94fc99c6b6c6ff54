#include "services/open_web.h"

#include "platform/core/game.h"
#include "platform/device/device.h"

namespace fb {

const ComponentType& OpenWeb::describe() {
  static const ComponentType type = ComponentTypeBuilder<OpenWeb>("OpenWeb")
                                        .field("URL", &OpenWeb::URL)
                                        .action("OpenLINK", &OpenWeb::OpenLINK)
                                        .build();
  return type;
}

// The device opens http and https addresses only, and never through a shell.
void OpenWeb::OpenLINK() {
  game().device().openUrl(URL);
}

}  // namespace fb
