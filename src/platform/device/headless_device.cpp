/*
 * Records each admitted address in openedUrls, in call order, instead of opening it.
 */
#include "platform/device/device.h"
#include "platform/device/web_address.h"

namespace fb {

void HeadlessDevice::openUrl(const std::string& url) {
  if (admitWebAddress(url, log)) {
    openedUrls.push_back(url);
  }
}

}  // namespace fb
