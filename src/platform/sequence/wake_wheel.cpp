#include "platform/sequence/wake_wheel.h"

#include <algorithm>
#include <cmath>

namespace fb::detail {
namespace {

// The cursor stops here: beyond 2^52 buckets (about 1100 years) doubles no longer count them
// one by one.
constexpr double kFarthestCursor = 4503599627370496.0;

}  // namespace

void WakeWheel::insert(const WakeEntry& entry) {
  double index = std::floor(wakeSeconds(entry.key) * kBucketsPerSecond);
  if (!(index < static_cast<double>(cursor_ + static_cast<std::int64_t>(kBuckets)))) {
    overflow_.push(entry);
    return;
  }
  std::int64_t bucket = index <= static_cast<double>(cursor_) ? cursor_ : static_cast<std::int64_t>(index);
  if (bucket == cursor_) {
    cursorEarliest_ = std::min(cursorEarliest_, entry.key);
  }
  append(bucketAt(bucket), entry);
}

void WakeWheel::takeDue(double now, std::vector<WakeEntry>& due) {
  if (std::isnan(now)) {
    return;
  }
  const std::size_t first = due.size();
  const std::uint64_t nowKey = wakeKey(now);
  const double nowIndex = std::floor(now * kBucketsPerSecond);
  if (nowIndex > static_cast<double>(cursor_)) {
    advanceTo(nowIndex, nowKey, due);
  } else if (nowKey >= cursorEarliest_) {
    drain(cursor_, nowKey, due, true);
  }
  takeFromOverflow(nowKey, due);
  // Buckets come out in time order and each in the order of insertion, which is nearly always
  // the resume order already.
  if (!std::is_sorted(due.begin() + static_cast<std::ptrdiff_t>(first), due.end(), wakesBefore)) {
    std::sort(due.begin() + static_cast<std::ptrdiff_t>(first), due.end(), wakesBefore);
  }
}

// Walks the buckets from the cursor up to the one `now` lies in (all of them at most once) and
// makes that one the cursor's.
void WakeWheel::advanceTo(double nowIndex, std::uint64_t nowKey, std::vector<WakeEntry>& due) {
  const std::int64_t target = static_cast<std::int64_t>(std::min(nowIndex, kFarthestCursor));
  const bool pastWholeWheel = nowIndex - static_cast<double>(cursor_) >= static_cast<double>(kBuckets);
  const std::int64_t last = pastWholeWheel ? cursor_ + static_cast<std::int64_t>(kBuckets) - 1 : target;
  for (std::int64_t index = cursor_; index <= last; ++index) {
    drain(index, nowKey, due, index == target);
  }
  cursor_ = target;
  if (pastWholeWheel) {
    cursorEarliest_ = kNoKey;
  }
  for (const WakeEntry& entry : carried_) {
    insert(entry);
  }
  carried_.clear();
}

// Moves the due waits of bucket `index` to `due`. The others stay in place if `keepRest` (the
// bucket of the present), or are carried over to be inserted again once the cursor has moved.
void WakeWheel::drain(std::int64_t index, std::uint64_t nowKey, std::vector<WakeEntry>& due, bool keepRest) {
  std::uint64_t earliest = kNoKey;
  keepIf(bucketAt(index), [&](const Node& node) {
    if (node.key <= nowKey) {
      due.push_back(toEntry(node));
      return false;
    }
    if (keepRest) {
      earliest = std::min(earliest, node.key);
      return true;
    }
    carried_.push_back(toEntry(node));
    return false;
  });
  if (keepRest) {
    cursorEarliest_ = earliest;
  }
}

// Long waits that have come within the wheel's 32 s move into it; any already due go to `due`.
void WakeWheel::takeFromOverflow(std::uint64_t nowKey, std::vector<WakeEntry>& due) {
  const double reach = static_cast<double>(cursor_ + static_cast<std::int64_t>(kBuckets)) / kBucketsPerSecond;
  const std::uint64_t reachKey = wakeKey(reach);
  while (!overflow_.empty() && (overflow_.top().key < reachKey || overflow_.top().key <= nowKey)) {
    WakeEntry entry = overflow_.top();
    overflow_.pop();
    if (entry.key <= nowKey) {
      due.push_back(entry);
    } else {
      insert(entry);
    }
  }
}

void WakeWheel::append(Bucket& bucket, const WakeEntry& entry) {
  std::uint32_t node = freeNodes_;
  if (node != kNoNode) {
    freeNodes_ = nodes_[node].next;
  } else {
    node = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
  }
  nodes_[node] = Node{entry.key, entry.ticket, entry.slot, kNoNode};
  ++inBuckets_;
  link(bucket, node);
}

void WakeWheel::link(Bucket& bucket, std::uint32_t node) noexcept {
  nodes_[node].next = kNoNode;
  if (bucket.tail == kNoNode) {
    bucket.head = node;
  } else {
    nodes_[bucket.tail].next = node;
  }
  bucket.tail = node;
}

void WakeWheel::freeNode(std::uint32_t node) noexcept {
  nodes_[node].next = freeNodes_;
  freeNodes_ = node;
  --inBuckets_;
}

}  // namespace fb::detail
