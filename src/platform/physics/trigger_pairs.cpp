/*
 * Finds the trigger pairs that are new in a step by comparing two sorted lists, the pairs just
 * collected and those kept from the step before, so beginStep, the touches and endStep must run in
 * that order.
 */
#include "platform/physics/trigger_pairs.h"

#include <algorithm>

namespace fb {

void TriggerPairs::beginStep() {
  collecting_.clear();
}

void TriggerPairs::touch(BodyId first, BodyId second, TriggerContact contact) {
  collecting_.push_back(Pair{key(first), key(second), contact});
}

void TriggerPairs::endStep() {
  std::sort(collecting_.begin(), collecting_.end());
  collecting_.erase(std::unique(collecting_.begin(), collecting_.end(),
                                [](const Pair& a, const Pair& b) { return a.sameBodies(b); }),
                    collecting_.end());
  auto before = touching_.begin();
  for (const Pair& pair : collecting_) {
    // Both lists are sorted, so one forward walk is enough: with pairs 2 and 5 before and 5 and 7
    // now, 5 is found and 7 begins.
    while (before != touching_.end() && *before < pair) {
      ++before;
    }
    const bool wasTouching = before != touching_.end() && before->sameBodies(pair);
    if (!wasTouching) {
      begins_.push_back(pair.contact);
    }
  }
  touching_.swap(collecting_);
}

void TriggerPairs::forget(BodyId id) {
  const std::uint64_t gone = key(id);
  std::erase_if(touching_, [gone](const Pair& pair) { return pair.first == gone || pair.second == gone; });
}

std::vector<TriggerContact> TriggerPairs::takeBegins() {
  std::vector<TriggerContact> taken;
  taken.swap(begins_);
  return taken;
}

}  // namespace fb
