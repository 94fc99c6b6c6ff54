/*
 * Stores lines as runs of equal text while counting single lines, so trimming and reading work in
 * lines rather than runs. The public methods take the mutex, and the private helpers rely on it
 * being held already, since it can't be locked twice.
 */
#include "platform/log/debug_log.h"

#include <algorithm>
#include <cstdio>

namespace fb {

void DebugLog::line(std::string_view text) {
  std::lock_guard lock(mutex_);
  if (!runs_.empty() && runs_.back().text == text) {
    ++runs_.back().count;
  } else {
    runs_.push_back({std::string(text), 1});
  }
  ++kept_;
  ++untaken_;
  // Trimming waits for 100,000 lines and then drops 50,000, so its cost is spread over many calls.
  if (kept_ >= 2 * kKeptLines) {
    dropOldest(kept_ - kKeptLines);
  }
  if (echo_) {
    echo(text);
  }
}

void DebugLog::dropOldest(std::size_t lines) {
  while (lines > 0) {
    Run& oldest = runs_.front();
    const std::size_t dropped = std::min(lines, oldest.count);
    oldest.count -= dropped;
    kept_ -= dropped;
    lines -= dropped;
    if (oldest.count == 0) {
      runs_.pop_front();
    }
  }
  // The dropped lines may include some that were never taken.
  untaken_ = std::min(untaken_, kept_);
}

void DebugLog::echo(std::string_view text) {
  if (text == lastEchoed_) {
    ++repeats_;
    return;
  }
  if (repeats_ > 0) {
    // Three equal lines and then another print the first, "(2 more times)" and the new one.
    std::fprintf(stderr, repeats_ == 1 ? "(%zu more time)\n" : "(%zu more times)\n", repeats_);
    repeats_ = 0;
  }
  lastEchoed_ = text;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

std::vector<std::string> DebugLog::newest(std::size_t lines) const {
  std::vector<std::string> out;
  out.reserve(lines);
  // `lines` must not exceed kept_, or this unsigned subtraction wraps.
  std::size_t skip = kept_ - lines;
  for (const Run& run : runs_) {
    const std::size_t skipped = std::min(skip, run.count);
    skip -= skipped;
    out.insert(out.end(), run.count - skipped, run.text);
  }
  return out;
}

std::vector<std::string> DebugLog::takeNewLines() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> fresh = newest(untaken_);
  untaken_ = 0;
  return fresh;
}

std::vector<std::string> DebugLog::allLines() const {
  std::lock_guard lock(mutex_);
  return newest(kept_);
}

}  // namespace fb
