#include "app/career.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "ads/rewards.h"
#include "app/autopilot.h"
#include "app/clearing_autopilot.h"
#include "app/game_session.h"
#include "menu/gun_shop.h"
#include "platform/ads/ad_platform.h"
#include "platform/core/engine.h"
#include "platform/store/progress_store.h"
#include "progress/progress_keys.h"

namespace fb {
namespace {

constexpr const char* kTrophyNames[] = {"SILVER", "BRONZE", "GOLD"};
constexpr int kTrophyStars[] = {24, 48, 60};
constexpr double kLongestLevelSeconds = 300.0;
constexpr int kClearingLevels = 12;
constexpr int kShootingLevelsPerClearingLevel = 2;  // a clearing level after every second level
// A rewarded video now and then: after the third level, the eighth, the thirteenth ...
constexpr int kShootingLevelsPerVideo = 5;
constexpr int kFirstVideoAfter = 3;
constexpr int kClearingFramesBetweenTaps = 12;  // five taps a second
constexpr int kMostFramesForAVideo = 600;       // its countdown is five seconds

// What the run found out about prices and rewards.
struct Economy {
  std::array<std::optional<int>, 9> affordableAfter{};  // guns 2..8: levels played when first affordable
  std::array<std::optional<int>, 9> boughtAfter{};
  std::array<std::optional<int>, 3> trophyAfter{};
  int roulettePaid = 0;
  int spins = 0;
  int clearingPlayed = 0;
  int clearingPaid = 0;
  int videos = 0;
  int videosPaid = 0;
  int fullScreenAdverts = 0;
};

// A rewarded video from the menu's button to the coins: it plays, the reward is owed (the claim
// card shows), the claimed coins are on their way (the toast shows).
enum class Video { None, Playing, Owed, Paying };

class Career {
 public:
  Career(GameSession& game, const CareerOptions& options, std::ostream& out)
      : game_(game),
        engine_(game.engine()),
        options_(options),
        out_(out),
        pilot_(engine_, options.demo.fingerSpeed),
        step_(1.0 / options.demo.framesPerSecond) {}

  // Plays until the number of levels is reached; false if the player got stuck somewhere.
  bool play();
  void printEconomy() const;
  int levelsPlayed() const { return levelsPlayed_; }
  int emptyLevels() const { return emptyLevels_; }

 private:
  bool ready() const { return framesInScene_ >= 2; }
  void frame();
  bool press(const std::string& path);
  bool shown(const std::string& path) const { return engine_.shown(ref(path)); }
  bool interactable(const std::string& path) const;
  ObjectRef ref(const std::string& path) const { return ObjectRef{engine_.world().findByPath(path)}; }
  int stored(std::string_view key) { return game_.store().getInt(key); }

  void turnInMenu();
  bool turnWithVideo();
  bool closeAdverts();
  void turnInLevelSelect();
  void turnInClearingLevel();
  bool clearingDue() const;
  bool videoDue() const;
  void turnInLevel();
  void turnInShop();
  void turnInGunChoice();
  void noteMilestones();
  std::optional<int> gunToBuy();
  int levelToPlay();
  bool spinRoulette();

  GameSession& game_;
  Engine& engine_;
  const CareerOptions& options_;
  std::ostream& out_;
  Autopilot pilot_;
  double step_;

