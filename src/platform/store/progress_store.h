#pragma once

// Saved progress: int32 and float values under text keys. Reads and writes are in-memory and
// synchronous on the game thread; a background writer makes changed values durable in SQLite.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/typed_value.h"

namespace fb {

class DebugLog;

// A key resolved once; reading and writing through it does no string work.
struct StoreKey {
  std::uint32_t index = 0;
};

// A key and the value it holds (type, intValue, floatValue).
struct StoredValue : TypedValue {
  std::string key;
};

class ProgressStore {
 public:
  // An in-memory store with no file behind it (tests, tools).
  explicit ProgressStore(DebugLog& log);

  // Opens (or creates) the database file and loads every value into memory. A file that cannot
  // be read as a progress database is renamed aside (never deleted), one clear line is logged
  // and the store starts empty. Starts the writer thread.
  ProgressStore(DebugLog& log, std::filesystem::path databaseFile);

  // Makes every change durable (flushNow) and stops the writer.
  ~ProgressStore();

  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // Never fails; a key never written reads 0 and is not stored until it is written.
  StoreKey key(std::string_view name);

  // A key holds the type it was last written with; reading it as the other type gives 0.
  std::int32_t getInt(StoreKey key) const noexcept;
  float getFloat(StoreKey key) const noexcept;
  void setInt(StoreKey key, std::int32_t value) noexcept;
  void setFloat(StoreKey key, float value) noexcept;

  std::int32_t getInt(std::string_view name) { return getInt(key(name)); }
  float getFloat(std::string_view name) { return getFloat(key(name)); }
  void setInt(std::string_view name, std::int32_t value) { setInt(key(name), value); }
  void setFloat(std::string_view name, float value) { setFloat(key(name), value); }

  // Called once per frame with unscaled seconds since start: hands the changed values to the
  // writer at most once a second. Never waits for the disk.
  void tick(double unscaledSeconds);

  // Hands the changed values to the writer now, without waiting (scene change, app background).
  void requestFlush();

  // Hands the changed values over and waits until they are durable or the write failed (exit).
  void flushNow();

  // Every written key in name order, for the script mode and tests.
  std::vector<StoredValue> values() const;

  // Where a file set aside at start-up went, if one was.
  std::optional<std::filesystem::path> setAsideFile() const;

  // How many times changed values were handed to the writer (tick, requestFlush, flushNow), for
  // tests and the script mode. A store with no file behind it never hands over.
  std::uint64_t handOverCount() const noexcept;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fb
