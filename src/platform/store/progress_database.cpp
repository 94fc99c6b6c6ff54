/*
 * Opens an SQLite file as the progress store, loads its values and writes batches of new ones. For
 * a file that already has content, prepare runs its checks from the header to the row checksums
 * before it changes anything, and it creates the table only in a blank file. Each step returns a
 * Problem, whose verdict separates a passing obstacle from a file that is itself unfit. A failed
 * open hands out no database and no values. Writing uses a statement that only a read-write open
 * prepares.
 */
#include "platform/store/progress_database.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "platform/store/database_file_start.h"
#include "platform/store/row_checksum.h"

namespace fb {

namespace {

// "FBSP" in the header's application id field: this file belongs to Frisbee Shooter's store.
constexpr std::int64_t kApplicationId = 0x46425350;
// A file without the checksum column has this version too; checkProgressTable looks for the column
// itself.
constexpr std::int64_t kFormatVersion = 1;
// A second game instance may hold the write lock for a moment; waiting longer would stall flushNow.
constexpr int kBusyTimeoutMs = 1000;
// Limits how many findings integrity_check returns, which keeps the reason short enough for a log
// line.
constexpr int kIntegrityErrorsReported = 3;

// Owns one prepared statement for the length of a scope.
class Statement {
 public:
  // A failed prepare leaves statement_ null, so callers look at prepareResult before they step.
  // Finalizing a null statement does nothing.
  Statement(sqlite3* db, const char* sql) {
    prepareResult_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int prepareResult() const { return prepareResult_; }
  int step() { return sqlite3_step(statement_); }
  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int prepareResult_ = SQLITE_OK;
};

// Only these are the disk or another process in the way, and may pass. Every other failure (not a
// database, damaged, a schema or file format we cannot use) is the file itself and stays.
ProgressDatabase::Verdict verdictFor(int resultCode) {
  // Extended result codes keep the primary code in their low byte: SQLITE_IOERR_READ is 266, and
  // 266 & 0xff is 10, SQLITE_IOERR.
  switch (resultCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_PROTOCOL:
    case SQLITE_INTERRUPT:
      return ProgressDatabase::Verdict::Unavailable;
    default:
      return ProgressDatabase::Verdict::NotProgressDatabase;
  }
}

// SQLite's URI form, so a read-only open can ask for mode=ro and immutable=1.
std::string uriFor(const std::filesystem::path& file, bool immutable) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    // Other bytes are escaped, since a '?' or '#' in a name would end the path part of the URI and
    // a '%' would start an escape. "a b?.db" becomes "a%20b%3F.db"; a UTF-8 character is escaped
    // byte by byte.
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '/' || c == '.' || c == '-' || c == '_' ||
                       c == '~';
    if (plain) {
      uri += c;
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
      uri += escaped;
    }
  }
  uri += "?mode=ro";
  // Tells SQLite that nothing will change the file, so it takes no locks.
  if (immutable) {
    uri += "&immutable=1";
  }
  return uri;
}

// SQLite may take any name that starts with "file:" for a URI (Debian's build turns URIs on for
// every open), so a folder called "file:x" would not be a folder. An absolute path never starts so.
int openConnection(const std::filesystem::path& relativeOrAbsolute, ProgressDatabase::Access access,
                   sqlite3** db) {
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(relativeOrAbsolute, error);
  if (error) {
    return SQLITE_CANTOPEN;
  }
  switch (access) {
    case ProgressDatabase::Access::ReadWrite:
      // Only this mode may create a missing file; the two read-only modes fail on one.
      return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    case ProgressDatabase::Access::ReadOnly:
      return sqlite3_open_v2(uriFor(file, false).c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    case ProgressDatabase::Access::ReadOnlyImmutable:
      return sqlite3_open_v2(uriFor(file, true).c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  return SQLITE_MISUSE;
}

// Unchecked is no failure: loadValues turns a file down only for rows that give Fails.
enum class RowCheck { Matches, Unchecked, Fails };

// Column 4 is the checksum; NULL in a row an earlier build wrote.
RowCheck checkRow(sqlite3_stmt* row, bool readable, const StoredValue& value) {
  const int columnType = sqlite3_column_type(row, 4);
  if (columnType == SQLITE_NULL) {
    return RowCheck::Unchecked;
  }
  // A row that has a checksum but cannot be read counts as damaged, because there is no value to
  // compute the expected checksum from.
  if (!readable || columnType != SQLITE_INTEGER) {
    return RowCheck::Fails;
  }
  const std::int64_t expected = rowChecksum(value.key, value);
  return sqlite3_column_int64(row, 4) == expected ? RowCheck::Matches : RowCheck::Fails;
}

// Reads columns 0 to 3 in the order loadValues selects them. On false, value may already hold the
// key, so the caller must drop it.
bool readRow(sqlite3_stmt* row, StoredValue& value) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
    return false;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  // The byte count is asked for after the text, so it is the length of that text, and a key
  // containing a zero byte is kept whole.
  value.key.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
  const std::int64_t type = sqlite3_column_int64(row, 1);
  if (type == static_cast<std::int64_t>(TypedValue::Type::Int)) {
    const std::int64_t stored = sqlite3_column_int64(row, 2);
    // The range is checked before narrowing: 2147483648, one above the 32-bit maximum, makes the
    // row unreadable instead of turning into a negative number.
    if (sqlite3_column_type(row, 2) != SQLITE_INTEGER || stored < std::numeric_limits<std::int32_t>::min() ||
        stored > std::numeric_limits<std::int32_t>::max()) {
      return false;
    }
    value.type = TypedValue::Type::Int;
    value.intValue = static_cast<std::int32_t>(stored);
    return true;
  }
  if (type == static_cast<std::int64_t>(TypedValue::Type::Float)) {
    // SQLite stores a NaN as NULL, so NULL reads back as NaN. It also stores a REAL with no
    // fraction as an integer, so -0 reads back as 0.
    const int columnType = sqlite3_column_type(row, 3);
    if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER && columnType != SQLITE_NULL) {
      return false;
    }
    value.type = TypedValue::Type::Float;
    value.floatValue = columnType == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                 : static_cast<float>(sqlite3_column_double(row, 3));
    return true;
  }
  return false;
}

}  // namespace

// The outcome of one step. A default one means success and converts to false, so "if (Problem
// problem = step())" enters its body only on failure.
struct ProgressDatabase::Problem {
  bool failed = false;
  Verdict verdict = Verdict::Unavailable;
  std::string reason;

