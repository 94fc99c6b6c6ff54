#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

// Runs the test inside folder, so that relative names land there, and goes back afterwards.
class InsideFolder {
 public:
  explicit InsideFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InsideFolder() { std::filesystem::current_path(previous_); }
  InsideFolder(const InsideFolder&) = delete;
  InsideFolder& operator=(const InsideFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

class ProgressStoreFolderNames : public testing::TestWithParam<const char*> {};

// SQLite reads a name starting with "file:" as a URI when URIs are switched on; a folder of that
// name is still a folder.
TEST_P(ProgressStoreFolderNames, ARelativeFolderIsUsedAsItIsNamed) {
  test::TempFolder folder;
  const std::filesystem::path relative = std::filesystem::path(GetParam()) / "progress.db";
  DebugLog log;
  {
    InsideFolder inside(folder.path());
    {
      ProgressStore store(log, relative);
      store.setInt("Coin", 42);
    }
    ProgressStore reopened(log, relative);
    EXPECT_EQ(reopened.getInt("Coin"), 42);
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / relative));
  EXPECT_TRUE(log.allLines().empty()) << log.allLines().front();
}

INSTANTIATE_TEST_SUITE_P(Names, ProgressStoreFolderNames,
                         testing::Values("file:", "file:x", "file:x?mode=memory", "a b%20c#d"));

}  // namespace
}  // namespace fb
