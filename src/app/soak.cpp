/*
 * Plays the career for a long stretch of game time and decides whether memory and scene contents
 * stay level. soak() opens the game and lets playCareer drive it, with SoakWatch hooked in as the
 * callback that says whether to go on. The watch samples memory and scene counts into the
 * SoakResult it shares with soak(), and judge() turns that into a problem text, empty when the run
 * held. Comparisons start at the end of a warm-up, so what the first visits load is not taken for
 * growth.
 */
#include "app/soak.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <sstream>

#include "app/career.h"
#include "app/game_session.h"
#include "platform/device/process_memory.h"

namespace fb {
namespace {

constexpr int kCareerLevelsWithoutEnd = 1000000;  // the soak's clock ends the career

std::string megabytes(long kb) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(kb) / 1024.0);
  return text;
}

std::string countsText(const EngineCounts& counts) {
  return std::to_string(counts.objects) + " objects, " + std::to_string(counts.components) + " components, " +
         std::to_string(counts.sequences) + " sequences (at " +
         std::to_string(static_cast<long>(counts.atSeconds)) + " s)";
}

// Follows the run frame by frame: scene visits, the menu's counts, memory samples, the clock.
class SoakWatch {
 public:
  // Options, result and stream are kept by reference and must outlive the watch.
  SoakWatch(const SoakOptions& options, SoakResult& result, std::ostream& progress, std::size_t levelScenes)
      : options_(options), result_(result), progress_(progress), levelScenes_(levelScenes) {}

  // Returns false once the asked game time is reached, which ends the career. The caller's own
  // hook runs first, so anything it changes is included in this frame's counts.
  bool afterFrame(GameSession& game) {
    if (options_.afterFrame) {
      options_.afterFrame(game);
    }
    Engine& engine = game.engine();
    const double now = engine.unscaledTime();
    followScene(engine.sceneName());
    // Only at the full time scale: slowed time (a clearing level's end leaves it at 0.2) keeps
    // timed sequences alive longer, and their count with them.
    if (framesInScene_ == 1 && engine.timeScale() == 1.0f && (scene_ == "Menu" || scene_ == "Loading")) {
      note(scene_ == "Menu" ? result_.menu : result_.loading,
           {engine.world().objectCount(), engine.world().componentEntries().size(), engine.sequencesAlive(),
            now});
    }
    // nextSample_ starts at 0, so the first frame is sampled and gives the starting memory. It
    // moves on by one interval per sample, so after a jump over several intervals the following
    // frames catch up one by one.
    if (now >= nextSample_) {
      sample(now);
      nextSample_ += options_.sampleSeconds;
    }
    result_.gameSeconds = now;
    return now < options_.gameSeconds;
  }

  // Call once after the last frame and before judging. The closing figure joins the peak, since
  // memory may have risen after the last periodic sample. A reading that cannot be had counts as
  // 0.
  void finish() {
    result_.rssEndKb = residentMemoryKb().value_or(0);
    result_.heapEndKb = heapInUseKb().value_or(0);
    if (warmedUp_) {
      result_.rssHighestAfterWarmUpKb = std::max(result_.rssHighestAfterWarmUpKb, result_.rssEndKb);
    }
  }

 private:
  void followScene(const std::string& scene) {
    // A visit begins when the name changes; reopening the scene already open only adds frames to
    // the current visit.
    if (scene == scene_) {
      ++framesInScene_;
      return;
    }
    scene_ = scene;
    // The first frame seen in a scene is number 0. Counts are noted at number 1, so a visit is
    // noted at most once and at the same age each time.
    framesInScene_ = 0;
    if (scene.starts_with("Lv")) {
      ++result_.levels;
      levelsSeen_.insert(scene);
    }
  }

  // Keeps three snapshots: the first visit, the first after the warm-up and the latest. An
  // atSeconds of 0 marks a warm snapshot not yet taken.
  void note(SceneCounts& counts, const EngineCounts& now) {
    if (++counts.visits == 1) {
      counts.first = now;
    }
    if (warmedUp_ && counts.warm.atSeconds <= 0.0) {
      counts.warm = now;
    }
    counts.last = now;
  }

  void sample(double now) {
    const long rss = residentMemoryKb().value_or(0);
    const long heap = heapInUseKb().value_or(0);
    // Taken again as long as the start still reads 0, as it does when the memory could not be
    // read.
    if (now == 0.0 || result_.rssStartKb == 0) {
      result_.rssStartKb = rss;
    }
    std::string mark;
    // Time alone is not enough: every level scene must have been seen too, or its first load would
    // later look like a leak. The set ignores repeats, so replaying one level does not bring the
    // end nearer.
    if (!warmedUp_ && now >= warmUpSeconds_ && levelsSeen_.size() >= levelScenes_) {
      warmedUp_ = true;
      result_.warmUpSeconds = now;
      result_.rssWarmKb = rss;
      result_.heapWarmKb = heap;
      mark = " (end of the warm-up)";
    }
    // Runs in the same sample that ends the warm-up, so the peak starts at the warm value or above
    // and the growth cannot be negative.
    if (warmedUp_) {
      result_.rssHighestAfterWarmUpKb = std::max(result_.rssHighestAfterWarmUpKb, rss);
    }
    progress_ << "soak: " << static_cast<long>(now) << " s, " << result_.levels << " levels: resident "
              << megabytes(rss) << ", heap in use " << megabytes(heap) << mark << '\n';
  }

