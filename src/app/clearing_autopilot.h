#pragma once

#include <string>

#include "platform/core/object_id.h"

namespace fb {

class Engine;
class GameSession;

// A player for the clearing levels: one tap every `framesBetweenTaps` frames, on a pickup when
// one is on the field, else on the virus closest to splitting (a tough one until it bursts).
class ClearingPilot {
 public:
  ClearingPilot(Engine& engine, int framesBetweenTaps)
      : engine_(engine), framesBetweenTaps_(framesBetweenTaps) {}

  // Chooses the finger input of the next frame; call before every frame.
  void steer();

 private:
  Engine& engine_;
  int framesBetweenTaps_;
  int framesToTap_ = 0;
};

struct ClearingOutcome {
  std::string scene;
  int viruses = 0;  // the level's AllVirus
  int cleared = 0;
  int stars = 0;
  int coins = 0;  // the award ("GetCoin")
  int exp = 0;
  float secondsLeft = 0.0f;
  bool nextOpened = false;  // the way back wrote the next level's unlock flag
  bool finished = false;    // the back button came up and took the player to the select screen
};

// Plays one clearing level ("Level", "Level2" .. "Level12") from its opening until its back
// button shows, then presses it, which returns to "LevelSelect".
ClearingOutcome playClearingLevel(GameSession& game, const std::string& scene, int framesBetweenTaps,
                                  int framesPerSecond);

// The same for the clearing level already open (as the select screen opened it).
ClearingOutcome finishClearingLevel(GameSession& game, int framesBetweenTaps, int framesPerSecond);

// The career's line for one clearing level.
std::string clearingOutcomeLine(const ClearingOutcome& outcome);

}  // namespace fb
