// Kill soak for saved progress: runs the headless game on a script that earns coins and stars every
// frame, kills it with SIGKILL at a random moment, starts it again and checks what it finds: the
// store opens without a word, every key holds a value it really had, all from the same frame, and
// nothing is older than the hand-over interval plus the writer's commit allowance.
//
//   store_kill_soak --game build/release/src/app/frisbee [--iterations 100] [--seed 1]
//                   [--max-lifetime-ms 400] [--commit-ms 30] [--frame-us 1000]

#include <signal.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace {

using fb::test::ChildProcess;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

constexpr int kFramesPerSecond = 60;
// tick() hands over once a second of game time has passed: 60 frames, one more for rounding.
constexpr long kHandOverFrames = kFramesPerSecond + 1;
constexpr int kStarKeys = 5;
const Millis kReplyTimeout{10000};

struct Options {
  std::string game;
  int iterations = 100;
  unsigned seed = 1;
  int maxLifetimeMs = 400;
  int commitMs = 30;
  // Wall time per frame: slower than the game could go, so that a second of game time (the
  // hand-over interval) is long beside the commit allowance and a late hand-over shows.
  int frameMicros = 1000;
};

// What frame n writes; a state read back must be exactly one of these.
struct Earned {
  long frame = 0;
  static std::int32_t coin(long n) { return static_cast<std::int32_t>(10 * n); }
  static std::int32_t stars(long n, int level) { return static_cast<std::int32_t>((n + level) % 4); }
  static float time(long n) { return static_cast<float>(n) * 0.25f; }
};

std::string starKey(int level) {
  return "KillSoak.StarLv" + std::to_string(level);
}

std::vector<std::string> linesForFrame(long n) {
  std::vector<std::string> lines;
  lines.push_back(json{{"cmd", "store_set"}, {"key", "KillSoak.Coin"}, {"int", Earned::coin(n)}}.dump());
  for (int level = 1; level <= kStarKeys; ++level) {
    lines.push_back(
        json{{"cmd", "store_set"}, {"key", starKey(level)}, {"int", Earned::stars(n, level)}}.dump());
  }
  lines.push_back(json{{"cmd", "store_set"}, {"key", "KillSoak.Time"}, {"float", Earned::time(n)}}.dump());
  lines.push_back(R"({"cmd":"frames","n":1})");
  return lines;
}

struct Failure {
  std::string what;
};

std::optional<json> reply(ChildProcess& game) {
  const std::optional<std::string> line = game.readLine(ChildProcess::Stream::Out, kReplyTimeout);
  if (!line) {
    return std::nullopt;
  }
  json parsed = json::parse(*line, nullptr, false);
  if (parsed.is_discarded() || !parsed.value("ok", false)) {
    throw Failure{"bad reply: " + *line};
  }
  return parsed;
}

// The frame whose values the store holds, checking that every key agrees with it.
long recoveredFrame(const json& values) {
  if (!values.contains("KillSoak.Coin")) {
    for (const auto& [key, value] : values.items()) {
      if (key.rfind("KillSoak.", 0) == 0) {
        throw Failure{key + " is stored without KillSoak.Coin"};
      }
    }
    return 0;
  }
  const std::int32_t coin = values["KillSoak.Coin"].value("int", -1);
  if (coin < 0 || coin % 10 != 0) {
    throw Failure{"KillSoak.Coin holds " + std::to_string(coin) + ", never earned"};
  }
  const long n = coin / 10;
  for (int level = 1; level <= kStarKeys; ++level) {
    const json& stars = values.value(starKey(level), json::object());
    if (stars.value("int", -1) != Earned::stars(n, level)) {
      throw Failure{starKey(level) + " holds " + stars.dump() + " beside the coins of frame " +
                    std::to_string(n)};
    }
  }
  const json& time = values.value("KillSoak.Time", json::object());
  if (!time.contains("float") || time["float"].get<float>() != Earned::time(n)) {
    throw Failure{"KillSoak.Time holds " + time.dump() + " beside the coins of frame " + std::to_string(n)};
  }
  return n;
}

struct Bounds {
  long atLeast = 0;  // what must have been committed before the kill
  long atMost = 0;   // the last frame whose values were sent
};

