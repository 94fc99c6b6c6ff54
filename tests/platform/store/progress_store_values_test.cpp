/*
 * Exercises ProgressStore built without a file, so everything here is about values in memory: what
 * reads return, which type a key holds and what values() lists. Keys are reached both by name and
 * by a StoreKey from key(), and the two must meet in one slot. A parameterised test runs short
 * write sequences against a fresh store and compares both getters and the listed type. The last
 * test checks that a store with no file stays quiet when told to save.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/log/debug_log.h"
#include "platform/store/progress_store.h"

namespace fb {
namespace {

using Type = StoredValue::Type;

TEST(ProgressStoreValues, KeysNeverWrittenReadZeroAndAreNotStored) {
  DebugLog log;
  ProgressStore store(log);
  EXPECT_EQ(store.getInt("Coin"), 0);
  EXPECT_EQ(store.getFloat("Coin"), 0.0f);
  // Resolving a key registers the name but is no write, so values() must still be empty.
  EXPECT_EQ(store.getFloat(store.key("StarLv7")), 0.0f);
  EXPECT_TRUE(store.values().empty());
}

TEST(ProgressStoreValues, SameNameResolvesToTheSameKey) {
  DebugLog log;
  ProgressStore store(log);
  const StoreKey coin = store.key("Coin");
  store.key("GunsLv");
  EXPECT_EQ(store.key("Coin").index, coin.index);
  store.setInt(coin, 120);
  EXPECT_EQ(store.getInt("Coin"), 120);
  store.setInt("Coin", 85);
  EXPECT_EQ(store.getInt(coin), 85);
}

struct TypeCase {
  const char* name;
  std::function<void(ProgressStore&, StoreKey)> write;
  Type expectedType;
  // The getter that does not match the held type reads zero instead of converting: after setFloat
  // with 2.5f, getInt gives 0, not 2.
  std::int32_t expectedInt;
  float expectedFloat;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TypeCase& testCase, std::ostream* out) {
  *out << testCase.name;
}

class ProgressStoreTypes : public testing::TestWithParam<TypeCase> {};

TEST_P(ProgressStoreTypes, KeyHoldsTheTypeLastWritten) {
  const TypeCase& c = GetParam();
  DebugLog log;
  ProgressStore store(log);
  const StoreKey key = store.key("Value");
  c.write(store, key);
  EXPECT_EQ(store.getInt(key), c.expectedInt);
  EXPECT_EQ(store.getFloat(key), c.expectedFloat);
  ASSERT_EQ(store.values().size(), 1u);
  EXPECT_EQ(store.values()[0].type, c.expectedType);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, ProgressStoreTypes,
    testing::Values(
        TypeCase{"Int", [](ProgressStore& s, StoreKey k) { s.setInt(k, -42); }, Type::Int, -42, 0.0f},
        TypeCase{"Float", [](ProgressStore& s, StoreKey k) { s.setFloat(k, 2.5f); }, Type::Float, 0, 2.5f},
        TypeCase{"ZeroIsStillWritten", [](ProgressStore& s, StoreKey k) { s.setInt(k, 0); }, Type::Int, 0,
                 0.0f},
        TypeCase{"IntThenFloat",
                 [](ProgressStore& s, StoreKey k) {
                   s.setInt(k, 7);
                   s.setFloat(k, 0.25f);
                 },
                 Type::Float, 0, 0.25f},
        TypeCase{"FloatThenInt",
                 [](ProgressStore& s, StoreKey k) {
                   s.setFloat(k, 9.5f);
                   s.setInt(k, 3);
                 },
                 Type::Int, 3, 0.0f},
        TypeCase{"FloatThenSameBitsAsInt",
                 [](ProgressStore& s, StoreKey k) {
                   s.setFloat(k, 0.0f);
                   // 0.0f and 0 have the same 32 zero bits, so a check for unchanged values that
                   // compared bits alone would leave the key a Float.
                   s.setInt(k, 0);
                 },
                 Type::Int, 0, 0.0f}),
    [](const testing::TestParamInfo<TypeCase>& param) { return param.param.name; });

TEST(ProgressStoreValues, ValuesListsWrittenKeysInNameOrder) {
  DebugLog log;
  ProgressStore store(log);
  store.setInt("StarLv2", 3);
  // Only a read, so it must not become a fourth entry.
  store.getInt("Unwritten");
  store.setFloat("Percent", 12.5f);
  store.setInt("Coin", 200);

  const std::vector<StoredValue> values = store.values();
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0].key, "Coin");
  EXPECT_EQ(values[0].intValue, 200);
  EXPECT_EQ(values[1].key, "Percent");
  EXPECT_EQ(values[1].type, Type::Float);
  EXPECT_EQ(values[1].floatValue, 12.5f);
  EXPECT_EQ(values[2].key, "StarLv2");
}

TEST(ProgressStoreValues, StoreWithoutFileNeverHandsOver) {
  DebugLog log;
  ProgressStore store(log);
  store.setInt("Coin", 1);
  store.tick(5.0);
  store.requestFlush();
  // With no file to write to, this must return instead of waiting for a save.
  store.flushNow();
  EXPECT_EQ(store.handOverCount(), 0u);
  EXPECT_EQ(store.getInt("Coin"), 1);
  EXPECT_FALSE(store.setAsideFile());
  EXPECT_TRUE(log.allLines().empty());
}

}  // namespace
}  // namespace fb
