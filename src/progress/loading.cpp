/*
 * The scene name is settled in start(), before the timed sequence that loads it begins.
 */
#include "progress/loading.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {

const ComponentType& Loading::describe() {
  static const ComponentType type =
      ComponentTypeBuilder<Loading>("Loading").field("NameLv", &Loading::NameLv).build();
  return type;
}

void Loading::start() {
  const int level = game().store().getInt(keys::NoLv);
  // A saved 7 gives "Lv7"; 0 (never written) or 21 leaves NameLv as it was set.
  if (level >= 1 && level <= 20) {
    NameLv = "Lv" + std::to_string(level);
  }
  startSequence(CanTrowon());
}

Sequence Loading::CanTrowon() {
  co_await wait(3.0);
  game().loadScene(NameLv);
}

}  // namespace fb