  static Problem none() { return {}; }
  static Problem of(Verdict verdict, std::string reason) { return {true, verdict, std::move(reason)}; }
  explicit operator bool() const { return failed; }
};

// What readHeader learns before any table is trusted. firstTables serves only the message about a
// foreign file.
struct ProgressDatabase::Header {
  std::int64_t applicationId = 0;
  std::int64_t formatVersion = 0;
  std::int64_t schemaObjects = 0;
  std::string firstTables;

  // What SQLite gives for an empty or brand-new file.
  bool isBlank() const { return applicationId == 0 && formatVersion == 0 && schemaObjects == 0; }
};

ProgressDatabase::Opened ProgressDatabase::open(const std::filesystem::path& file, Access access) {
  // Refusing at this point means no connection was made, so SQLite has touched neither the file
  // nor its companions.
  if (std::optional<std::string> reason = whyNotAnSqliteFile(file)) {
    Opened refused;
    refused.verdict = Verdict::NotProgressDatabase;
    refused.reason = std::move(*reason);
    return refused;
  }
  sqlite3* connection = nullptr;
  const int openResult = openConnection(file, access, &connection);
  // SQLite hands back a connection even when opening failed; it must be closed all the same.
  std::unique_ptr<ProgressDatabase> database(new ProgressDatabase(connection));
  Opened opened;
  // prepare runs only on a connection that opened, and it fills opened.values along the way.
  Problem problem = connection == nullptr     ? Problem::of(Verdict::Unavailable, "out of memory")
                    : openResult != SQLITE_OK ? database->failure(openResult, "opening it")
                                              : database->prepare(access, opened);
  if (problem) {
    // Must happen before the return destroys database, because closing is when SQLite would
    // checkpoint and clean up the -wal.
    database->leaveFilesAsTheyAre();
    opened.verdict = problem.verdict;
    opened.reason = std::move(problem.reason);
    // Loading may have succeeded before a later step failed, such as the switch to WAL.
    opened.values.clear();
    return opened;
  }
  opened.verdict = Verdict::Ready;
  opened.database = std::move(database);
  return opened;
}

ProgressDatabase::~ProgressDatabase() {
  // The statement goes first: sqlite3_close_v2 keeps a connection alive for as long as one of its
  // statements is not finalized.
  sqlite3_finalize(upsert_);
  sqlite3_close_v2(db_);
}

ProgressDatabase::Problem ProgressDatabase::prepare(Access access, Opened& opened) {
  // Set before the first query, so that even reading the header waits for a lock held by another
  // process.
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  Header header;
  if (Problem problem = readHeader(header)) {
    return problem;
  }
  // SQLite quietly opens a file it may not write read-only; every save would then fail.
  if (access == Access::ReadWrite && sqlite3_db_readonly(db_, "main") == 1) {
    return Problem::of(Verdict::Unavailable, "the file is read-only");
  }
  if (header.isBlank()) {
    // A blank file opened for reading is Ready with no values; nothing is created in it.
    if (access != Access::ReadWrite) {
      return Problem::none();
    }
    if (Problem problem = createTable()) {
      return problem;
    }
    return prepareWrites();
  }
  // Many programs leave the application id at 0, so in that case the message names tables instead
  // of an id.
  if (header.applicationId != kApplicationId) {
    const std::string owner =
        header.applicationId != 0
            ? "it belongs to another program (application id " + std::to_string(header.applicationId) + ")"
            : "it holds another program's tables (" + header.firstTables + ")";
    return Problem::of(Verdict::NotProgressDatabase, owner);
  }
  // Older and newer versions are refused alike, as there is no conversion between versions here.
  if (header.formatVersion != kFormatVersion) {
    return Problem::of(Verdict::NotProgressDatabase,
                       "it has format version " + std::to_string(header.formatVersion) +
                           ", this build reads version " + std::to_string(kFormatVersion));
  }
  if (Problem problem = checkProgressTable()) {
    return problem;
  }
  // Only reads until the file is known to be ours: a file set aside keeps the bytes it had.
  if (Problem problem = checkIntegrity()) {
    return problem;
  }
  if (Problem problem = loadValues(opened)) {
    return problem;
  }
  if (access != Access::ReadWrite) {
    return Problem::none();
  }
  // From here on the file is changed, which a read-only open must not reach.
  if (Problem problem = useWriteAheadLog()) {
    return problem;
  }
  // Runs after loadValues because the checksums are computed from the loaded values, and before
  // prepareWrites because its statement names the checksum column.
  if (!hasChecksums_) {
    if (Problem problem = addChecksums(opened.values)) {
      return problem;
    }
  }
  return prepareWrites();
}

ProgressDatabase::Problem ProgressDatabase::readHeader(Header& header) {
  struct Query {
    const char* sql;
    std::int64_t* into;
  };
  const Query queries[] = {
      {"PRAGMA application_id", &header.applicationId},
      {"PRAGMA user_version", &header.formatVersion},
      {"SELECT count(*) FROM sqlite_master", &header.schemaObjects},
  };
  // sqlite3_open_v2 does not read the file yet, so damage or a lock often shows up first in these
  // queries. Each one yields exactly one row, which is why anything but SQLITE_ROW is a failure.
  for (const Query& query : queries) {
    Statement statement(db_, query.sql);
    if (statement.prepareResult() != SQLITE_OK) {
      return failure(statement.prepareResult(), "reading its header");
    }
    const int result = statement.step();
    if (result != SQLITE_ROW) {
      return failure(result, "reading its header");
    }
    *query.into = sqlite3_column_int64(statement.get(), 0);
  }
  // The names only enrich a message, so an error here just ends the list early.
  Statement tables(db_, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name LIMIT 3");
  while (tables.prepareResult() == SQLITE_OK && tables.step() == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
    header.firstTables += (header.firstTables.empty() ? "" : ", ") + std::string(name != nullptr ? name : "");
  }
  return Problem::none();
}

ProgressDatabase::Problem ProgressDatabase::checkProgressTable() {
  // The type is selected rather than filtered on, so a view called progress is reported as what it
  // is and not as missing.
  Statement table(db_, "SELECT type FROM sqlite_master WHERE name = 'progress'");
  if (table.prepareResult() != SQLITE_OK) {
    return failure(table.prepareResult(), "reading its tables");
  }
  const int result = table.step();
  if (result == SQLITE_DONE) {
    return Problem::of(Verdict::NotProgressDatabase, "it has no progress table");
  }
  if (result != SQLITE_ROW) {
    return failure(result, "reading its tables");
  }
  const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(table.get(), 0));
  if (type == nullptr || std::string_view(type) != "table") {
    return Problem::of(Verdict::NotProgressDatabase,
                       "its progress is a " + std::string(type != nullptr ? type : "NULL") + ", not a table");
  }
  Statement column(db_, "SELECT count(*) FROM pragma_table_info('progress') WHERE name = 'checksum'");
  if (column.prepareResult() != SQLITE_OK || column.step() != SQLITE_ROW) {
    return failure(sqlite3_errcode(db_), "reading its columns");
  }
  // Decides which columns loadValues selects and whether prepare adds the column. Its absence is
  // not an error.
  hasChecksums_ = sqlite3_column_int(column.get(), 0) == 1;
  return Problem::none();
}

// A file of an earlier build gets the checksum column, and every value it holds its checksum.
ProgressDatabase::Problem ProgressDatabase::addChecksums(const std::vector<StoredValue>& values) {
  if (Problem problem =
          execute("BEGIN IMMEDIATE; ALTER TABLE progress ADD COLUMN checksum INTEGER", "adding checksums")) {
    // sqlite3_exec stops at the first failing statement, so BEGIN may have worked before ALTER
    // failed. If BEGIN itself failed, this rollback finds no transaction and its error is ignored.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  }
  // Only loaded values get a checksum. A row that could not be read keeps NULL, so later loads
  // count it as unreadable again instead of refusing the whole file.
  Statement update(db_, "UPDATE progress SET checksum = ?1 WHERE key = ?2");
  int result = update.prepareResult();
  for (auto value = values.begin(); result == SQLITE_OK && value != values.end(); ++value) {
    sqlite3_reset(update.get());
    sqlite3_bind_int64(update.get(), 1, rowChecksum(value->key, *value));
    sqlite3_bind_text(update.get(), 2, value->key.data(), static_cast<int>(value->key.size()), SQLITE_STATIC);
    // SQLITE_DONE is turned into SQLITE_OK so that the loop condition carries on, and the first
    // real error ends the loop.
    result = update.step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
  }
  if (result != SQLITE_OK) {
    // Built before the rollback, which would replace the message that sqlite3_errmsg returns.
    Problem problem = failure(result, "adding checksums");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  }
  if (Problem problem = execute("COMMIT", "adding checksums")) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  }
  hasChecksums_ = true;
  return Problem::none();
}

ProgressDatabase::Problem ProgressDatabase::createTable() {
  // Comes before the transaction below, because the journal mode cannot be switched to WAL inside
  // one.
  if (Problem problem = useWriteAheadLog()) {
    return problem;
  }
  // The marker and the table arrive in one transaction: a crash leaves either a blank file, which
  // is created again next time, or a complete one.
  const std::string sql =
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS progress(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
      " int_value INTEGER, float_value REAL, checksum INTEGER);"
      "PRAGMA application_id = " +
      std::to_string(kApplicationId) +
      ";"
      "PRAGMA user_version = " +
      std::to_string(kFormatVersion) +
      ";"
      "COMMIT;";
  if (Problem problem = execute(sql.c_str(), "creating its table")) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return problem;
  }
  hasChecksums_ = true;
  return Problem::none();
}

ProgressDatabase::Problem ProgressDatabase::useWriteAheadLog() {
  // WAL makes each flush one append; NORMAL skips the sync per commit, which a process crash
  // cannot undo (only a power cut can lose the last commits).
  return execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;", "switching it to WAL");
}

ProgressDatabase::Problem ProgressDatabase::checkIntegrity() {
  const std::string sql = "PRAGMA integrity_check(" + std::to_string(kIntegrityErrorsReported) + ")";
  Statement statement(db_, sql.c_str());
  if (statement.prepareResult() != SQLITE_OK) {
    return failure(statement.prepareResult(), "checking its integrity");
  }
  std::string report;
  int result = SQLITE_OK;
  // A sound database gives the single row "ok". Otherwise there is one row for each finding,
  // joined as "first; second", which can never equal "ok".
  while ((result = statement.step()) == SQLITE_ROW) {
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    report += (report.empty() ? "" : "; ") + std::string(line != nullptr ? line : "");
  }
  // A check that could not finish goes through failure, so a lock or a disk error is not taken for
  // a damaged file.
  if (result != SQLITE_DONE) {
    return failure(result, "checking its integrity");
  }
  if (report != "ok") {
    return Problem::of(Verdict::NotProgressDatabase, "integrity check failed: " + report);
  }
  return Problem::none();
}

ProgressDatabase::Problem ProgressDatabase::loadValues(Opened& opened) {
  // The column order is what readRow and checkRow index by. Without checksums there is no column
  // 4, so checkRow must not be called.
  Statement statement(db_, hasChecksums_ ? "SELECT key, type, int_value, float_value, checksum FROM progress"
                                         : "SELECT key, type, int_value, float_value FROM progress");
  // The query does not fit the table, for instance because a column is missing. failure would
  // reach the same verdict; this gives a clearer reason.
  if (statement.prepareResult() == SQLITE_ERROR) {
    return Problem::of(Verdict::NotProgressDatabase,
                       std::string("it has no usable progress table (") + sqlite3_errmsg(db_) + ")");
  }
  if (statement.prepareResult() != SQLITE_OK) {
    return failure(statement.prepareResult(), "reading its values");
  }
  int result = SQLITE_OK;
  int failedChecksums = 0;
  while ((result = statement.step()) == SQLITE_ROW) {
    StoredValue value;
    const bool readable = readRow(statement.get(), value);
    // The checksum is judged before readability: an unreadable row with a checksum refuses the
    // file, while one without is only counted and skipped.
    if (hasChecksums_ && checkRow(statement.get(), readable, value) == RowCheck::Fails) {
      ++failedChecksums;
    } else if (readable) {
      opened.values.push_back(std::move(value));
    } else {
      ++opened.unreadableRows;
    }
  }
  // Only SQLITE_DONE proves that the rows were all seen; an error halfway must not pass for a
  // shorter table.
  if (result != SQLITE_DONE) {
    return failure(result, "reading its values");
  }
  // One failing row is enough to refuse the whole file, which lets the caller turn to the backup.
  // Counting goes on to the end so the reason gives the full number.
  if (failedChecksums > 0) {
    return Problem::of(
        Verdict::NotProgressDatabase,
        std::to_string(failedChecksums) +
            (failedChecksums == 1 ? " value fails its checksum" : " values fail their checksums"));
  }
  return Problem::none();
}

// Prepares the one insert statement that write reuses for each entry; the persistent flag tells
// SQLite that it will be kept for long. A key already in the table has its row replaced.
ProgressDatabase::Problem ProgressDatabase::prepareWrites() {
  const int result =
      sqlite3_prepare_v3(db_,
                         "INSERT OR REPLACE INTO progress(key, type, int_value, float_value, checksum)"
                         " VALUES(?1, ?2, ?3, ?4, ?5)",
                         -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  return result == SQLITE_OK ? Problem::none() : failure(result, "preparing writes");
}

// Stores all entries or none, in one transaction. The database must have been opened ReadWrite,
// since upsert_ is prepared only then. When a key occurs twice in entries, the later one wins.
bool ProgressDatabase::write(std::span<const StoreEntry> entries, std::string& error) {
  // IMMEDIATE takes the write lock at once, so waiting for another process happens here and not
  // halfway through the entries.
  if (Problem problem = execute("BEGIN IMMEDIATE", "starting a transaction")) {
    error = problem.reason;
    return false;
  }
  for (const StoreEntry& entry : entries) {
    // SQLite refuses new bindings on a statement that was stepped and not reset. Reset keeps the
    // old bindings, so each pass sets all five parameters, including the unused value column as
    // NULL.
    sqlite3_reset(upsert_);
    // SQLITE_STATIC means SQLite does not copy the name, so its characters must stay in place
    // until the step is done.
    sqlite3_bind_text(upsert_, 1, entry.name.data(), static_cast<int>(entry.name.size()), SQLITE_STATIC);
    const TypedValue& value = entry.value;
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.type));
    if (value.type == TypedValue::Type::Int) {
      sqlite3_bind_int(upsert_, 3, value.intValue);
      sqlite3_bind_null(upsert_, 4);
    } else {
      sqlite3_bind_null(upsert_, 3);
      // Widening a float to double is exact, so the narrowing in readRow loses nothing.
      sqlite3_bind_double(upsert_, 4, static_cast<double>(value.floatValue));
    }
    sqlite3_bind_int64(upsert_, 5, rowChecksum(entry.name, value));
    const int result = sqlite3_step(upsert_);
    if (result != SQLITE_DONE) {
      // The reason is taken first because the calls below can replace the connection's message.
      // The rollback also undoes the entries already written in this batch.
      error = failure(result, "writing").reason;
      sqlite3_reset(upsert_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  sqlite3_reset(upsert_);
  if (Problem problem = execute("COMMIT", "committing")) {
    error = problem.reason;
    // A COMMIT that fails, for instance as busy, can leave the transaction open, and the next
    // BEGIN would then fail.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

// Asks SQLite whether the path still leads to the file it opened, which is no longer so after a
// rename or deletion. If the question itself fails, the answer is false.
bool ProgressDatabase::fileHasMoved() {
  int moved = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) {
    return false;
  }
  return moved != 0;
}

// VACUUM INTO writes a consistent copy that includes commits still in the -wal, which copying the
// main file alone would miss. It fails when target already exists with content, so callers remove
// leftovers first.
bool ProgressDatabase::copyTo(const std::filesystem::path& target, std::string& error) {
  std::error_code pathError;
  // Made absolute for the same reason as in openConnection: a relative name starting with "file:"
  // could be read as a URI.
  const std::string absolute = std::filesystem::absolute(target, pathError).string();
  Statement vacuum(db_, "VACUUM INTO ?1");
  int result = vacuum.prepareResult();
  if (result == SQLITE_OK) {
    sqlite3_bind_text(vacuum.get(), 1, absolute.c_str(), static_cast<int>(absolute.size()), SQLITE_STATIC);
    result = vacuum.step() == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_);
  }
  if (result != SQLITE_OK) {
    error = failure(result, "copying it to " + target.string()).reason;
    return false;
  }
  return true;
}

// Call it right after the failing call, because sqlite3_errmsg describes the latest one on the
// connection. Without a connection only the general text for the code is available.
ProgressDatabase::Problem ProgressDatabase::failure(int resultCode, const std::string& doing) const {
  const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(resultCode);
  return Problem::of(verdictFor(resultCode), doing + " failed: " + message);
}

// Runs statements separated by semicolons and stops at the first that fails. It does not roll
// back, so callers that begin a transaction do that themselves.
ProgressDatabase::Problem ProgressDatabase::execute(const char* sql, const std::string& doing) {
  const int result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? Problem::none() : failure(result, doing);
}

// A file we refuse is set aside as it is: no checkpoint into it, and its -wal stays with it.
void ProgressDatabase::leaveFilesAsTheyAre() {
  if (db_ == nullptr) {
    return;
  }
  // Both settings take effect when the connection closes: this one stops the checkpoint into the
  // main file, and the one below asks SQLite to leave the -wal in place.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  int persist = 1;
  sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

}  // namespace fb
