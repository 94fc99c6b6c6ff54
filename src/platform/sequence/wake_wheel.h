#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sequence/wake_queue.h"

namespace fb::detail {

// The waits of positive length, by wake time: a timing wheel of 4096 buckets of 1/128 s each
// covers the next 32 s of scaled time, and the rare longer waits sit in an overflow heap until
// they come within reach. Taking the due waits costs O(due) plus the buckets time moved across,
// whatever the number waiting; only a long wait pays O(log n), once, when it moves to the wheel.
class WakeWheel {
 public:
  void insert(const WakeEntry& entry);

  // Moves every wait whose key is at most `now` (scaled seconds) to the end of `due`, earliest
  // first. Nothing happens while `now` is NaN.
  void takeDue(double now, std::vector<WakeEntry>& due);

  std::size_t size() const noexcept { return inBuckets_ + overflow_.size(); }

  // Drops every entry for which `stale(entry)` holds; O(size + buckets).
  template <typename Stale>
  void removeIf(Stale stale) {
    for (Bucket& bucket : buckets_) {
      keepIf(bucket, [&stale](const Node& node) { return !stale(toEntry(node)); });
    }
    overflow_.removeIf(stale);
  }

 private:
  static constexpr std::size_t kBuckets = 4096;
  static constexpr double kBucketsPerSecond = 128.0;
  static constexpr std::uint32_t kNoNode = UINT32_MAX;
  static constexpr std::uint64_t kNoKey = UINT64_MAX;

  // A WakeEntry linked into a bucket, in the order of insertion.
  struct Node {
    std::uint64_t key;
    std::uint64_t ticket;
    std::uint32_t slot;
    std::uint32_t next;
  };
  struct Bucket {
    std::uint32_t head = kNoNode;
    std::uint32_t tail = kNoNode;
  };

  static WakeEntry toEntry(const Node& node) noexcept { return WakeEntry{node.key, node.ticket, node.slot}; }
  Bucket& bucketAt(std::int64_t index) noexcept {
    return buckets_[static_cast<std::size_t>(index) & (kBuckets - 1)];
  }
  void append(Bucket& bucket, const WakeEntry& entry);
  void drain(std::int64_t index, std::uint64_t nowKey, std::vector<WakeEntry>& due, bool keepRest);
  void advanceTo(double nowIndex, std::uint64_t nowKey, std::vector<WakeEntry>& due);
  void takeFromOverflow(std::uint64_t nowKey, std::vector<WakeEntry>& due);

  // Relinks the nodes of `bucket` for which keep(node) holds, in order, and frees the others.
  template <typename Keep>
  void keepIf(Bucket& bucket, Keep keep) {
    std::uint32_t node = bucket.head;
    bucket = Bucket{};
    while (node != kNoNode) {
      std::uint32_t next = nodes_[node].next;
      if (keep(nodes_[node])) {
        link(bucket, node);
      } else {
        freeNode(node);
      }
      node = next;
    }
  }
  void link(Bucket& bucket, std::uint32_t node) noexcept;
  void freeNode(std::uint32_t node) noexcept;

  // Bucket number (absolute, not wrapped) of the present; earlier waits are kept in its bucket.
  std::int64_t cursor_ = 0;
  // No wait in the cursor's bucket ends before this key, so while time stands still in that
  // bucket it is not walked again.
  std::uint64_t cursorEarliest_ = kNoKey;
  std::array<Bucket, kBuckets> buckets_{};
  std::vector<Node> nodes_;
  std::uint32_t freeNodes_ = kNoNode;
  std::size_t inBuckets_ = 0;
  WakeQueue overflow_;
  std::vector<WakeEntry> carried_;
};

}  // namespace fb::detail
