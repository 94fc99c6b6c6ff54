#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// The debug log: plain text lines, no level, prefix or time stamp. Lines written by any thread
// (the store's writer logs from its own) are kept in order for the script mode's `log` command
// and mirrored to standard error when echo is on. A line written again and again (some adverts
// log on every frame) is mirrored once, and how often it came is said when another line comes.
class DebugLog {
 public:
  // Some scenes write a line on every frame for as long as they run, so only the newest lines
  // are kept: at least this many, at most twice as many. A line written again right after itself
  // is kept as a count on the first, so such a line costs next to nothing however long it runs.
  static constexpr std::size_t kKeptLines = 50'000;

  explicit DebugLog(bool echoToStderr = false) : echo_(echoToStderr) {}

  void line(std::string_view text);

  // The lines written since the previous call, oldest first (of those still kept).
  std::vector<std::string> takeNewLines();

  // Every line still kept, for tests.
  std::vector<std::string> allLines() const;

 private:
  void echo(std::string_view text);

  bool echo_;
  std::string lastEchoed_;
  std::size_t repeats_ = 0;
  // The same text `count` times in a row.
  struct Run {
    std::string text;
    std::size_t count;
  };
  void dropOldest(std::size_t lines);
  // The newest `lines` lines kept, oldest first.
  std::vector<std::string> newest(std::size_t lines) const;

  mutable std::mutex mutex_;
  std::deque<Run> runs_;
  std::size_t kept_ = 0;     // lines in runs_
  std::size_t untaken_ = 0;  // the newest lines kept that takeNewLines has not returned
};

}  // namespace fb
