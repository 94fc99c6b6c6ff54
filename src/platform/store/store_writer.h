#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/progress_database.h"
#include "platform/store/save_failure_log.h"
#include "platform/store/store_entry.h"
#include "platform/store/writer_values.h"

namespace fb {

class DebugLog;

// The background thread that makes handed-over values durable, one transaction per attempt. The
// game thread only ever waits for the mutex around the inbox swap, never for the disk, except in
// waitUntilAttempted. A failed attempt keeps its values and is retried on the next hand-over.
class StoreWriter {
 public:
  // database is empty when the file could not be opened at start-up (already logged); the writer
  // then opens it on the first attempt that has something to save. stored: the values loaded.
  StoreWriter(DebugLog& log, std::filesystem::path file, std::unique_ptr<ProgressDatabase> database,
              std::span<const StoreEntry> stored);
  // Attempts whatever was handed over, then stops the thread.
  ~StoreWriter();

  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Game thread. Moves staged into the writer's inbox and wakes it; staged comes back empty, with
  // capacity to reuse. Returns the hand-over's number for waitUntilAttempted.
  std::uint64_t handOver(std::vector<StoreEntry>& staged);
  std::uint64_t lastHandOver() const;

  // Blocks until the writer has tried to save hand-over `number`, whether or not that worked.
  void waitUntilAttempted(std::uint64_t number);

  // True after a failed attempt, until one succeeds: a hand-over with nothing new still retries.
  bool hasUnsavedChanges() const noexcept { return hasUnsaved_.load(std::memory_order_relaxed); }

 private:
  void run();
  void save();
  bool ensureDatabase(std::string& problem);

  DebugLog& log_;
  const std::filesystem::path file_;

  // Writer thread only.
  std::unique_ptr<ProgressDatabase> database_;
  bool rewriteEverything_ = false;
  WriterValues values_;
  SaveFailureLog failures_;
  std::vector<StoreEntry> batch_;
  std::vector<StoreEntry> toWrite_;

  // Shared with the game thread, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable attemptFinished_;
  std::vector<StoreEntry> inbox_;
  std::uint64_t handedOver_ = 0;
  std::uint64_t taken_ = 0;
  std::uint64_t attempted_ = 0;
  bool stopping_ = false;
  std::atomic<bool> hasUnsaved_{false};

  std::thread thread_;
};

}  // namespace fb
