#include "platform/store/open_progress_file.h"

#include "platform/log/debug_log.h"
#include "platform/store/database_set_aside.h"

namespace fb {

namespace {

using Access = ProgressDatabase::Access;
using Verdict = ProgressDatabase::Verdict;

bool createFolderOf(const std::filesystem::path& file, std::string& problem) {
  const std::filesystem::path folder = file.parent_path();
  if (folder.empty()) {
    return true;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    problem = "creating its folder " + folder.string() + " failed: " + error.message();
    return false;
  }
  return true;
}

std::vector<StoredValue> readWithoutWriting(const std::filesystem::path& file) {
  for (const Access access : {Access::ReadOnly, Access::ReadOnlyImmutable}) {
    ProgressDatabase::Opened opened = ProgressDatabase::open(file, access);
    if (opened.verdict == Verdict::Ready) {
      return std::move(opened.values);
    }
  }
  return {};
}

void logUnreadableRows(DebugLog& log, const std::filesystem::path& file, int rows) {
  if (rows > 0) {
    log.line("progress store: ignored " + std::to_string(rows) + " unreadable rows in " + file.string());
  }
}

}  // namespace

ProgressFileOpening openProgressFile(const std::filesystem::path& file, DebugLog& log,
                                     WhenUnwritable whenUnwritable) {
  ProgressFileOpening result;
  if (!createFolderOf(file, result.problem)) {
    return result;
  }
  ProgressDatabase::Opened opened = ProgressDatabase::open(file, Access::ReadWrite);
  if (opened.verdict == Verdict::NotProgressDatabase) {
    const SetAside aside = setDatabaseAside(file);
    if (!aside.movedTo) {
      result.problem = "it is not a progress database (" + opened.reason + ") and could not be set aside (" +
                       aside.error + ")";
      return result;
    }
    log.line("progress store: " + file.string() + " is not a progress database (" + opened.reason +
             "); moved it to " + aside.movedTo->string() + " and starting with no saved progress");
    result.setAside = aside.movedTo;
    opened = ProgressDatabase::open(file, Access::ReadWrite);
  }
  if (opened.verdict == Verdict::Ready) {
    logUnreadableRows(log, file, opened.unreadableRows);
    result.database = std::move(opened.database);
    result.values = std::move(opened.values);
    return result;
  }
  result.problem = opened.reason;
  std::error_code ignored;
  if (whenUnwritable == WhenUnwritable::LoadWhatCanBeRead && opened.verdict == Verdict::Unavailable &&
      std::filesystem::exists(file, ignored)) {
    result.values = readWithoutWriting(file);
  }
  return result;
}

}  // namespace fb
