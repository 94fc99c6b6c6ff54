// CekKOneksi from the real services prefab over time: the no-connection notice, the connection
// indicator and the audio pause, for a start without and with a connection and a short drop.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "services/test_build.h"
#include "shooting/scripted_game.h"

namespace fb {
namespace {

using test_support::json;
using test_support::placePrefab;
using test_support::ScriptedGame;
using test_support::TestBuild;

struct Seen {
  bool notice;
  bool indicator;
  bool audioPaused;
  friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "{notice " << s.notice << ", indicator " << s.indicator << ", audio paused " << s.audioPaused
             << "}";
}

class ConnectionCheckTest : public ::testing::Test {
 protected:
  ConnectionCheckTest() {
    // Build 5 plays no music, so the audio pause is the connection check's alone to see.
    build_.numbered(6, json::array({placePrefab("services")}));
  }

  void start(const char* reachability) {
    game_ = std::make_unique<ScriptedGame>(build_.dir());
    game_->cmd({{"cmd", "net"}, {"reachability", reachability}});
    game_->open("B0");
  }

  void net(const char* reachability) { game_->cmd({{"cmd", "net"}, {"reachability", reachability}}); }

  // Runs frames until `seconds` of game time have passed since the start.
  Seen at(double seconds) {
    const long frames = std::lround(seconds * 60.0) - static_cast<long>(game_->engine().frameCount());
    if (frames > 0) {
      game_->frames(frames);
    }
    return {game_->active("CekKOneksi/NoConnection"), game_->active("CekKOneksi/Checking"),
            game_->cmd({{"cmd", "state"}})["audio_paused"].get<bool>()};
  }

  TestBuild build_;
  std::unique_ptr<ScriptedGame> game_;
};

TEST_F(ConnectionCheckTest, StartedOfflineTheNoticeAndTheAudioPauseComeAfterTwoSeconds) {
  start("none");
  EXPECT_EQ(at(1.0), (Seen{false, false, false}));
  EXPECT_EQ(at(1.9), (Seen{false, false, false}));
  EXPECT_EQ(at(2.1), (Seen{true, false, true}));
  EXPECT_EQ(at(4.0), (Seen{true, false, true}));
}

TEST_F(ConnectionCheckTest, StartedOnlineTheIndicatorShowsAtOnceAndGoesFromTwoSecondsOn) {
  start("lan");
  EXPECT_EQ(at(1.0 / 60.0), (Seen{false, true, false}));
  EXPECT_EQ(at(1.9), (Seen{false, true, false}));
  EXPECT_EQ(at(2.1), (Seen{false, false, false}));
  EXPECT_EQ(at(6.0), (Seen{false, false, false}));
}

TEST_F(ConnectionCheckTest, TheCarrierCountsAsReachable) {
  start("carrier");
  EXPECT_EQ(at(3.0), (Seen{false, false, false}));
}

TEST_F(ConnectionCheckTest, AOneSecondDropShowsTheNoticeForAboutASecondTwoSecondsLater) {
  start("lan");
  at(5.0);
  net("none");
  EXPECT_EQ(at(5.5), (Seen{false, false, false}));
  at(6.0);
  net("lan");
  EXPECT_EQ(at(6.9), (Seen{false, false, false}));
  EXPECT_EQ(at(7.6),
            (Seen{true, false, true}));  // each frame shows the indicator, a drop-time TimeOFF hides it
  EXPECT_EQ(at(7.9), (Seen{true, false, true}));
  EXPECT_EQ(at(8.5), (Seen{false, false, false}));
  EXPECT_EQ(at(12.0), (Seen{false, false, false}));
}

TEST_F(ConnectionCheckTest, WhileOnlineAnAudioPauseFromElsewhereLastsAtMostAFrame) {
  start("lan");
  at(1.0);
  game_->engine().setAudioPaused(true);
  EXPECT_EQ(at(1.0 + 1.0 / 60.0).audioPaused, false);
}

// The back key of the services' own music component: the pause toggle.
TEST_F(ConnectionCheckTest, OnlineThePauseToggleKeepsTheSoundOffUntilItResumes) {
  start("lan");
  at(1.0);
  game_->cmd({{"cmd", "key"}, {"key", "back"}});
  for (double t : {1.1, 2.0, 6.0}) {
    at(t);
    EXPECT_EQ(game_->cmd({{"cmd", "state"}})["time_scale"], 0.0) << t;
    EXPECT_TRUE(at(t).audioPaused) << "paused, " << t << " s";
  }
  game_->cmd({{"cmd", "key"}, {"key", "back"}});
  EXPECT_EQ(at(6.1), (Seen{false, true, false}));
  EXPECT_EQ(game_->cmd({{"cmd", "state"}})["time_scale"], 1.0);
}

// Paused offline, the notice waits with time; played on and back online, as ever.
TEST_F(ConnectionCheckTest, ADropWhilePausedActsOnceTimeRunsAgain) {
  start("lan");
  at(1.0);
  game_->cmd({{"cmd", "key"}, {"key", "back"}});
  net("none");
  EXPECT_EQ(at(4.0), (Seen{false, true, true}));
  game_->cmd({{"cmd", "key"}, {"key", "back"}});
  EXPECT_EQ(at(4.1).audioPaused, false);
  EXPECT_EQ(at(6.2), (Seen{true, false, true}));
  net("lan");
  EXPECT_EQ(at(9.0), (Seen{false, false, false}));
}

TEST_F(ConnectionCheckTest, WithTimeStoppedNoNoticeComesButTheFirstStepsStillRun) {
  start("lan");
  at(1.0);
  net("none");
  game_->engine().setTimeScale(0.0f);
  EXPECT_EQ(at(5.0).notice, false);
  game_->engine().setTimeScale(1.0f);
  EXPECT_EQ(at(7.1).notice, true);
}

}  // namespace
}  // namespace fb
