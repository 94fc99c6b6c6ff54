/*
 * Plants files that cannot serve as a progress database where ProgressStore expects its own, and
 * checks that opening moves them aside with their bytes intact, logs one line and starts empty. A
 * table of named makers feeds one parameterised test, which builds the file, remembers its bytes,
 * opens and closes a store over it, then inspects the moved file, the log and a second opening.
 * Plain tests cover two edges: an empty file counts as a new database, and repeated set-asides
 * keep separate names.
 */
#include <gtest/gtest.h>

#include <set>

#include "file_bytes.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "sqlite_file.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::readBytes;
using test::SqliteFile;
using test::TempFolder;
using test::writeBytes;

// Appends to the file name itself, where operator/ would add a path component: progress.db becomes
// progress.db-wal, SQLite's name for its log.
std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
  file += suffix;
  return file;
}

// A real progress file spread over several pages, closed cleanly so it has no -wal.
void writeRealDatabase(const std::filesystem::path& file) {
  DebugLog log;
  ProgressStore store(log, file);
  for (int i = 0; i < 400; ++i) {
    store.setInt("A rather long key name to fill pages " + std::to_string(i), i);
  }
}

// Rewrites the whole file with one byte changed. The offset must lie inside it: at() throws past
// the end.
void setByte(const std::filesystem::path& file, std::size_t offset, char value) {
  std::string bytes = readBytes(file);
  bytes.at(offset) = value;
  writeBytes(file, bytes);
}

struct UnreadableFile {
  const char* name;
  // A plain function pointer, so the lambdas in the table must capture nothing.
  void (*make)(const std::filesystem::path& file);
  bool hasWal;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UnreadableFile& testCase, std::ostream* out) {
  *out << testCase.name;
}

const UnreadableFile kUnreadableFiles[] = {
    {"RandomBytes", [](const auto& file) { writeBytes(file, test::randomBytes(8192, 7)); }, false},
    {"RandomBytesWithWal",
     [](const auto& file) {
       writeBytes(file, test::randomBytes(8192, 8));
       writeBytes(withSuffix(file, "-wal"), test::randomBytes(4096, 9));
     },
     true},
    {"TruncatedToHalf",
     [](const auto& file) {
       writeRealDatabase(file);
       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
     },
     false},
    {"TruncatedInsideHeader",
     [](const auto& file) {
       writeRealDatabase(file);
       std::filesystem::resize_file(file, 60);
     },
     false},
    {"DamagedTablePages",
     [](const auto& file) {
       writeRealDatabase(file);
       std::string bytes = readBytes(file);
       // Pages count from 0 here, so the damage starts at bytes 12288 and 20480. The file header
       // stays intact and would not reveal it.
       for (const std::size_t page : {3, 5}) {
         bytes.replace(page * 4096, 200, test::randomBytes(200, static_cast<std::uint32_t>(page)));
       }
       writeBytes(file, bytes);
     },
     false},
    {"AnotherProgramsTables",
     [](const auto& file) { SqliteFile(file).execute("CREATE TABLE scores(name TEXT, points INTEGER)"); },
     false},
    {"ProgressTableWithoutOurMarker",
     [](const auto& file) {
       // The table holds a plausible Coin 5, but without the application_id the file is not the
       // store's own, so Coin must read 0 afterwards.
       SqliteFile(file).execute(
           "CREATE TABLE progress(key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, float_value REAL);"
           "INSERT INTO progress VALUES('Coin', 1, 5, NULL)");
     },
     false},
    {"AnotherApplicationId",
     [](const auto& file) { SqliteFile(file).execute("PRAGMA application_id = 1234"); }, false},
    {"NewerFormatVersion",
     [](const auto& file) {
       writeRealDatabase(file);
       SqliteFile(file).execute("PRAGMA user_version = 2");
     },
     false},
    {"SchemaFormatByteFlipped",
     [](const auto& file) {
       writeRealDatabase(file);
       // Low byte of the big-endian schema format number in bytes 44 to 47. 0x14 makes it 20,
       // above 4, the highest format SQLite knows, so SQLite itself refuses the schema.
       setByte(file, 47, 0x14);
     },
     false},
    {"NeedsANewerSqliteToWrite",
     [](const auto& file) {
       writeRealDatabase(file);
       // Byte 18 is the write version. With 3 there and the read version in byte 19 untouched,
       // SQLite can read the file but not write it, and a store that cannot save must not adopt
       // it.
       setByte(file, 18, 3);
     },
     false},
    {"ProgressTableIsAView",
     [](const auto& file) {
       // Marker and version match and a SELECT on progress would succeed, but a view cannot take
       // the store's writes.
       SqliteFile(file).execute(
           "PRAGMA application_id = 1178751824; PRAGMA user_version = 1;"
           "CREATE TABLE t(key TEXT, type INTEGER, int_value INTEGER, float_value REAL);"
           "INSERT INTO t VALUES('Coin', 1, 5, NULL);"
           "CREATE VIEW progress AS SELECT * FROM t");
     },
     false},
    {"OneByte", [](const auto& file) { writeBytes(file, "x"); }, false},
    {"ShorterThanAHeader", [](const auto& file) { writeBytes(file, test::randomBytes(50, 10)); }, false},
    {"OurMarkerWithoutProgressTable",
     [](const auto& file) {
       SqliteFile(file).execute(
           "PRAGMA application_id = 1178751824; PRAGMA user_version = 1; CREATE TABLE t(x)");
     },
     false},
};

