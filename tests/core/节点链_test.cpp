// The list under 有序字典 hands out nodes from blocks of its own: entries keep their address
// through inserts, erases, moves and swaps across many blocks, a copy owns its nodes, erased nodes
// are reused, and every value built is destroyed exactly once.
#include "core/节点链.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A value that counts how many of it are alive, and can be told to fail while being built.
struct 计数值 {
  static inline int 活着 = 0;
  std::string 文本;
  explicit 计数值(std::string t, bool 失败 = false) : 文本(std::move(t)) {
    if (失败) throw std::runtime_error("build failed");
    ++活着;
  }
  计数值(const 计数值& 别的) : 文本(别的.文本) { ++活着; }
  ~计数值() { --活着; }
};

using 链表 = 节点链<计数值>;

// The texts a list should hold in order, with their addresses where they must stay put.
using 参照表 = std::vector<std::pair<std::string, const 计数值*>>;

void 比较(const 链表& 链, const 参照表& 参照) {
  ASSERT_EQ(链.size(), 参照.size());
  auto it = 链.begin();
  for (const auto& [文本, 地址] : 参照) {
    ASSERT_NE(it, 链.end());
    EXPECT_EQ(it->文本, 文本);
    if (地址) {
      EXPECT_EQ(&*it, 地址);
    }
    ++it;
  }
  EXPECT_EQ(it, 链.end());
  // Walking back gives the same order.
  for (auto 反 = 参照.rbegin(); 反 != 参照.rend(); ++反) EXPECT_EQ((--it)->文本, 反->first);
}

参照表 不看地址(参照表 参照) {
  for (auto& 项 : 参照) 项.second = nullptr;
  return 参照;
}

参照表 地址于(const 链表& 链) {
  参照表 结果;
  for (const 计数值& 项 : 链) 结果.emplace_back(项.文本, &项);
  return 结果;
}

TEST(节点链, EntriesKeepTheirAddressWhileOthersComeAndGoAcrossBlocks) {
  {
    std::mt19937 随机(3);
    链表 链;
    参照表 参照;
    for (int 步 = 0; 步 < 3000; ++步) {
      if (!参照.empty() && 随机() % 3 == 0) {
        const std::size_t 第 = 随机() % 参照.size();
        auto it = 链.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(第));
        const auto 后 = 链.erase(it);
        参照.erase(参照.begin() + static_cast<std::ptrdiff_t>(第));
        EXPECT_EQ(后 == 链.end(), 第 == 参照.size());
      } else {
        const auto it = 链.emplace_back(std::to_string(步));
        参照.emplace_back(std::to_string(步), &*it);
      }
      if (步 % 100 == 0) 比较(链, 参照);
    }
    比较(链, 参照);
    EXPECT_EQ(计数值::活着, static_cast<int>(参照.size()));
  }
  EXPECT_EQ(计数值::活着, 0);
}

TEST(节点链, ErasedNodesAreReusedBeforeANewBlock) {
  链表 链;
  std::vector<const 计数值*> 地址;
  for (int i = 0; i < 10; ++i) 地址.push_back(&*链.emplace_back(std::to_string(i)));
  链.erase(std::next(链.begin(), 3));
  const 计数值* 新 = &*链.emplace_back("新");
  EXPECT_EQ(新, 地址[3]);
  比较(链, {{"0", 地址[0]},
            {"1", 地址[1]},
            {"2", 地址[2]},
            {"4", 地址[4]},
            {"5", 地址[5]},
            {"6", 地址[6]},
            {"7", 地址[7]},
            {"8", 地址[8]},
            {"9", 地址[9]},
            {"新", 新}});
}

TEST(节点链, CopiesOwnTheirNodesAndMovesAndSwapsKeepThem) {
  {
    链表 原;
    参照表 参照;
    for (int i = 0; i < 37; ++i)
      参照.emplace_back(std::to_string(i), &*原.emplace_back(std::to_string(i)));

    链表 副本 = 原;
    比较(副本, 不看地址(参照));
    auto 副本参照 = 地址于(副本);
    for (std::size_t i = 0; i < 参照.size(); ++i) EXPECT_NE(副本参照[i].second, 参照[i].second);
    原.erase(原.begin());
    副本参照.emplace_back("尾", &*副本.emplace_back("尾"));
    参照.erase(参照.begin());

    链表 移入 = std::move(原);
    比较(移入, 参照);
    EXPECT_TRUE(原.empty());
    原.emplace_back("再用");  // a moved-from list is usable again
    比较(原, {{"再用", nullptr}});

    // Assigning onto a list that holds entries destroys them, and the copy assigned is fresh.
    原 = 副本;
    比较(原, 不看地址(副本参照));
    EXPECT_NE(&*原.begin(), 副本参照.front().second);
    原 = std::move(移入);
    比较(原, 参照);
    EXPECT_TRUE(移入.empty());

    std::swap(原, 副本);
    比较(原, 副本参照);
    比较(副本, 参照);
    EXPECT_EQ(计数值::活着, static_cast<int>(参照.size() + 副本参照.size()));
    原.clear();
    EXPECT_TRUE(原.empty());
    原.emplace_back("清空后");
    比较(原, {{"清空后", nullptr}});
  }
  EXPECT_EQ(计数值::活着, 0);
}

TEST(节点链, AValueThatFailsToBuildLeavesTheListAsItWas) {
  {
    链表 链;
    链.预留(3);
    const 计数值* 甲 = &*链.emplace_back("甲");
    EXPECT_THROW(链.emplace_back("乙", true), std::runtime_error);
    比较(链, {{"甲", 甲}});
    // Room asked for beyond what is left in a block.
    链.预留(40);
    参照表 参照 = {{"甲", 甲}};
    for (int i = 0; i < 40; ++i)
      参照.emplace_back(std::to_string(i), &*链.emplace_back(std::to_string(i)));
    比较(链, 参照);
  }
  EXPECT_EQ(计数值::活着, 0);
}

}  // namespace
