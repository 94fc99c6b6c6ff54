#pragma once

#include <string>

#include "platform/core/asset_ref.h"
#include "platform/core/component.h"

namespace fb {

// A general scene-change button: a click sound, a scene change and optionally a saved flag.
class LoadLvBTN : public ComponentOf<LoadLvBTN> {
 public:
  static const ComponentType& describe();

  void LoadLEVEL();
  void LoadLEVEL2();

  std::string NameLv;
  std::string NameLv2;
  ObjectRef audioSource;  // sound player
  ClipRef Klicksound;
  bool UseInt = false;
  std::string prefName = "FristTime";
};

}  // namespace fb
