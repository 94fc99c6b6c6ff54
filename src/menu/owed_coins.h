#pragma once

#include <cstdint>

#include "platform/store/progress_store.h"
#include "platform/ui/number_text.h"
#include "progress/progress_keys.h"

namespace fb {

// Coins a claim owes, added to "Coin" once: when the sequence that holds it pays, or else when
// that sequence ends early (its scene left before the payment), since the claim that made them
// owed cannot be made again. Game thread only.
class OwedCoins {
 public:
  OwedCoins(ProgressStore& store, std::int32_t coins) : store_(store), coins_(coins) {}
  OwedCoins(const OwedCoins&) = delete;
  OwedCoins& operator=(const OwedCoins&) = delete;
  ~OwedCoins() { pay(); }

  // Adds the coins to the balance stored now, the first time; the balance after the payment.
  std::int32_t pay() {
    if (!paid_) {
      paid_ = true;
      balance_ = saturatingAdd(store_.getInt(keys::Coin), coins_);
      store_.setInt(keys::Coin, balance_);
    }
    return balance_;
  }

 private:
  ProgressStore& store_;
  std::int32_t coins_;
  std::int32_t balance_ = 0;
  bool paid_ = false;
};

}  // namespace fb
