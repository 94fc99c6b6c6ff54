// What the services and adverts cost the game thread: a frame with every component that lives
// across scenes (the connection check starts a timed sequence every frame, so about 150 are
// alive), advert events handed to their handlers, and the reachability asked of the system.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_session.h"
#include "platform/ads/ad_platform.h"
#include "platform/device/reachability_monitor.h"
#include "platform/device/reachability_probe.h"

namespace fb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A build of two scenes, the first with the services prefab and the second (build number 1, where
// the banner shows and the first music plays) empty.
class ServicesBuild {
 public:
  explicit ServicesBuild(bool withServices) {
    dir_ = fs::temp_directory_path() / ("frisbee-bench-services-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "scenes");
    fs::copy(fs::path(FRISBEE_ASSET_DIR) / "prefabs", dir_ / "prefabs");
    json first = json::array();
    if (withServices) {
      first.push_back({{"prefab", "services"}});
    }
    std::ofstream(dir_ / "scenes" / "Start.json") << json{{"objects", first}}.dump();
    std::ofstream(dir_ / "scenes" / "Menu.json") << json{{"objects", json::array()}}.dump();
    std::ofstream(dir_ / "build.json") << json{{"scenes", {"Start", "Menu"}}}.dump();
  }
  ~ServicesBuild() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

void runFrames(benchmark::State& state, bool withServices) {
  ServicesBuild build(withServices);
  GameOptions options;
  options.assetDir = build.dir();
  GameSession game(options);
  game.openFirstScene();
  game.engine().loadScene("Menu");
  for (int i = 0; i < 180; ++i) {  // three seconds: the adverts are in, the sequences at their peak
    game.frame(1.0 / 60.0);
  }
  for (auto _ : state) {
    game.frame(1.0 / 60.0);
  }
  state.counters["sequences"] = static_cast<double>(game.engine().sequences().alive());
}

// The baseline: the same frame without the services.
void BM_FrameWithoutServices(benchmark::State& state) {
  runFrames(state, false);
}
BENCHMARK(BM_FrameWithoutServices)->Unit(benchmark::kMicrosecond);

void BM_FrameWithServicesAndAdverts(benchmark::State& state) {
  runFrames(state, true);
}
BENCHMARK(BM_FrameWithServicesAndAdverts)->Unit(benchmark::kMicrosecond);

// `range` events posted to the queue, then handed to two handlers on the next frame.
void BM_AdvertEventsDelivered(benchmark::State& state) {
  AdPlatform platform(AdSettings{}, HouseAdClock::PacedByGame);
  RewardedVideoService& service = platform.rewardedVideo();
  std::uint64_t heard = 0;
  AdSubscription first = service.on(AdEventKind::Started, [&heard](const AdEvent&) { ++heard; });
  AdSubscription second = service.on(AdEventKind::Started, [&heard](const AdEvent&) { ++heard; });
  double now = 0.0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) {
      platform.queue().post(service.eventTarget(), {.kind = AdEventKind::Started});
    }
    platform.frame(now += 1.0 / 60.0, 1.0 / 60.0);
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvertEventsDelivered)->Arg(0)->Arg(1)->Arg(100);

// What the monitor's thread pays once a second, and what the game pays every frame.
void BM_ReachabilityProbe(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(probeReachability());
  }
}
BENCHMARK(BM_ReachabilityProbe)->Unit(benchmark::kMicrosecond);

void BM_ReachabilityRead(benchmark::State& state) {
  ReachabilityMonitor monitor(probeReachability);
  for (auto _ : state) {
    benchmark::DoNotOptimize(monitor.current());
  }
}
BENCHMARK(BM_ReachabilityRead);

}  // namespace
}  // namespace fb
