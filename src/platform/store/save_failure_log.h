#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace fb {

class DebugLog;

// Turns the writer's attempts into log lines at the changes only: one when saving starts to fail,
// one when it works again. A disk that stays full for an hour writes two lines, not 3600.
class SaveFailureLog {
 public:
  // failing: the store already logged at start-up that it cannot open the file.
  SaveFailureLog(DebugLog& log, std::filesystem::path file, bool failing);

  void failed(const std::string& problem, std::size_t unsavedValues);
  void succeeded(std::size_t savedValues);
  void stoppedWithUnsaved(std::size_t unsavedValues);

 private:
  DebugLog& log_;
  std::filesystem::path file_;
  bool failing_;
  std::string lastProblem_;
};

}  // namespace fb
