#include "platform/store/store_writer.h"

#include <utility>

#include "platform/log/debug_log.h"
#include "platform/store/open_progress_file.h"

namespace fb {
namespace {

// A page has no threads unless it is served with cross-origin isolation headers, so the browser
// build saves each hand-over on the game thread, into the in-memory file system the page copies
// to IndexedDB afterwards: quick, and no disk to wait for.
#ifdef __EMSCRIPTEN__
constexpr bool kWriterThread = false;
#else
constexpr bool kWriterThread = true;
#endif

}  // namespace

StoreWriter::StoreWriter(DebugLog& log, std::filesystem::path file,
                         std::unique_ptr<ProgressDatabase> database, std::span<const StoreEntry> stored)
    : log_(log),
      file_(std::move(file)),
      database_(std::move(database)),
      failures_(log, file_, database_ == nullptr) {
  values_.remember(stored);
  if (kWriterThread) {
    thread_ = std::thread([this] { run(); });
  }
}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (kWriterThread) {
    thread_.join();
  } else {
    run();
  }
}

std::uint64_t StoreWriter::handOver(std::vector<StoreEntry>& staged) {
  std::uint64_t number = 0;
  {
    std::lock_guard lock(mutex_);
    if (inbox_.empty()) {
      inbox_.swap(staged);
    } else {
      // The writer is still busy with an earlier batch; it applies both in order.
      inbox_.insert(inbox_.end(), staged.begin(), staged.end());
    }
    number = ++handedOver_;
  }
  staged.clear();
  wake_.notify_one();
  if (!kWriterThread) {
    run();
  }
  return number;
}

std::uint64_t StoreWriter::lastHandOver() const {
  std::lock_guard lock(mutex_);
  return handedOver_;
}

void StoreWriter::waitUntilAttempted(std::uint64_t number) {
  std::unique_lock lock(mutex_);
  attemptFinished_.wait(lock, [&] { return attempted_ >= number; });
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (kWriterThread) {
      wake_.wait(lock, [this] { return stopping_ || handedOver_ != taken_; });
    }
    if (handedOver_ == taken_) {
      break;
    }
    batch_.swap(inbox_);
    const std::uint64_t number = handedOver_;
    taken_ = number;
    lock.unlock();

    values_.absorb(batch_);
    batch_.clear();
    save();

    lock.lock();
    attempted_ = number;
    attemptFinished_.notify_all();
  }
  const bool stopped = stopping_;
  lock.unlock();
  if (stopped && values_.hasUnsaved()) {
    failures_.stoppedWithUnsaved(values_.unsavedCount());
  }
}

void StoreWriter::save() {
  if (!values_.hasUnsaved()) {
    return;
  }
  std::string problem;
  if (ensureDatabase(problem)) {
    values_.collect(rewriteEverything_, toWrite_);
    const std::size_t count = toWrite_.size();
    const bool written = database_->write(toWrite_, problem);
    toWrite_.clear();
    if (written) {
      values_.markSaved();
      rewriteEverything_ = false;
      hasUnsaved_.store(false, std::memory_order_relaxed);
      failures_.succeeded(count);
      return;
    }
    // The connection itself may be what broke; the next attempt opens the file again.
    database_.reset();
  }
  failures_.failed(problem, values_.unsavedCount());
  hasUnsaved_.store(true, std::memory_order_relaxed);
}

// A connection to a file that was deleted or replaced would write to a ghost; the next launch
// would never see those values. A newly opened file gets every value, not just the changes.
bool StoreWriter::ensureDatabase(std::string& problem) {
  if (database_ && database_->fileHasMoved()) {
    log_.line("progress store: " + file_.string() +
              " was removed or replaced while the game ran; saving every value to a new file");
    database_.reset();
  }
  if (database_) {
    return true;
  }
  ProgressFileOpening opening = openProgressFile(file_, log_, WhenUnwritable::LoadNothing);
  if (!opening.database) {
    problem = std::move(opening.problem);
    return false;
  }
  database_ = std::move(opening.database);
  rewriteEverything_ = true;
  return true;
}

}  // namespace fb
