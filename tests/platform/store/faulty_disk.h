#pragma once

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace fb::test {

// An SQLite VFS of our own that passes every call to the default one, counts writes, syncs and
// truncations, and fails the N-th of a kind from when it is armed, once or for good, with an I/O
// error or a full disk. While it lives it is the default VFS, so the store uses it unknowingly;
// the real disk stays reachable as "unix".
class FaultyDisk {
 public:
  enum class Operation { Write, Sync, Truncate };
  enum class Persistence { Once, ForGood };
  enum class Error { IoError, DiskFull };

  static constexpr const char* kName = "frisbee-faulty";

  FaultyDisk();
  ~FaultyDisk();
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // Counts from zero again, without failing anything.
  void resetCounts();
  int count(Operation operation) const;

  // The nth (1-based) operation of that kind from now fails, and with ForGood every later one too.
  void arm(Operation operation, int nth, Persistence persistence, Error error);
  void clear();

  // How many calls have been failed since construction.
  int failuresInjected() const { return failures_.load(); }

  // For the VFS callbacks: the result the next operation of this kind gets (SQLITE_OK: pass it on).
  int decide(Operation operation);
  sqlite3_vfs* real() const { return real_; }

 private:
  sqlite3_vfs vfs_{};
  sqlite3_vfs* real_ = nullptr;

  mutable std::mutex mutex_;
  std::array<int, 3> counts_{};
  bool armed_ = false;
  Operation operation_ = Operation::Write;
  int failAt_ = 0;
  Persistence persistence_ = Persistence::Once;
  Error error_ = Error::IoError;
  std::atomic<int> failures_{0};
};

}  // namespace fb::test