  const SoakOptions& options_;
  SoakResult& result_;
  std::ostream& progress_;
  const std::size_t levelScenes_;
  // With no warm-up asked for, a run of 9000 s warms up for at least 3000 s. The initializer reads
  // options_, which must stay declared above it.
  const double warmUpSeconds_ =
      options_.warmUpSeconds > 0.0 ? options_.warmUpSeconds : options_.gameSeconds / 3.0;
  std::set<std::string> levelsSeen_;
  std::string scene_;
  int framesInScene_ = 0;
  double nextSample_ = 0.0;
  bool warmedUp_ = false;
};

// Empty when the counts match exactly; one object more or fewer is already a difference. Without
// `sequencesToo` a change in sequences alone passes, though the text still shows them.
std::string sameCounts(const char* scene, const SceneCounts& counts, bool sequencesToo) {
  const EngineCounts& warm = counts.warm;
  const EngineCounts& last = counts.last;
  if (last.objects == warm.objects && last.components == warm.components &&
      (!sequencesToo || last.sequences == warm.sequences)) {
    return "";
  }
  return std::string("the ") + scene + " held " + countsText(last) + " at its last visit against " +
         countsText(warm) + " at its first after the warm-up";
}

std::string judge(const SoakOptions& options, const SoakResult& result) {
  // Each scene needs a warm snapshot and a later one. With a single visit after the warm-up both
  // are the same snapshot, and comparing it with itself would pass without proving anything.
  for (const SceneCounts* counts : {&result.menu, &result.loading}) {
    if (counts->warm.atSeconds <= 0.0 || counts->last.atSeconds <= counts->warm.atSeconds) {
      return "the run was too short to visit the menu and the loading scene twice after the warm-up (every "
             "level once, and a third of the run or the warm-up asked for)";
    }
  }
  // Uses the peak, not the final value, so a rise that was given back still counts: 100000 KiB
  // warm and 103000 at most is a growth of 3000. The first problem found is the one reported.
  const long growth = result.rssHighestAfterWarmUpKb - result.rssWarmKb;
  if (options.judgeMemory && growth > options.memoryGrowthLimitKb) {
    return "resident memory grew by " + std::to_string(growth) + " KiB after the warm-up (limit " +
           std::to_string(options.memoryGrowthLimitKb) + " KiB)";
  }
  if (auto problem = sameCounts("loading scene", result.loading, true); !problem.empty()) {
    return problem;
  }
  return sameCounts("menu", result.menu, false);
}

}  // namespace

SoakResult soak(const SoakOptions& options, std::ostream& progress) {
  SoakResult result;
  const auto wallStart = std::chrono::steady_clock::now();

  GameOptions gameOptions;
  gameOptions.assetDir = options.demo.assetDir;
  gameOptions.seed = options.demo.seed;
  gameOptions.dataDir = options.dataDir;
  GameSession game(gameOptions);
  if (auto problem = game.openFirstScene(); !problem.empty()) {
    result.problem = problem;
    return result;
  }
  const auto& scenes = game.scenes().buildList();
  // The watch is told how many scenes start with "Lv", the same prefix it uses to recognise
  // levels; the warm-up waits for that many different names.
  SoakWatch watch(
      options, result, progress,
      static_cast<std::size_t>(std::count_if(
          scenes.begin(), scenes.end(), [](const std::string& name) { return name.starts_with("Lv"); })));
  CareerOptions career;
  career.demo = options.demo;
  career.levels = kCareerLevelsWithoutEnd;
  // Holds the watch by reference, so the watch has to live until playCareer returns.
  career.goOn = [&watch](GameSession& session) { return watch.afterFrame(session); };
  // The career's own lines are held back and shown only if it stops with an error.
  std::ostringstream careerLines;
  const int careerStatus = playCareer(game, career, careerLines);
  // Must come before judge(), which reads the peak that finish() completes.
  watch.finish();
  result.logLines = game.log().allLines().size();
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  result.problem = careerStatus == 0 ? judge(options, result) : "the career stopped:\n" + careerLines.str();
  return result;
}

int runSoak(const SoakOptions& options, std::ostream& out) {
  const SoakResult result = soak(options, out);
  char wall[32];
  std::snprintf(wall, sizeof wall, "%.1f", result.wallSeconds);
  out << "soak: " << static_cast<long>(result.gameSeconds) << " s of game time in " << wall
      << " s of wall time, " << result.levels << " levels\n";
  out << "soak: resident memory " << megabytes(result.rssStartKb) << " at the start, "
      << megabytes(result.rssWarmKb) << " after the warm-up (" << static_cast<long>(result.warmUpSeconds)
      << " s), at most " << megabytes(result.rssHighestAfterWarmUpKb) << " after it, "
      << megabytes(result.rssEndKb) << " at the end (limit: "
      << (options.judgeMemory ? megabytes(options.memoryGrowthLimitKb) + " of growth" : std::string("none"))
      << ")\n";
  out << "soak: heap in use " << megabytes(result.heapWarmKb) << " after the warm-up, "
      << megabytes(result.heapEndKb) << " at the end; " << result.logLines << " debug log lines kept\n";
  // Printed before the verdict, so a failed run shows its counts too. A scene that was not noted
  // shows 0 visits.
  for (const auto& [scene, counts] :
       {std::pair{"menu", &result.menu}, std::pair{"loading scene", &result.loading}}) {
    out << "soak: the " << scene << ", " << counts->visits << " visits: " << countsText(counts->first)
        << " at the first, " << countsText(counts->warm) << " after the warm-up, " << countsText(counts->last)
        << " at the last\n";
  }
  if (!result.problem.empty()) {
    out << "soak: FAILED: " << result.problem << '\n';
    return 1;
  }
  out << "soak: held\n";
  return 0;
}

}  // namespace fb
