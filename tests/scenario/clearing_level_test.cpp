// The clearing levels, played from their real scene files: both ends, the star and EXP bands,
// the end's timeline, the coin award reaching the balance once, and a level cleared by touch
// that opens the next one on the select screen.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clearing/lv_manager.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::ScriptedGame;

// Path of the object that carries the LVmanager component in the level scenes.
constexpr const char* kManager = "Manager";

// Drives a level through its manager's fields and through the static LVmanager values, such as
// TheVirus, the number of viruses left. Waiting is measured in scaled time, because the end of a
// level slows the game to 0.2 and its schedule follows the scaled clock.
class ClearingLevel : public testing::Test {
 protected:
  // Opens the level; its manager starts on the first frame, after `before` has set its fields.
  void open(const std::string& scene = "Level", const std::function<void()>& before = {}) {
    game.open(scene);
    if (before) {
      before();
    }
    game.frames(1);
  }

  json manager(const char* field) { return game.field(kManager, "LVmanager", field); }
  void setManager(const char* field, const json& value) {
    game.setField(kManager, "LVmanager", field, value);
  }
  LVmanager& component() {
    return *game.engine().component<LVmanager>(ObjectRef{game.engine().world().findByPath(kManager)});
  }
  double scaledNow() { return game.engine().time(); }
  // A key that was never stored reads as 0, the same as a best time of zero.
  float storedFloat(const std::string& key) {
    const json values = game.store();
    return values.contains(key) ? values[key]["float"].get<float>() : 0.0f;
  }

  // Frames until `done` holds; the scaled time then, or a failure after `limit` scaled seconds.
  double runUntil(const std::function<bool()>& done, double limit) {
    // The condition is tested before a frame is played, so one that already holds costs no time.
    // The limit counts scaled seconds: the time scale must be above 0 here, or the limit is not
    // reached. Running out records a failure and lets the test go on.
    const double start = scaledNow();
    while (!done()) {
      if (scaledNow() - start > limit) {
        ADD_FAILURE() << "not reached within " << limit << " scaled seconds";
        break;
      }
      game.frames(1);
    }
    return scaledNow();
  }
  void runScaled(double seconds) {
    const double until = scaledNow() + seconds;
    // The tiny tolerance keeps rounding in the summed frame times from costing an extra frame. At
    // the end's scale of 0.2, 1.1 scaled seconds take 330 frames of 1/60 s.
    runUntil([&] { return scaledNow() >= until - 1e-9; }, seconds + 1.0);
  }

  // Ends the level on the next frame: by the timer, or by the last virus with `secondsLeft`.
  void endByTimer(float virusesLeft) {
    // The viruses left are set before the frame that ends the level, since they decide the share
    // cleared and so the stars.
    game.setStatic("LVmanager.TheVirus", virusesLeft);
    setManager("Timer", 0);
    game.frames(1);
  }
  void endByLastVirus(float secondsLeft) {
    // StartNow is false during the opening, while the timer stands still. Switching it off again
    // keeps the ending frame from taking time off secondsLeft, which the tests compare exactly.
    setManager("StartNow", false);
    setManager("Timer", secondsLeft);
    game.setStatic("LVmanager.TheVirus", 0);
    game.frames(1);
  }

  ScriptedGame game{FRISBEE_ASSET_DIR};
};

void useDefaults(ClearingLevel& level, ScriptedGame& game) {
  (void)level;
  // Fixes the numbers the test counts on, whatever the scene file holds; "Level" itself has 15
  // viruses. It has to run before the manager starts, so it is passed to open().
  game.setField(kManager, "LVmanager", "Timer", 50);
  game.setField(kManager, "LVmanager", "AllVirus", 30);
}

