/*
 * Reads each trophy's stored state at start: 1 means won but not announced, and gets a notice;
 * closing the notice stores 2, so later starts stay silent.
 */
#include "menu/trophy_unlock.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {

const ComponentType& tROPHYuNLOCK::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<tROPHYuNLOCK> builder("tROPHYuNLOCK");
    builder.arrayField("NotivT", &tROPHYuNLOCK::NotivT, 1);
    return builder.build();
  }();
  return type;
}

void tROPHYuNLOCK::start() {
  for (int trophy = 1; trophy <= 3; ++trophy) {
    const ObjectRef notice = NotivT[static_cast<std::size_t>(trophy - 1)];
    if (game().store().getInt(keys::family(keys::Trophy, trophy)) == 1) {
      game().show(notice);
      // Each notice has its own sequence, so several trophies won together are shown and closed
      // side by side.
      startSequence(trophy == 1 ? NotivT1Off() : trophy == 2 ? NotivT2Off() : NotivT3Off());
    } else {
      // Covers trophies not yet won as well as those already announced.
      game().hide(notice);
    }
  }
}

Sequence tROPHYuNLOCK::NotivT1Off() {
  return closeNotice(1);
}
Sequence tROPHYuNLOCK::NotivT2Off() {
  return closeNotice(2);
}
Sequence tROPHYuNLOCK::NotivT3Off() {
  return closeNotice(3);
}

Sequence tROPHYuNLOCK::closeNotice(int trophy) {
  co_await wait(kNoticeSeconds);
  // Stored only after the wait, so a notice cut short leaves the state at 1 and appears again at
  // the next start.
  game().store().setInt(keys::family(keys::Trophy, trophy), 2);
  game().hide(NotivT[static_cast<std::size_t>(trophy - 1)]);
}

}  // namespace fb
