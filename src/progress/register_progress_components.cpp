/*
 * Hands the progress components' descriptions to the registry. Each is a function-local static,
 * built on the first describe() call and alive until the program ends.
 */
#include "progress/register_progress_components.h"

#include "platform/core/component_registry.h"
#include "progress/load_in_time.h"
#include "progress/load_lv_btn.h"
#include "progress/loading.h"
#include "progress/lv_btn.h"
#include "progress/lv_select.h"

namespace fb {

void registerProgressComponents(ComponentRegistry& registry) {
  registry.add(LvBTN::describe());
  registry.add(Loading::describe());
  registry.add(LoadLvBTN::describe());
  registry.add(LoadInTime::describe());
  registry.add(LvSelect::describe());
}

}  // namespace fb