TEST_F(ClearingLevel, LeftAloneTheTimerRunsOutWithNothingCleared) {
  open("Level", [&] { useDefaults(*this, game); });
  EXPECT_TRUE(game.active("CamOP"));
  EXPECT_FALSE(game.active("Player"));
  // Just short of the five-second opening: the timer still shows its full 50.
  runScaled(4.9);
  EXPECT_EQ(game.text("Player/Timer/Count"), "50");
  EXPECT_FALSE(manager("StartNow").get<bool>());

  auto color = [&] { return game.inspect("Player/Timer/Count")["ui"]["color"]; };
  const json white = json::array({1.0, 1.0, 1.0, 1.0});
  // The counter must stay white in each frame down to 10 seconds, which is reached about 45 s in
  // (5 of opening and 40 of play). The bound of 60 ends the loop if the timer does not fall.
  while (manager("Timer").get<float>() >= 10.0f && scaledNow() < 60.0) {
    ASSERT_EQ(color(), white);
    game.frames(1);
  }
  EXPECT_EQ(color(), json::array({1.0, 0.0, 0.0, 1.0}));

  // The first frame below 10 has just been played, so the end is at most ten seconds off. It is
  // due at 5 + 50 = 55.
  const double end = runUntil([&] { return game.active("CrosF"); }, 11.0);
  EXPECT_NEAR(end, 55.0, 0.05);
  EXPECT_EQ(game.text("Player/Timer/Count"), "0");
  EXPECT_NEAR(game.cmd({{"cmd", "state"}})["time_scale"].get<double>(), 0.2, 1e-6);
  EXPECT_EQ(manager("StarNOw"), 0);
  EXPECT_EQ(manager("GetCoin"), 20);
  EXPECT_EQ(game.stored("GetCoin"), 20);
  EXPECT_EQ(game.text("Player/Viruses/Count"), "30");

  // Goes past the three-second mark after the end, when the stars are saved, and the 20 coins have
  // joined the balance by then.
  runScaled(3.5);
  EXPECT_EQ(game.text("MusicSlose/Percent"), "0%");
  EXPECT_EQ(game.stored("StarSaveLv1"), 0);
  EXPECT_EQ(game.stored("Coin"), 20);
  EXPECT_FLOAT_EQ(storedFloat("TimeLv1"), 0.0f) << "a timed-out level never improves the record";
}

TEST_F(ClearingLevel, LastVirusWithTimeLeftGivesThreeStarsAndTheBestTime) {
  game.storeSet("Coin", 1000);
  open();
  runScaled(5.5);
  // Coins found in play come on top of the band's award: three stars give 300, so the total below
  // is 315.
  game.setStatic("LVmanager.CoinFind", 15);
  endByLastVirus(12.5f);
  EXPECT_TRUE(manager("StopCount").get<bool>());
  EXPECT_EQ(manager("GetCoin"), 25) << "the first second still chooses the 0-star band";
  EXPECT_EQ(manager("StarNOw"), 0);
  EXPECT_FLOAT_EQ(storedFloat("TimeLv1"), 12.5f);

  // The band is chosen again one scaled second after the end, this time by the share cleared.
  runScaled(1.1);
  EXPECT_EQ(manager("GetCoin"), 315);
  EXPECT_EQ(manager("StarNOw"), 3);
  EXPECT_EQ(game.stored("GetCoin"), 315);
  EXPECT_EQ(manager("Timer"), 12.5);
  EXPECT_EQ(game.text("Player/Timer/Count"), "12");
  EXPECT_EQ(game.text("MusicSlose/Percent"), "100%");

  // Thousands of repeated end frames and star sequences later, the award went in once.
  runScaled(4.0);
  EXPECT_EQ(game.stored("StarSaveLv1"), 3);
  EXPECT_EQ(game.stored("Coin"), 1315);
  // Shows that the repeated sequences really were started, so the single award above is not due to
  // a lack of repeats.
  EXPECT_GT(game.engine().sequences().alive(), 1000u);

  // Two presses before the next frame stand for a double tap: the balance must stay at 1000 + 315.
  game.cmd({{"cmd", "press"}, {"path", "BtnBack"}});
  game.cmd({{"cmd", "press"}, {"path", "BtnBack"}});
  game.frames(1);
  EXPECT_EQ(game.cmd({{"cmd", "state"}})["scene"], "LevelSelect");
  game.cmd({{"cmd", "load"}, {"scene", "Level"}});
  game.frames(2);
  EXPECT_EQ(game.stored("Coin"), 1315) << "neither the way back nor a reopened level adds it again";
  EXPECT_EQ(game.stored("GetCoin"), 0);
}

