/*
 * Reports the start and end of a run of failed saves, using one flag that failed sets and
 * succeeded clears. A log constructed as failing stays silent until the first success.
 */
#include "platform/store/save_failure_log.h"

#include <utility>

#include "platform/log/debug_log.h"

namespace fb {

namespace {

std::string valuesCount(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

SaveFailureLog::SaveFailureLog(DebugLog& log, std::filesystem::path file, bool failing)
    : log_(log), file_(std::move(file)), failing_(failing) {}

void SaveFailureLog::failed(const std::string& problem, std::size_t unsavedValues) {
  // Stored before the early return, so the line written at exit names the latest problem even when
  // the failure itself was not logged.
  lastProblem_ = problem;
  if (failing_) {
    return;
  }
  failing_ = true;
  log_.line("progress store: cannot save to " + file_.string() + " (" + problem + "); keeping " +
            valuesCount(unsavedValues) + " in memory and trying again");
}

void SaveFailureLog::succeeded(std::size_t savedValues) {
  // Ordinary successes are silent; only the first one after a failure is logged.
  if (!failing_) {
    return;
  }
  failing_ = false;
  log_.line("progress store: saving to " + file_.string() + " works again; saved " +
            valuesCount(savedValues));
}

void SaveFailureLog::stoppedWithUnsaved(std::size_t unsavedValues) {
  log_.line("progress store: " + valuesCount(unsavedValues) + " could not be saved to " + file_.string() +
            " before exit" + (lastProblem_.empty() ? "" : " (" + lastProblem_ + ")"));
}

}  // namespace fb