class Soak {
 public:
  explicit Soak(Options options) : options_(std::move(options)), random_(options_.seed) {
    char pattern[] = "/tmp/frisbee_kill_soak_XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      throw Failure{"mkdtemp failed"};
    }
    dataDir_ = pattern;
  }
  ~Soak() {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }
  Soak(const Soak&) = delete;
  Soak& operator=(const Soak&) = delete;

  void run() {
    for (int i = 0; i < options_.iterations; ++i) {
      iteration_ = i;
      playUntilKilled();
    }
    ChildProcess game;
    start(game);
    if (!check(game)) {
      throw Failure{"no reply after the last restart: " + game.transcript(ChildProcess::Stream::Err)};
    }
    game.writeLine(R"({"cmd":"quit"})");
    if (game.waitExit(kReplyTimeout) != 0) {
      throw Failure{"the last run did not quit cleanly"};
    }
  }

  void report() const {
    std::cout << "kill soak: " << options_.iterations << " kills, " << framesPlayed_
              << " frames played, frame " << bounds_.atMost
              << " reached; recovered state lagged the last frame sent by at most " << worstLagFrames_
              << " frames; " << killedBeforeFirstFrame_ << " kills before the first frame\n";
  }

 private:
  void start(ChildProcess& game) {
    const std::vector<std::string> argv = {
        options_.game, "--headless",      "--script", "-",
        "--data-dir",  dataDir_.string(), "--fps",    std::to_string(kFramesPerSecond)};
    if (!game.start(argv)) {
      throw Failure{"cannot start " + options_.game};
    }
  }

  // Reads the store and the log of a fresh start and checks them against the bounds; nothing when
  // the game did not answer (killed while starting).
  std::optional<long> check(ChildProcess& game) {
    game.writeLine(R"({"cmd":"store"})");
    game.writeLine(R"({"cmd":"log"})");
    const std::optional<json> store = reply(game);
    const std::optional<json> log = reply(game);
    if (!store || !log) {
      return std::nullopt;
    }
    for (const auto& line : (*log)["lines"]) {
      if (line.get<std::string>().find("progress store") != std::string::npos) {
        throw Failure{"the store said: " + line.get<std::string>()};
      }
    }
    const long n = recoveredFrame((*store)["values"]);
    if (n < bounds_.atLeast || n > bounds_.atMost) {
      throw Failure{"recovered frame " + std::to_string(n) + ", expected " + std::to_string(bounds_.atLeast) +
                    " to " + std::to_string(bounds_.atMost)};
    }
    worstLagFrames_ = std::max(worstLagFrames_, bounds_.atMost - n);
    return n;
  }

  void playUntilKilled() {
    const Millis lifetime{std::uniform_int_distribution<int>(0, options_.maxLifetimeMs)(random_)};
    ChildProcess game;
    start(game);
    std::atomic<Clock::time_point> killedAt{Clock::time_point::max()};
    std::thread killer([&] {
      std::this_thread::sleep_for(lifetime);
      killedAt = Clock::now();
      game.signal(SIGKILL);
    });
    long n = 0;
    std::vector<Clock::time_point> answeredAt;  // by frame, from the first frame of this run
    try {
      const std::optional<long> recovered = check(game);
      n = recovered.value_or(0);
      if (recovered) {
        bounds_.atLeast = n;
      }
      for (; recovered; ++n) {
        const long next = n + 1;
        bool sent = true;
        for (const std::string& line : linesForFrame(next)) {
          sent = sent && game.writeLine(line);
        }
        bounds_.atMost = std::max(bounds_.atMost, next);
        if (!sent) {
          break;
        }
        for (int i = 0; i < kStarKeys + 3; ++i) {
          if (!reply(game)) {
            sent = false;
            break;
          }
        }
        if (!sent) {
          break;
        }
        answeredAt.push_back(Clock::now());
        ++framesPlayed_;
        std::this_thread::sleep_until(answeredAt.front() +
                                      std::chrono::microseconds(options_.frameMicros) * answeredAt.size());
      }
    } catch (const Failure&) {
      killer.join();
      throw;
    }
    killer.join();
    const std::optional<int> exit = game.waitExit(kReplyTimeout);
    if (exit != -1) {
      throw Failure{"the game ended before it was killed (exit " +
                    (exit ? std::to_string(*exit) : "unknown") +
                    "): " + game.transcript(ChildProcess::Stream::Err)};
    }
    if (answeredAt.empty()) {
      ++killedBeforeFirstFrame_;
    }
    // Frame f was handed over by frame f + kHandOverFrames; handed over before the allowance, it
    // must be on disk at the kill.
    const Clock::time_point committedBy = killedAt.load() - Millis(options_.commitMs);
    const long first = bounds_.atLeast + 1;
    for (long i = static_cast<long>(answeredAt.size()) - 1; i >= kHandOverFrames; --i) {
      if (answeredAt[static_cast<std::size_t>(i)] <= committedBy) {
        bounds_.atLeast = std::max(bounds_.atLeast, first + i - kHandOverFrames);
        break;
      }
    }
  }

  Options options_;
  std::mt19937 random_;
  std::filesystem::path dataDir_;
  Bounds bounds_;
  int iteration_ = 0;
  long framesPlayed_ = 0;
  long worstLagFrames_ = 0;
  int killedBeforeFirstFrame_ = 0;

 public:
  int iteration() const { return iteration_; }
};

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--game") {
      options.game = value;
    } else if (flag == "--iterations") {
      options.iterations = std::stoi(value);
    } else if (flag == "--seed") {
      options.seed = static_cast<unsigned>(std::stoul(value));
    } else if (flag == "--max-lifetime-ms") {
      options.maxLifetimeMs = std::stoi(value);
    } else if (flag == "--commit-ms") {
      options.commitMs = std::stoi(value);
    } else if (flag == "--frame-us") {
      options.frameMicros = std::stoi(value);
    } else {
      throw Failure{"unknown flag " + flag};
    }
  }
  if (options.game.empty()) {
    throw Failure{
        "usage: store_kill_soak --game PATH [--iterations N] [--seed S] [--max-lifetime-ms M]"
        " [--commit-ms C] [--frame-us F]"};
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);  // writing to a game just killed must fail, not end the soak
  std::optional<Soak> soak;
  try {
    soak.emplace(parse(argc, argv));
    soak->run();
    soak->report();
    return 0;
  } catch (const Failure& failure) {
    std::cerr << "kill soak failed" << (soak ? " in iteration " + std::to_string(soak->iteration()) : "")
              << ": " << failure.what << "\n";
    return 1;
  }
}