// Of 30 viruses: how many were cleared when the timer ran out, and what that earns.
struct BandCase {
  int cleared;
  int stars;
  // The value of GetCoin when no coins were found in play.
  int coins;
};

class StarBands : public ClearingLevel, public testing::WithParamInterface<BandCase> {};

TEST_P(StarBands, ShareClearedChoosesTheBand) {
  const BandCase band = GetParam();
  open("Level", [&] { setManager("AllVirus", 30); });
  // The manager counts viruses left, not cleared: 16 cleared of 30 leave 14.
  endByTimer(static_cast<float>(30 - band.cleared));
  runScaled(1.1);
  EXPECT_EQ(manager("StarNOw"), band.stars);
  EXPECT_EQ(manager("GetCoin"), band.coins);
  // 1.1 + 3.5 = 4.6 scaled seconds after the end, past the third star's turn at 4.4, so a star
  // still hidden now was not earned.
  runScaled(3.5);
  for (int star = 1; star <= 3; ++star) {
    EXPECT_EQ(game.active("MusicSlose/Star" + std::to_string(star)), star <= band.stars) << star;
  }
  EXPECT_EQ(game.stored("StarSaveLv1"), band.stars);
}

// Exactly half, 15 of 30, is still one star and 16 gives two; 29 stays at two, as three stars need
// the full 30.
INSTANTIATE_TEST_SUITE_P(OfThirty, StarBands,
                         testing::Values(BandCase{15, 1, 50}, BandCase{16, 2, 100}, BandCase{29, 2, 100},
                                         BandCase{30, 3, 300}),
                         [](const auto& param) { return std::to_string(param.param.cleared) + "Cleared"; });

struct ExpCase {
  // The best time is the number of seconds that were left, so a higher one is better.
  float storedBest;
  bool doubled;
  // The EXP paid in the end, with doubling already counted in.
  int exp;
};

class ExpBands : public ClearingLevel, public testing::WithParamInterface<ExpCase> {};

TEST_P(ExpBands, StoredBestTimeChoosesTheExp) {
  const ExpCase band = GetParam();
  game.cmd({{"cmd", "store_set"}, {"key", "TimeLv1"}, {"float", band.storedBest}});
  open("Level", [&] {
    // These are the lower ends of the two upper bands, and both belong to their band: 10 and 19.9
    // give 150, 20 gives 250, and below 10 it is 30.
    setManager("MidTimer", 10);
    setManager("HighTimer", 20);
  });
  game.setStatic("LVmanager.MultyplyEXP", band.doubled);
  // Ending by the timer leaves the stored best time alone, so the band depends on the case's value
  // and not on this run.
  endByTimer(10);
  game.frames(1);
  // The panel shows the amount before and after doubling: 250 and 500 for the doubled case.
  const int base = band.doubled ? band.exp / 2 : band.exp;
  EXPECT_EQ(game.stored("GetExp"), band.exp);
  EXPECT_EQ(game.text("PanelScore/Exp"), std::to_string(band.exp) + "EXP");
  EXPECT_EQ(game.text("DoubleExp/Original"), std::to_string(base));
  EXPECT_EQ(game.active("DoubleExp"), band.doubled);
  if (band.doubled) {
    EXPECT_EQ(game.text("DoubleExp/Doubled"), std::to_string(band.exp));
    game.cmd({{"cmd", "press"}, {"path", "DoubleExp/Close"}});
    EXPECT_FALSE(game.active("DoubleExp"));
    game.frames(1);
    EXPECT_TRUE(game.active("DoubleExp")) << "the next end frame shows it again";
  }
}

INSTANTIATE_TEST_SUITE_P(MidTenHighTwenty, ExpBands,
                         testing::Values(ExpCase{0.0f, false, 30}, ExpCase{10.0f, false, 150},
                                         ExpCase{19.9f, false, 150}, ExpCase{20.0f, false, 250},
                                         ExpCase{20.0f, true, 500}),
                         [](const auto& param) {
                           // Test names take no decimal point, so the time is written in tenths:
                           // 19.9 becomes Best199. The suffix keeps the two cases at 20.0 apart,
                           // as names must be unique.
                           return "Best" + std::to_string(static_cast<int>(param.param.storedBest * 10)) +
                                  (param.param.doubled ? "Doubled" : "");
                         });

