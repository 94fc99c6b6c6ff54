/*
 * Adds the service components to the registry through their static descriptions, each built once
 * on the first describe() call.
 */
#include "services/register_services_components.h"

#include "platform/core/component_registry.h"
#include "services/cek_k_oneksi.h"
#include "services/music_on_off.h"
#include "services/open_web.h"

namespace fb {

void registerServicesComponents(ComponentRegistry& registry) {
  registry.add(MusicOnOff::describe());
  registry.add(OpenWeb::describe());
  registry.add(CekKOneksi::describe());
}

}  // namespace fb