  std::string scene_;
  int framesInScene_ = 0;
  int levelsPlayed_ = 0;
  int emptyLevels_ = 0;
  int lastLevel_ = 0;
  struct LastPlay {
    int coins = 0;
    double share = 0.0;  // of the frisbees hit
  };
  std::map<int, LastPlay> lastPlays_;
  std::optional<int> buying_;  // the gun on the way to the shop and the gun choice
  int spinBalance_ = -1;       // the balance when the stop button was pressed
  Video video_ = Video::None;
  int videoFrames_ = 0;
  int videoBalance_ = 0;
  int videoAfter_ = 0;  // the levels played when the last video was watched
  bool toClearing_ = false;
  Economy economy_;
};

void Career::frame() {
  game_.frame(step_);
  if (engine_.sceneName() != scene_) {
    scene_ = engine_.sceneName();
    framesInScene_ = 0;
  } else {
    ++framesInScene_;
  }
}

bool Career::press(const std::string& path) {
  return engine_.press(ref(path));
}

bool Career::interactable(const std::string& path) const {
  const GameObject* button = engine_.object(ref(path));
  return button && button->ui && button->ui->button && button->ui->button->interactable;
}

bool Career::play() {
  const double budget = (options_.levels + 2) * kLongestLevelSeconds;
  const double start = engine_.unscaledTime();
  while (levelsPlayed_ < options_.levels) {
    if (engine_.unscaledTime() - start > budget) {
      out_ << "career: stuck in scene \"" << scene_ << "\"\n";
      return false;
    }
    if (closeAdverts()) {
      // the advert on screen takes the turn
    } else if (scene_.starts_with("Lv")) {
      turnInLevel();
    } else if (ready() && scene_ == "LevelSelect") {
      turnInLevelSelect();
    } else if (ready() && scene_.starts_with("Level")) {
      turnInClearingLevel();
    } else if (ready() && scene_ == "Menu") {
      turnInMenu();
    } else if (ready() && scene_ == "GunShop") {
      turnInShop();
    } else if (ready() && scene_ == "GunSelect") {
      turnInGunChoice();
    }
    frame();
    if (options_.goOn && !options_.goOn(game_)) {
      return true;
    }
  }
  return true;
}

// In the menu, in the order a player meets things: the roulette owed, a better gun, a level.
void Career::turnInMenu() {
  noteMilestones();
  if (spinRoulette() || turnWithVideo()) {
    return;
  }
  if (buying_) {  // bought: on to the gun choice to pick it
    press("Nav/Guns");
    return;
  }
  if ((buying_ = gunToBuy())) {
    press("Nav/Shop");
    return;
  }
  if (clearingDue()) {
    toClearing_ = press("Nav/Challenge");
    return;
  }
  if (videoDue() && press("VideoButton")) {
    video_ = Video::Playing;
    videoFrames_ = 0;
    videoAfter_ = levelsPlayed_;
    return;
  }
  press("Levels/Level" + std::to_string(levelToPlay()));
}

bool Career::clearingDue() const {
  return economy_.clearingPlayed < kClearingLevels &&
         levelsPlayed_ >= kShootingLevelsPerClearingLevel * (economy_.clearingPlayed + 1);
}

bool Career::videoDue() const {
  return levelsPlayed_ % kShootingLevelsPerVideo == kFirstVideoAfter && videoAfter_ != levelsPlayed_;
}

// The menu waits for a video's reward: the claim card, then the coins, which come half a second
// after the claim and would be lost if the menu were left before.
bool Career::turnWithVideo() {
  switch (video_) {
    case Video::None:
      return false;
    case Video::Playing:
      if (Rewards::RewardsON) {
        video_ = Video::Owed;
      } else if (++videoFrames_ > kMostFramesForAVideo) {
        out_ << "      video: no reward came\n";
        video_ = Video::None;
      }
      return true;
    case Video::Owed:
      if (shown("RewardPanel")) {
        videoBalance_ = stored(keys::Coin);
        press("RewardPanel/Claim");
        video_ = Video::Paying;
      }
      return true;
    case Video::Paying:
      if (!shown("RewardToast")) {
        const int paid = stored(keys::Coin) - videoBalance_;
        ++economy_.videos;
        economy_.videosPaid += paid;
        out_ << "      video: watched, reward +" << paid << " coins, balance " << stored(keys::Coin) << '\n';
        video_ = Video::None;
      }
      return true;
  }
  return false;
}

// A rewarded video is watched to its end; a full-screen advert is closed with its button.
bool Career::closeAdverts() {
  AdPlatform& ads = engine_.ads();
  const char* showing = ads.state().showing;
  if (!showing) {
    return false;
  }
  const bool fullScreen = std::string_view(showing) == "interstitial";
  if (ads.act(fullScreen ? "close" : "watch").empty() && fullScreen) {
    ++economy_.fullScreenAdverts;
    out_ << "      advert: a full-screen house advert in \"" << engine_.sceneName() << "\", closed\n";
  }
  return true;
}

// The next clearing level when it is open, else the highest open one again; back to the menu
// once it is played.
void Career::turnInLevelSelect() {
  if (!toClearing_) {
    press("MenuButton");
    return;
  }
  for (int level = std::min(economy_.clearingPlayed + 1, kClearingLevels); level >= 1; --level) {
    if (press("Levels/Level" + std::to_string(level))) {
      return;
    }
  }
  toClearing_ = false;
}

void Career::turnInClearingLevel() {
  const ClearingOutcome outcome =
      finishClearingLevel(game_, kClearingFramesBetweenTaps, options_.demo.framesPerSecond);
  toClearing_ = false;
  ++economy_.clearingPlayed;
  economy_.clearingPaid += outcome.coins;
  out_ << clearingOutcomeLine(outcome) << "  balance " << stored(keys::Coin) << '\n';
}

bool Career::spinRoulette() {
  if (!shown("BONUS")) {
    return false;
  }
  if (shown("BONUS/BtnStop") && spinBalance_ < 0) {
    spinBalance_ = stored(keys::Coin);
    press("BONUS/BtnStop");
  } else if (spinBalance_ >= 0 && stored(keys::GetBonus) == 0) {
    const int prize = stored(keys::Coin) - spinBalance_;
    out_ << "      roulette: +" << prize << " coins\n";
    economy_.roulettePaid += prize;
    ++economy_.spins;
    spinBalance_ = -1;
  }
  return true;  // the panel covers the menu until it closes
}

void Career::noteMilestones() {
  const int coins = stored(keys::Coin);
  for (int gun = 2; gun <= 8; ++gun) {
    if (!economy_.affordableAfter[gun] && coins >= gunSHOP::offer(gun)->price) {
      economy_.affordableAfter[gun] = levelsPlayed_;
    }
  }
  for (int trophy = 1; trophy <= 3; ++trophy) {
    if (!economy_.trophyAfter[trophy - 1] && stored(keys::family(keys::Trophy, trophy)) != 0) {
      economy_.trophyAfter[trophy - 1] = levelsPlayed_;
      out_ << "      trophy: " << kTrophyNames[trophy - 1] << " at " << kTrophyStars[trophy - 1]
           << " stars\n";
    }
  }
}

// The best gun the balance covers that beats the one in hand, if any.
std::optional<int> Career::gunToBuy() {
  const int coins = stored(keys::Coin);
  const int inHand = std::max(1, stored(keys::GunsLv));
  for (int gun = 8; gun > inHand; --gun) {
    if (stored(keys::family(keys::GUNSno, gun)) == 0 && coins >= gunSHOP::offer(gun)->price) {
      return gun;
    }
  }
  return std::nullopt;
}

// The next level when it is open. Otherwise a level played before: one whose stars can still
// rise comes first (that is how the locked one opens), then the one that paid best, then the one
// that came closest to every frisbee; the highest among equals.
int Career::levelToPlay() {
  const int next = lastLevel_ + 1;
  if (next <= 20 && interactable("Levels/Level" + std::to_string(next))) {
    return next;
  }
  auto worth = [this](int level) {
    const bool starsToWin = stored(keys::family(keys::StarLv, level)) < 3;
    return std::tuple(starsToWin, lastPlays_[level].coins, lastPlays_[level].share);
  };
  int best = 1;
  for (const auto& [level, play] : lastPlays_) {
    if (worth(level) >= worth(best)) {
      best = level;
    }
  }
  return best;
}

void Career::turnInLevel() {
  if (!levelResultComplete(engine_)) {
    pilot_.steer();
    return;
  }
  const LevelOutcome outcome = levelOutcome(engine_);
  const int level = std::stoi(outcome.scene.substr(2));
  ++levelsPlayed_;
  emptyLevels_ += outcome.frisbees == 0 ? 1 : 0;
  lastLevel_ = std::max(lastLevel_, level);
  lastPlays_[level] = {outcome.coins, outcome.frisbees > 0 ? double(outcome.hit) / outcome.frisbees : 0.0};
  out_ << outcomeLine(outcome) << "  balance " << stored(keys::Coin) << '\n';
  press("HUD/ResultPanel/BackButton");
}

void Career::turnInShop() {
  if (!buying_) {
    press("Header/Back");
    return;
  }
  const std::string gun = std::to_string(*buying_);
  if (!shown("BuyPanel")) {
    press("Guns/Gun" + gun);
    return;
  }
  const int price = gunSHOP::offer(*buying_)->price;
  if (press("BuyPanel/BuyButton")) {
    economy_.boughtAfter[*buying_] = levelsPlayed_;
    out_ << "      purchase: gun " << gun << " for " << price << " coins, balance " << stored(keys::Coin)
         << '\n';
  } else {
    buying_.reset();
  }
  press("Header/Back");
}

void Career::turnInGunChoice() {
  if (buying_) {
    press("Picks/Pick" + std::to_string(*buying_));
    out_ << "      gun choice: gun " << *buying_ << '\n';
    buying_.reset();
  }
  press("Header/Back");
}

void Career::printEconomy() const {
  out_ << "\neconomy after " << levelsPlayed_ << " levels\n";
  out_ << "gun  price  affordable after  bought after\n";
  for (int gun = 2; gun <= 8; ++gun) {
    auto cell = [](const std::optional<int>& levels) {
      return levels ? std::to_string(*levels) + " levels" : std::string("-");
    };
    char row[120];
    std::snprintf(row, sizeof row, "%3d  %5d  %16s  %12s\n", gun, gunSHOP::offer(gun)->price,
                  cell(economy_.affordableAfter[gun]).c_str(), cell(economy_.boughtAfter[gun]).c_str());
    out_ << row;
  }
  for (int trophy = 0; trophy < 3; ++trophy) {
    out_ << "trophy " << kTrophyNames[trophy] << " (" << kTrophyStars[trophy] << " stars): "
         << (economy_.trophyAfter[trophy]
                 ? "after " + std::to_string(*economy_.trophyAfter[trophy]) + " levels"
                 : std::string("not yet"))
         << '\n';
  }
  out_ << "roulette: " << economy_.spins << " spins paid " << economy_.roulettePaid << " coins\n";
  out_ << "clearing levels: " << economy_.clearingPlayed << " played, paid " << economy_.clearingPaid
       << " coins\n";
  out_ << "rewarded videos: " << economy_.videos << " watched, paid " << economy_.videosPaid << " coins\n";
  out_ << "full-screen adverts: " << economy_.fullScreenAdverts << " shown and closed\n";
}

}  // namespace

int runCareer(const CareerOptions& options, std::ostream& out) {
  GameOptions gameOptions;
  gameOptions.assetDir = options.demo.assetDir;
  gameOptions.seed = options.demo.seed;
  GameSession game(gameOptions);
  if (auto problem = game.openFirstScene(); !problem.empty()) {
    out << problem << '\n';
    return 1;
  }
  return playCareer(game, options, out);
}

int playCareer(GameSession& game, const CareerOptions& options, std::ostream& out) {
  out << "career: the autopilot plays " << options.levels << " levels from the first scene (finger speed "
      << options.demo.fingerSpeed << " px/frame)\n";
  Career career(game, options, out);
  const bool finished = career.play();
  out << "career: final balance " << game.store().getInt(keys::Coin) << ", stars " <<
      [&] {
        int stars = 0;
        for (int level = 1; level <= 20; ++level) {
          stars += game.store().getInt(keys::family(keys::StarLv, level));
        }
        return stars;
      }()
      << ", score " << game.store().getInt(keys::Score) << '\n';
  if (options.economyTable) {
    career.printEconomy();
  }
  return finished && career.emptyLevels() == 0 ? 0 : 1;
}

int runDemo(const DemoOptions& options, std::ostream& out) {
  CareerOptions career;
  career.demo = options;
  return runCareer(career, out);
}

}  // namespace fb