// The end in scaled seconds after E, with the defaults and with TPanelOn 10.
class EndTimeline : public ClearingLevel, public testing::WithParamInterface<float> {};

TEST_P(EndTimeline, PartsAppearOnSchedule) {
  const float panelAfter = GetParam();
  open("Level", [&] { setManager("TPanelOn", panelAfter); });
  runScaled(5.5);
  endByLastVirus(20.0f);
  const double end = scaledNow();
  EXPECT_TRUE(game.active("CrosF"));
  EXPECT_TRUE(game.active("Player"));
  // Gives the scaled seconds from the end until the object shows. Time only runs forward, so the
  // calls must follow the schedule: asked about an object that is already shown, it returns the
  // present moment.
  auto when = [&](const std::string& path) {
    return runUntil([&] { return game.active(path); }, 20.0) - end;
  };
  // One frame in scaled seconds at the end's time scale, about 0.0033; the checks allow one and a
  // half of them.
  constexpr double kFrame = 0.2 / 60.0;
  EXPECT_NEAR(when("CamOP"), 1.0, 1.5 * kFrame);
  EXPECT_TRUE(game.active("MusicSlose"));
  EXPECT_FALSE(game.active("Player"));
  // Saving the stars shows no object, so the store is polled instead.
  runUntil([&] { return game.stored("StarSaveLv1") == 3; }, 5.0);
  EXPECT_NEAR(scaledNow() - end, 3.0, 1.5 * kFrame);
  EXPECT_NEAR(when("BtnBack"), 4.0, 1.5 * kFrame);
  // Due at the same moment as the back button, so this wait normally plays no further frame.
  EXPECT_NEAR(when("MusicSlose/Star1"), 4.0, 1.5 * kFrame);
  EXPECT_NEAR(when("MusicSlose/Star2"), 4.2, 1.5 * kFrame);
  EXPECT_NEAR(when("MusicSlose/Star3"), 4.4, 1.5 * kFrame);
  EXPECT_NEAR(when("MusicSlose/Perfect"), 4.6, 1.5 * kFrame);
  // The panel's delay counts from the one-second mark: 5 seconds after the end for a delay of 4,
  // and 11 for 10. Both come after the 4.6 above, so this check stays last.
  EXPECT_NEAR(when("PanelScore"), 1.0 + panelAfter, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(PanelDelay, EndTimeline, testing::Values(4.0f, 10.0f), [](const auto& param) {
  return "TPanelOn" + std::to_string(static_cast<int>(param.param));
});

// Paused, the time scale is 0 when each frame begins; the end's own 0.2, set during the frame,
// comes after that frame's time was counted.
TEST_F(ClearingLevel, PausedEndDoesNotMoveOn) {
  open();
  runScaled(5.5);
  endByLastVirus(20.0f);
  for (int frame = 0; frame < 30 * 60; ++frame) {
    // Set again before each of the 1800 frames, because the end puts the scale back to 0.2 during
    // a frame.
    game.engine().setTimeScale(0.0f);
    game.frames(1);
  }
  EXPECT_FALSE(game.active("CamOP"));
  EXPECT_FALSE(game.active("BtnBack"));
  EXPECT_EQ(game.stored("StarSaveLv1"), 0);
  game.engine().setTimeScale(0.2f);
  // 4.1 scaled seconds pass the back button's turn at 4.0, so the schedule goes on from where the
  // pause held it.
  runScaled(4.1);
  EXPECT_TRUE(game.active("BtnBack"));
}

// A player who taps the ripest virus on the field five times a second.
void tapViruses(ScriptedGame& game, int framesBetweenTaps) {
  std::string best;
  // Below any real scale, so the first virus that is not yet a splat is taken, and later ones
  // replace it if they are larger.
  float ripest = -1.0f;
  for (const std::string& path : game.shownWith("Virus")) {
    const json virus = game.inspect(path);
    const float scale = virus["scale"][0].get<float>();
    if (virus["ui"]["picture"] != "clearing_splat" && scale > ripest) {
      ripest = scale;
      best = path;
    }
  }
  if (!best.empty()) {
    const json at = game.inspect(best)["position"];
    game.cmd({{"cmd", "touch"}, {"phase", "began"}, {"x", at[0]}, {"y", at[1]}});
  }
  // Played even when there was nothing to tap, so a caller's loop still moves on in time. Twelve
  // frames are 0.2 s at 60 frames a second.
  game.frames(framesBetweenTaps);
}

TEST_F(ClearingLevel, ClearedByTouchItOpensTheNextLevel) {
  game.open("LevelSelect");
  game.frames(1);
  EXPECT_FALSE(game.inspect("Levels/Level2")["ui"]["interactable"].get<bool>());
  game.cmd({{"cmd", "press"}, {"path", "Levels/Level1"}});
  game.frames(1);
  ASSERT_EQ(game.cmd({{"cmd", "state"}})["scene"], "Level");
  runScaled(5.0);
  const double started = scaledNow();
  // The level ends when "CrosF" shows; the 45 seconds keep the loop finite and stay below the
  // defaults' 50 on the timer.
  while (!game.active("CrosF") && scaledNow() - started < 45.0) {
    tapViruses(game, 12);
  }
  ASSERT_TRUE(game.active("CrosF"));
  EXPECT_LE(LVmanager::TheVirus, 0.0f) << "the level ended by the timer";
  EXPECT_GT(manager("Timer").get<float>(), 0.0f);
  runUntil([&] { return game.active("BtnBack"); }, 6.0);
  EXPECT_EQ(manager("StarNOw"), 3);
  game.cmd({{"cmd", "press"}, {"path", "BtnBack"}});
  // The first frame changes the scene, the second lets the select screen start and set its
  // buttons.
  game.frames(2);
  ASSERT_EQ(game.cmd({{"cmd", "state"}})["scene"], "LevelSelect");
  EXPECT_EQ(game.stored("Level2"), 1);
  EXPECT_TRUE(game.inspect("Levels/Level2")["ui"]["interactable"].get<bool>());
  EXPECT_EQ(game.inspect("Levels/Stars1")["ui"]["picture"], "star3");
  EXPECT_EQ(game.inspect("Levels/Stars2")["ui"]["picture"], "star0");
  EXPECT_FALSE(game.inspect("Levels/Level3")["ui"]["interactable"].get<bool>());
}

TEST_F(ClearingLevel, PausedFieldTakesNoTouch) {
  open();
  runScaled(6.0);
  // at() throws when no virus is on the field, which fails the test here rather than at the touch.
  const std::string virus = game.shownWith("Virus").at(0);
  const json at = game.inspect(virus)["position"];
  game.engine().setTimeScale(0.0f);
  game.cmd({{"cmd", "touch"}, {"phase", "began"}, {"x", at[0]}, {"y", at[1]}});
  game.frames(1);
  // The level's own 15 viruses are untouched; the same touch at the same place takes one away once
  // time runs again.
  EXPECT_EQ(LVmanager::TheVirus, 15.0f);
  game.engine().setTimeScale(1.0f);
  game.cmd({{"cmd", "touch"}, {"phase", "began"}, {"x", at[0]}, {"y", at[1]}});
  game.frames(1);
  EXPECT_EQ(LVmanager::TheVirus, 14.0f);
}

TEST_F(ClearingLevel, NoStarLeavesTheNextLevelClosed) {
  open();
  // As many viruses left as the level has, so none counts as cleared and no star is earned.
  endByTimer(15);
  runUntil([&] { return game.active("BtnBack"); }, 6.0);
  EXPECT_EQ(manager("StarNOw"), 0);
  game.cmd({{"cmd", "press"}, {"path", "BtnBack"}});
  game.frames(2);
  EXPECT_EQ(game.cmd({{"cmd", "state"}})["scene"], "LevelSelect");
  EXPECT_EQ(game.stored("Level2"), 0);
  EXPECT_FALSE(game.inspect("Levels/Level2")["ui"]["interactable"].get<bool>());
}

}  // namespace
}  // namespace fb
