/*
 * Reads one stored star count for each image when the component starts and uses it as an index
 * into the pictures. Nothing is read again later, so a new record shows only after another start.
 */
#include "clearing/saved_stars.h"

#include "platform/core/game.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {

const ComponentType& SavedStars::describe() {
  static const ComponentType type = [] {
    ComponentTypeBuilder<SavedStars> builder("SavedStars");
    builder.field("KeyPrefix", &SavedStars::KeyPrefix);
    builder.arrayField("Stars", &SavedStars::Stars, 1);
    builder.arrayField("Picture", &SavedStars::Picture, 0);
    return builder.build();
  }();
  return type;
}

void SavedStars::start() {
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    // Keys count from 1: Stars[0] reads the record numbered 1.
    const int best = game().store().getInt(keys::family(KeyPrefix, static_cast<int>(i) + 1));
    if (best >= 0 && best < static_cast<int>(Picture.size())) {
      game().setPicture(Stars[i], Picture[static_cast<std::size_t>(best)]);
    }
  }
}

}  // namespace fb
