#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/store/progress_store.h"
#include "platform/store/store_entry.h"

struct sqlite3;
struct sqlite3_stmt;

namespace fb {

// One SQLite connection to a progress database: a single `progress` table, marked with our
// application id and format version so a file of another program is recognised. Each row has a
// checksum of its key and value; a row without one (written by an earlier build) is taken as is.
class ProgressDatabase {
 public:
  enum class Access {
    ReadWrite,          // creates the file and its table when missing
    ReadOnly,           // loads values only
    ReadOnlyImmutable,  // loads values from a folder we cannot write (no -shm can be made there)
  };

  enum class Verdict {
    Ready,
    NotProgressDatabase,  // garbage, damaged, or another program's file: to be set aside
    Unavailable,          // the disk refused (I/O error, full, locked, read-only): try again later
  };

  struct Opened {
    std::unique_ptr<ProgressDatabase> database;  // set when the verdict is Ready
    Verdict verdict = Verdict::Unavailable;
    std::string reason;  // why it is not Ready, worded for the log
    std::vector<StoredValue> values;
    int unreadableRows = 0;
  };

  static Opened open(const std::filesystem::path& file, Access access);

  ~ProgressDatabase();
  ProgressDatabase(const ProgressDatabase&) = delete;
  ProgressDatabase& operator=(const ProgressDatabase&) = delete;

  // Writes every entry in one transaction. On failure nothing is written and error says why.
  bool write(std::span<const StoreEntry> entries, std::string& error);

  // True when the path no longer names the file this connection writes (removed or replaced).
  bool fileHasMoved();

  // Writes a compact copy of the database as it is now to target, which must not exist yet.
  bool copyTo(const std::filesystem::path& target, std::string& error);

 private:
  struct Header;
  struct Problem;

  explicit ProgressDatabase(sqlite3* connection) : db_(connection) {}

  Problem prepare(Access access, Opened& opened);
  Problem readHeader(Header& header);
  Problem checkProgressTable();
  Problem createTable();
  Problem addChecksums(const std::vector<StoredValue>& values);
  Problem useWriteAheadLog();
  Problem checkIntegrity();
  Problem loadValues(Opened& opened);
  Problem prepareWrites();
  Problem failure(int resultCode, const std::string& doing) const;
  Problem execute(const char* sql, const std::string& doing);
  void leaveFilesAsTheyAre();

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  bool hasChecksums_ = true;  // files of earlier builds have no checksum column
};

}  // namespace fb
