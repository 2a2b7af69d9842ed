// The ordered dictionary keeps insertion order and finds every key, below and above the size from
// which it keeps a hash index, through inserts and erases in any order.
#include "core/有序字典.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The dictionary against a reference that records the same operations.
template <class 字典类型, class K>
void 比较(const 字典类型& 字典, const std::vector<std::pair<K, int>>& 参照) {
  ASSERT_EQ(字典.size(), 参照.size());
  auto it = 字典.begin();
  for (const auto& [键, 值] : 参照) {
    EXPECT_EQ(it->first, 键);
    EXPECT_EQ(it->second, 值);
    ++it;
    const auto 找到 = 字典.find(键);
    ASSERT_NE(找到, 字典.end());
    EXPECT_EQ(找到->second, 值);
  }
}

// A hash that sends many keys to the same slot, so that probing and the closing of gaps on erase
// are exercised as much as lookup.
struct 粗散列 {
  std::size_t operator()(std::int32_t 键) const { return static_cast<std::size_t>(键 % 5); }
};

template <class 字典类型>
void 随机操作(std::uint32_t 种子) {
  std::mt19937 随机(种子);
  字典类型 字典;
  std::vector<std::pair<std::int32_t, int>> 参照;
  // A small key range makes erases hit; the dictionary crosses the index threshold both ways.
  std::uniform_int_distribution<std::int32_t> 键分布(0, 60);
  for (int 步 = 0; 步 < 4000; ++步) {
    const std::int32_t 键 = 键分布(随机) * 1024;
    auto 在参照 =
        std::find_if(参照.begin(), 参照.end(), [&](const auto& 项) { return 项.first == 键; });
    if (随机() % 3 == 0) {
      EXPECT_EQ(字典.erase(键), 在参照 == 参照.end() ? 0u : 1u);
      if (在参照 != 参照.end()) 参照.erase(在参照);
    } else if (在参照 == 参照.end()) {
      字典.insert(键, 步);
      参照.emplace_back(键, 步);
    } else {
      EXPECT_THROW(字典.insert(键, 步), std::invalid_argument);
    }
    if (步 % 50 == 0) 比较(字典, 参照);
    EXPECT_FALSE(字典.contains(键 + 1));
  }
  比较(字典, 参照);
}

TEST(有序字典, RandomInsertsAndErasesKeepOrderAndLookupAcrossTheIndexThreshold) {
  随机操作<有序字典<std::int32_t, int>>(7);
  随机操作<有序字典<std::int32_t, int, 粗散列>>(8);
}

TEST(有序字典, CopiesAndMovesKeepEveryEntryFindable) {
  有序字典<std::string, int> 字典;
  std::vector<std::pair<std::string, int>> 参照;
  for (int i = 0; i < 40; ++i) {
    字典.insert("键" + std::to_string(i), i);
    参照.emplace_back("键" + std::to_string(i), i);
  }
  const 有序字典<std::string, int> 副本 = 字典;
  比较(副本, 参照);
  有序字典<std::string, int> 移入 = std::move(字典);
  比较(移入, 参照);
  EXPECT_TRUE(字典.empty());
  字典.insert("新", 1);  // a moved-from dictionary is usable again
  EXPECT_EQ(字典.at("新"), 1);
  有序字典<std::string, int> 赋值;
  赋值 = 副本;
  比较(赋值, 参照);
  EXPECT_TRUE(赋值 == 副本);
  // Entries keep their place while others come and go.
  int& 引用 = 移入.at("键5");
  for (int i = 6; i < 40; ++i) 移入.erase("键" + std::to_string(i));
  for (int i = 0; i < 30; ++i) 移入["后" + std::to_string(i)] = i;
  EXPECT_EQ(&引用, &移入.at("键5"));
  EXPECT_THROW(移入.at("键6"), std::out_of_range);
}

// A string key looked up by a string_view is found exactly when the string is, whether the
// dictionary is scanned or searched through its index.
TEST(有序字典, StringKeysAreFoundByAViewAsByTheString) {
  有序字典<std::string, int> 字典;
  for (int i = 0; i < 30; ++i) {
    for (int 问 = 0; 问 < 32; ++问) {
      const std::string 键 = "卡牌" + std::to_string(问);
      EXPECT_EQ(字典.contains(std::string_view(键)), 字典.contains(键)) << i << " " << 键;
      EXPECT_EQ(字典.contains(std::string_view(键)), 问 < i) << i << " " << 键;
    }
    字典.insert("卡牌" + std::to_string(i), i);
  }
}

}  // namespace
