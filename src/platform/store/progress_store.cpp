/*
 * Keeps the values in memory slots and passes changed ones to a writer that saves them. A name
 * resolves to one index shared by the key table and the slots, so the two must grow in step. tick,
 * requestFlush and flushNow copy the changed slots into one reused vector and hand it over;
 * flushNow alone then waits for the save attempt. A store opened without a file has no writer, and
 * those three calls then only clear the list of changes.
 */
#include "platform/store/progress_store.h"

#include <algorithm>
#include <utility>

#include "platform/log/debug_log.h"
#include "platform/store/key_table.h"
#include "platform/store/open_progress_file.h"
#include "platform/store/store_entry.h"
#include "platform/store/store_writer.h"
#include "platform/store/value_slots.h"

namespace fb {

namespace {

// tick() hands changes over at most this often: the most a crash can lose.
constexpr double kHandOverIntervalSeconds = 1.0;

}  // namespace

struct ProgressStore::Impl {
  explicit Impl(DebugLog& debugLog) : log(debugLog) {}

  void open(std::filesystem::path file);
  std::uint32_t resolve(std::string_view name);
  // Dereferences writer, so callers check for a null one first. Failed saves count as work, which
  // lets a later call retry them although no slot has changed.
  bool hasWorkForWriter() const { return slots.hasChanges() || writer->hasUnsavedChanges(); }
  std::uint64_t handOverChanges();

  DebugLog& log;
  KeyTable keys;
  ValueSlots slots;
  std::vector<StoreEntry> staged;
  double lastHandOverAt = 0.0;
  std::uint64_t handOvers = 0;
  std::optional<std::filesystem::path> setAside;
  // Declared last so it stops before the key names it reads are destroyed.
  std::unique_ptr<StoreWriter> writer;
};

void ProgressStore::Impl::open(std::filesystem::path file) {
  ProgressFileOpening opening = openProgressFile(file, log, WhenUnwritable::LoadWhatCanBeRead);
  setAside = opening.setAside;
  std::vector<StoreEntry> stored;
  stored.reserve(opening.values.size());
  for (const StoredValue& value : opening.values) {
    // Loaded names go through resolve like any other, which gives each one its slot before load
    // fills it.
    const std::uint32_t index = resolve(value.key);
    slots.load(index, value);
    stored.push_back({index, keys.name(index), value});
  }
  if (!opening.database) {
    log.line("progress store: cannot open " + file.string() + " for writing (" + opening.problem +
             "); read " + std::to_string(opening.values.size()) +
             " saved values from it; changes are kept in memory and saved once it can be written");
  }
  // The file path is moved away here, so the log line above has to come first. The database may be
  // null; the loaded values are passed along either way, as the writer may later have to fill a
  // new file with all of them.
  writer = std::make_unique<StoreWriter>(log, std::move(file), std::move(opening.database), stored);
}

std::uint32_t ProgressStore::Impl::resolve(std::string_view name) {
  const std::uint32_t index = keys.indexOf(name);
  // An index equal to the slot count belongs to a name without a slot yet: with 3 slots, index 3
  // adds the fourth. This relies on the key table numbering names consecutively from 0.
  if (index == slots.size()) {
    slots.addSlot();
  }
  return index;
}

// Needs a writer. With no changed slots it still hands over an empty batch, which gets a number of
// its own and makes the writer retry what it could not save.
std::uint64_t ProgressStore::Impl::handOverChanges() {
  for (const std::uint32_t index : slots.changes()) {
    staged.push_back({index, keys.name(index), slots.value(index)});
  }
  // Cleared only after the loop has copied the changes, or they would never reach the writer.
  slots.forgetChanges();
  ++handOvers;
  return writer->handOver(staged);
}

ProgressStore::ProgressStore(DebugLog& log) : impl_(std::make_unique<Impl>(log)) {}

ProgressStore::ProgressStore(DebugLog& log, std::filesystem::path databaseFile)
    : impl_(std::make_unique<Impl>(log)) {
  impl_->open(std::move(databaseFile));
}

// Waits for one attempt, which may fail. Destroying impl_ then stops the writer, which logs what
// is still unsaved.
ProgressStore::~ProgressStore() {
  flushNow();
}

StoreKey ProgressStore::key(std::string_view name) {
  return StoreKey{impl_->resolve(name)};
}

std::int32_t ProgressStore::getInt(StoreKey key) const noexcept {
  return impl_->slots.getInt(key.index);
}

float ProgressStore::getFloat(StoreKey key) const noexcept {
  return impl_->slots.getFloat(key.index);
}

void ProgressStore::setInt(StoreKey key, std::int32_t value) noexcept {
  impl_->slots.setInt(key.index, value);
}

void ProgressStore::setFloat(StoreKey key, float value) noexcept {
  impl_->slots.setFloat(key.index, value);
}

void ProgressStore::tick(double unscaledSeconds) {
  Impl& impl = *impl_;
  if (!impl.writer) {
    impl.slots.forgetChanges();
    return;
  }
  // A clock that runs backwards (a new session's clock) counts as due rather than stalling saves.
  const bool due = unscaledSeconds - impl.lastHandOverAt >= kHandOverIntervalSeconds ||
                   unscaledSeconds < impl.lastHandOverAt;
  if (!due || !impl.hasWorkForWriter()) {
    return;
  }
  // Moves only when tick hands something over, so a change after a quiet spell need not wait: with
  // the last one at 10.0, a change seen at 10.6 waits until 11.0, but one at 25.3 goes out at
  // once.
  impl.lastHandOverAt = unscaledSeconds;
  impl.handOverChanges();
}

void ProgressStore::requestFlush() {
  Impl& impl = *impl_;
  if (!impl.writer) {
    impl.slots.forgetChanges();
    return;
  }
  if (impl.hasWorkForWriter()) {
    impl.handOverChanges();
  }
}

void ProgressStore::flushNow() {
  Impl& impl = *impl_;
  if (!impl.writer) {
    impl.slots.forgetChanges();
    return;
  }
  // Even with nothing new, an earlier hand-over may still be in progress: if requestFlush just
  // made number 7, this waits for 7.
  const std::uint64_t number = impl.hasWorkForWriter() ? impl.handOverChanges() : impl.writer->lastHandOver();
  impl.writer->waitUntilAttempted(number);
}

std::vector<StoredValue> ProgressStore::values() const {
  const Impl& impl = *impl_;
  std::vector<StoredValue> result;
  for (std::uint32_t index = 0; index < impl.slots.size(); ++index) {
    // Skips keys that were resolved, perhaps only to be read, but never written.
    if (impl.slots.value(index).type != TypedValue::Type::Unset) {
      result.push_back(StoredValue{impl.slots.value(index), std::string(impl.keys.name(index))});
    }
  }
  std::sort(result.begin(), result.end(),
            [](const StoredValue& a, const StoredValue& b) { return a.key < b.key; });
  return result;
}

std::optional<std::filesystem::path> ProgressStore::setAsideFile() const {
  return impl_->setAside;
}

std::uint64_t ProgressStore::handOverCount() const noexcept {
  return impl_->handOvers;
}

}  // namespace fb