class ProgressStoreSetAside : public testing::TestWithParam<UnreadableFile> {
 protected:
  TempFolder folder_;
  // Built from folder_, which must stay declared above it because members initialise in
  // declaration order.
  std::filesystem::path file_ = folder_ / "progress.db";
};

TEST_P(ProgressStoreSetAside, FileIsMovedAsideLoggedAndStoreStartsEmpty) {
  GetParam().make(file_);
  const std::string original = readBytes(file_);
  const std::string originalWal = readBytes(withSuffix(file_, "-wal"));

  DebugLog log;
  std::optional<std::filesystem::path> aside;
  {
    ProgressStore store(log, file_);
    aside = store.setAsideFile();
    ASSERT_TRUE(aside);
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(store.getInt("Coin"), 0);
    // Saved when the store closes at the end of this scope; the reopening below expects 50.
    store.setInt("Coin", 50);
  }

  EXPECT_EQ(aside->parent_path(), file_.parent_path());
  EXPECT_EQ(aside->filename().string().rfind("progress.db.broken-", 0), 0u) << *aside;
  EXPECT_TRUE(readBytes(*aside) == original) << "the set-aside file must keep its bytes";
  if (GetParam().hasWal) {
    EXPECT_TRUE(readBytes(withSuffix(*aside, "-wal")) == originalWal) << "and so must its -wal";
  }

  const std::vector<std::string> lines = log.allLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string() + " is not a progress database ("), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("moved it to " + aside->string()), std::string::npos) << lines[0];

  DebugLog reopenLog;
  ProgressStore reopened(reopenLog, file_);
  EXPECT_FALSE(reopened.setAsideFile());
  EXPECT_EQ(reopened.getInt("Coin"), 50);
  EXPECT_TRUE(reopenLog.allLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ProgressStoreSetAside, testing::ValuesIn(kUnreadableFiles),
                         [](const testing::TestParamInfo<UnreadableFile>& param) {
                           // GoogleTest needs these names unique and made of letters, digits or
                           // underscores, which binds the name field of the table entries.
                           return param.param.name;
                         });

// A crash between creating the file and writing its first page leaves it empty; SQLite reads an
// empty file as an empty database, and so does the store.
TEST(ProgressStoreEmptyFile, IsUsedAsANewDatabase) {
  TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  writeBytes(file, "");
  DebugLog log;
  {
    ProgressStore store(log, file);
    EXPECT_FALSE(store.setAsideFile());
    store.setInt("Coin", 3);
  }
  ProgressStore reopened(log, file);
  EXPECT_EQ(reopened.getInt("Coin"), 3);
  EXPECT_TRUE(log.allLines().empty());
}

TEST(ProgressStoreRepeatedSetAside, NeverOverwritesAnEarlierSetAsideFile) {
  TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  std::set<std::string> written;
  std::set<std::filesystem::path> asides;
  for (std::uint32_t round = 0; round < 3; ++round) {
    const std::string bytes = test::randomBytes(600, round);
    written.insert(bytes);
    writeBytes(file, bytes);
    DebugLog log;
    ProgressStore store(log, file);
    ASSERT_TRUE(store.setAsideFile());
    asides.insert(*store.setAsideFile());
  }
  std::set<std::string> kept;
  for (const auto& aside : asides) {
    kept.insert(readBytes(aside));
  }
  // Three paths remain only if each round got its own name. A reused name would leave two, and the
  // earlier bytes would be missing from kept.
  EXPECT_EQ(asides.size(), 3u);
  EXPECT_EQ(kept, written);
}

}  // namespace
}  // namespace fb
