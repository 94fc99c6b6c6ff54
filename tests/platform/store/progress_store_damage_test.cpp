/*
 * Damages a sound progress file in many ways and checks that a store either loads it unharmed or
 * sets it aside and restores the backup. pristine supplies the sound bytes, the backup and the
 * expected values. Each test derives damaged bytes from them by cutting or flipping and passes
 * them to expectSound, which has openDamaged write them to a fresh folder and open a store there.
 * The outcome is counted in a Tally, whose totals are printed at the end of the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

#include "file_bytes.h"
#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"
#include "temp_folder.h"

namespace fb {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

constexpr std::size_t kPage = 4096;

// How a damaged file ended. Anything but these two fails the test.
enum class Outcome { LoadedIntact, SetAsideAndRestored };

// The bytes of a sound file and of its backup, with the values a store read from that file.
// Damaged copies are judged against these.
struct Pristine {
  std::string file;
  std::string backup;
  std::vector<StoredValue> values;
};

// Compares in order and by length as well. Floats are compared by their bits, so a NaN matches the
// same NaN, while 0.0 and -0.0 differ.
bool sameValues(const std::vector<StoredValue>& a, const std::vector<StoredValue>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const StoredValue& x, const StoredValue& y) {
    return x.key == y.key && x.type == y.type && x.intValue == y.intValue &&
           std::bit_cast<std::uint32_t>(x.floatValue) == std::bit_cast<std::uint32_t>(y.floatValue);
  });
}

// A file spread over several pages, closed cleanly, and the backup the next start made of it.
const Pristine& pristine() {
  // Built on first use and shared by the tests after that. They work from the bytes copied here,
  // not from the files.
  static const Pristine made = [] {
    TempFolder folder;
    const std::filesystem::path file = folder / "progress.db";
    DebugLog log;
    {
      ProgressStore store(log, file);
      for (int i = 0; i < 150; ++i) {
        // Together with Coin this makes 301 keys, to fill the four pages the truncation test asks
        // for. Eighths are exact in a float: i = 3 gives 10.375.
        store.setInt("StarLv" + std::to_string(i), i % 4);
        store.setFloat("Best time of level " + std::to_string(i), 10.0f + static_cast<float>(i) / 8.0f);
      }
      store.setInt("Coin", 123456);
    }
    Pristine result;
    {
      ProgressStore store(log, file);
      result.values = store.values();
    }
    // Read after both stores have closed, when SQLite has merged the -wal into the main file.
    // Bytes taken while a store was open could lack the newest values.
    result.file = readBytes(file);
    result.backup = readBytes(folder / "progress.db.backup");
    return result;
  }();
  return made;
}

// "progress.db.broken-YYYYMMDD-HHMMSS", perhaps with "-2", "-3", ... after it.
bool isTimeStamped(const std::string& name) {
  const std::string prefix = "progress.db.broken-";
  const std::string shape = "dddddddd-dddddd";
  if (name.size() < prefix.size() + shape.size() || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const char c = name[prefix.size() + i];
    // A 'd' in the shape asks for a digit; the '-' between date and time asks for itself.
    if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) {
      return false;
    }
  }
  const std::string rest = name.substr(prefix.size() + shape.size());
  // What follows the time is empty, or a '-' with at least one digit: "-2" passes, "-" and "-2a"
  // do not.
  return rest.empty() ||
         (rest.size() > 1 && rest[0] == '-' &&
          std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(c) != 0; }));
}

// Opens bytes as a progress file beside the pristine backup and says how it ended.
std::optional<Outcome> openDamaged(const std::string& bytes, std::string& detail) {
  TempFolder folder;
  const std::filesystem::path file = folder / "progress.db";
  writeBytes(file, bytes);
  writeBytes(folder / "progress.db.backup", pristine().backup);
  DebugLog log;
  ProgressStore store(log, file);
  const std::vector<std::string> lines = log.allLines();
  detail = lines.empty() ? "" : lines.front();
  // The values must be complete whether the file was loaded or restored, so this is checked before
  // the two outcomes are told apart.
  if (!sameValues(store.values(), pristine().values)) {
    detail = "values differ; " + detail;
    return std::nullopt;
  }
  if (!store.setAsideFile()) {
    // A file that loads must do so silently. A log line without a file set aside counts as a
    // failure.
    return lines.empty() ? std::optional(Outcome::LoadedIntact) : std::nullopt;
  }
  const bool named = isTimeStamped(store.setAsideFile()->filename().string());
  // Setting aside must preserve the damaged bytes exactly, and restoring must leave the backup as
  // it was.
  const bool keptBytes = readBytes(*store.setAsideFile()) == bytes;
  const bool backupKept = readBytes(folder / "progress.db.backup") == pristine().backup;
  if (!named || !keptBytes || !backupKept || lines.size() != 1 ||
      lines[0].find("restored") == std::string::npos) {
    detail = "set aside badly; " + detail;
    return std::nullopt;
  }
  return Outcome::SetAsideAndRestored;
}

struct Tally {
  std::map<Outcome, int> outcomes;
  void count(Outcome outcome) { ++outcomes[outcome]; }
  std::string text(const char* what) const {
    // The method is const, so operator[], which may insert, cannot be used on the map. An outcome
    // that never occurred counts as 0.
    const auto get = [&](Outcome o) { return outcomes.count(o) != 0 ? outcomes.at(o) : 0; };
    return std::string(what) + ": " + std::to_string(get(Outcome::LoadedIntact)) + " loaded intact, " +
           std::to_string(get(Outcome::SetAsideAndRestored)) + " set aside and restored from the backup";
  }
};

// Uses EXPECT, so one bad case is reported and the sweep goes on. Cases without an outcome are
// left out of the tally.
void expectSound(const std::string& bytes, const std::string& what, Tally& tally) {
  std::string detail;
  const std::optional<Outcome> outcome = openDamaged(bytes, detail);
  EXPECT_TRUE(outcome) << what << ": " << detail;
  if (outcome) {
    tally.count(*outcome);
  }
}

// Takes the bytes by value, so the shared pristine copy stays unchanged. The offset must be below
// the size.
std::string flipped(std::string bytes, std::size_t offset, unsigned char mask) {
  bytes[offset] = static_cast<char>(static_cast<unsigned char>(bytes[offset]) ^ mask);
  return bytes;
}

// The number of random flips, 300 when the variable is unset. Text that does not start with a
// number gives 0, and then no flip is tried.
int sweepSize() {
  const char* text = std::getenv("FRISBEE_STORE_FLIPS");
  return text != nullptr ? std::atoi(text) : 300;
}

TEST(ProgressStoreDamage, TruncatedAnywhereLoadsIntactOrIsRestored) {
  const std::string& bytes = pristine().file;
  // The fixed offsets of the next test need this size too: 3 * kPage + 1 is byte 12289, in the
  // fourth page.
  ASSERT_GE(bytes.size(), 4 * kPage);
  Tally tally;
  // Cuts closely at the start, at 0, 7, 14 and so on up to 203, then every 509 bytes, at 712, 1221
  // and onwards. 509 does not divide the page size, so the cuts fall at changing places within the
  // pages.
  for (std::size_t size = 0; size < bytes.size(); size += size < 200 ? 7 : 509) {
    expectSound(bytes.substr(0, size), "truncated to " + std::to_string(size), tally);
  }
  std::cout << tally.text("truncations") << "\n";
}

// Bytes chosen for what they hold: header fields, the schema page, b-tree page headers, cell
// pointers and the cells at the end of a table page.
TEST(ProgressStoreDamage, FlippedByteInAKnownPlaceLoadsIntactOrIsRestored) {
  const std::string& bytes = pristine().file;
  const std::size_t offsets[] = {0,
                                 15,
                                 16,
                                 17,
                                 18,
                                 19,
                                 20,
                                 21,
                                 24,
                                 28,
                                 31,
                                 32,
                                 36,
                                 40,
                                 44,
                                 47,
                                 48,
                                 52,
                                 56,
                                 60,
                                 64,
                                 68,
                                 72,
                                 92,
                                 96,
                                 100,
                                 101,
                                 103,
                                 105,
                                 107,
                                 108,
                                 kPage - 1,
                                 kPage - 60,
                                 kPage + 0,
                                 kPage + 3,
                                 kPage + 5,
                                 kPage + 8,
                                 kPage + 12,
                                 2 * kPage + 8,
                                 2 * kPage + 20,
                                 3 * kPage - 1,
                                 3 * kPage - 30,
                                 3 * kPage + 1,
                                 bytes.size() - 1};
  Tally tally;
  for (const std::size_t offset : offsets) {
    // Flips the lowest bit, the highest bit, then all eight: a byte 0x10 becomes 0x11, 0x90 and
    // 0xef.
    for (const unsigned char mask : {0x01, 0x80, 0xff}) {
      expectSound(flipped(bytes, offset, mask),
                  "byte " + std::to_string(offset) + " ^ " + std::to_string(mask), tally);
    }
  }
  std::cout << tally.text("flips at chosen bytes") << "\n";
}

TEST(ProgressStoreDamage, SeededRandomFlipsLoadIntactOrAreRestored) {
  const std::string& bytes = pristine().file;
  // The fixed seed gives the same engine sequence in each run, and the message names byte and
  // mask, so a failing flip can be repeated alone.
  std::mt19937 random(20261224);
  std::uniform_int_distribution<std::size_t> offset(0, bytes.size() - 1);
  // Starts at 1 because a mask of 0 would leave the byte undamaged.
  std::uniform_int_distribution<int> mask(1, 255);
  Tally tally;
  const int flips = sweepSize();
  for (int i = 0; i < flips; ++i) {
    const std::size_t at = offset(random);
    const auto by = static_cast<unsigned char>(mask(random));
    expectSound(flipped(bytes, at, by),
                "flip " + std::to_string(i) + ": byte " + std::to_string(at) + " ^ " + std::to_string(by),
                tally);
  }
  std::cout << tally.text((std::to_string(flips) + " random flips").c_str()) << "\n";
}

}  // namespace
}  // namespace fb
