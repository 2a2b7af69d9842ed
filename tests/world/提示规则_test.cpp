// First-time hints per slot: due until seen, seen once, kept with the slot through a save.
#include "world/提示规则.h"

#include <gtest/gtest.h>

#include "world/saves/深拷贝.h"
#include "world/玩家.h"

TEST(提示规则, 每个存档每屏只提示一次且随存档保存) {
  玩家 甲;
  玩家 乙;
  EXPECT_TRUE(提示规则::该显示(甲, "背包", "这里是随身的物品"));
  EXPECT_FALSE(提示规则::该显示(甲, "首页", ""));  // a screen without a hint shows none

  提示规则::记为已看(甲, "背包");
  提示规则::记为已看(甲, "背包");
  EXPECT_EQ(甲.已看提示, std::vector<std::string>{"背包"});
  EXPECT_FALSE(提示规则::该显示(甲, "背包", "这里是随身的物品"));
  EXPECT_TRUE(提示规则::该显示(甲, "地图", "九州各城"));
  // Another slot has seen nothing.
  EXPECT_TRUE(提示规则::该显示(乙, "背包", "这里是随身的物品"));

  const auto 读回 = 深拷贝(std::make_shared<玩家>(甲));
  EXPECT_TRUE(提示规则::已看过(*读回, "背包"));
  EXPECT_FALSE(提示规则::已看过(*读回, "地图"));
}
