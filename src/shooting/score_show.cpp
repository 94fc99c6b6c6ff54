/*
 * Hides the result parts and the back button at start, then runs a sequence that shows them again
 * one by one. The hiding comes first so that nothing is visible during the sequence's opening
 * wait.
 */
#include "shooting/score_show.h"

#include <array>

#include "platform/core/game.h"

namespace fb {

const ComponentType& ScoreShow::describe() {
  static const ComponentType type = ComponentTypeBuilder<ScoreShow>("ScoreShow")
                                        .field("GetFrezz", &ScoreShow::GetFrezz)
                                        .field("GetCoin", &ScoreShow::GetCoin)
                                        .field("GetStar", &ScoreShow::GetStar)
                                        .field("GetPujian", &ScoreShow::GetPujian)
                                        .field("BackBTN", &ScoreShow::BackBTN)
                                        .build();
  return type;
}

void ScoreShow::start() {
  for (ObjectRef part : {GetFrezz, GetCoin, GetStar, GetPujian, BackBTN}) {
    game().hide(part);
  }
  startSequence(ShowSCORE());
}

Sequence ScoreShow::ShowSCORE() {
  co_await wait(1.0);
  const std::array parts{GetFrezz, GetCoin, GetStar, GetPujian};
  for (ObjectRef part : parts) {
    game().show(part);
    co_await wait(1.0);
  }
  // The last part is followed by a wait too: the parts show at 1, 2, 3 and 4 seconds, the button
  // at 5.
  game().show(BackBTN);
}

}  // namespace fb
