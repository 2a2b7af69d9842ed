// Object numbers while writing a save: first-met order, one number per address, kept when the
// table grows far beyond its first size.
#include "world/saves/指针编号表.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

TEST(指针编号表, 按首次出现编号且同一地址编号不变) {
  // Adjacent ints: addresses only 4 bytes apart, so the low bits the hash drops still differ.
  std::vector<int> 对象(20000);
  for (const std::size_t 预计 : {std::size_t{0}, std::size_t{20000}}) {
    指针编号表 表(预计);
    for (std::size_t i = 0; i < 对象.size(); ++i) {
      const auto 结果 = 表.编号(&对象[i]);
      ASSERT_TRUE(结果.新的) << i;
      ASSERT_EQ(结果.编号, i + 1);
    }
    for (std::size_t i = 对象.size(); i-- > 0;) {
      const auto 结果 = 表.编号(&对象[i]);
      ASSERT_FALSE(结果.新的) << i;
      ASSERT_EQ(结果.编号, i + 1);
    }
    EXPECT_EQ(表.个数(), 对象.size());
  }
}
