#include "platform/log/debug_log.h"

#include <cstdio>

namespace fb {

void DebugLog::line(std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(text);
  if (lines_.size() >= 2 * kKeptLines) {
    const std::size_t dropped = lines_.size() - kKeptLines;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
    firstUntaken_ = firstUntaken_ > dropped ? firstUntaken_ - dropped : 0;
  }
  if (echo_) {
    echo(text);
  }
}

void DebugLog::echo(std::string_view text) {
  if (text == lastEchoed_) {
    ++repeats_;
    return;
  }
  if (repeats_ > 0) {
    std::fprintf(stderr, repeats_ == 1 ? "(%zu more time)\n" : "(%zu more times)\n", repeats_);
    repeats_ = 0;
  }
  lastEchoed_ = text;
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

std::vector<std::string> DebugLog::takeNewLines() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(firstUntaken_), lines_.end());
  firstUntaken_ = lines_.size();
  return fresh;
}

std::vector<std::string> DebugLog::allLines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace fb
