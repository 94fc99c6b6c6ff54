#pragma once

#include <array>
#include <string>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

// The select screen's record of each clearing level: when its scene starts, image `Stars<n>`
// shows the picture of the best star count stored under `KeyPrefix` + n (0 to 3 stars). A count
// outside 0..3 leaves the scene's own picture.
class SavedStars : public ComponentOf<SavedStars> {
 public:
  static const ComponentType& describe();

  void start() override;

  std::string KeyPrefix = "StarSaveLv";
  std::array<ObjectRef, 12> Stars{};    // Stars1 .. Stars12
  std::array<PictureRef, 4> Picture{};  // Picture0 .. Picture3: none to three stars
};

}  // namespace fb
