// The comma-separated table reader and its quote joining.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/方法.h"
#include "表格环境.h"

namespace {

using 读取csv = 表格环境;
using 格子 = std::vector<std::string>;

TEST_F(读取csv, JoinsQuotedCells) {
  const std::vector<std::pair<格子, 格子>> 例子 = {
      {{"a", "\"b", "c\"", "d"}, {"a", "b,c", "d"}},
      {{"a", "", "b"}, {"a", "", "b"}},
      {{"\"x\"", "y"}, {"x", "y"}},
      {{"\"p", "", "q\""}, {"p,,q"}},  // an empty piece inside quotes is a comma
      {{"\"a\"\"b\""}, {"ab"}},        // doubled quotes are dropped, not escaped
  };
  for (const auto& [片段, 期望] : 例子) EXPECT_EQ(方法::单例().切割数组(片段), 期望);
}

TEST_F(读取csv, ReadsTheGridAndRefusesShortLines) {
  const auto 表 = 方法::单例().读取csv("表");
  EXPECT_EQ(表, (std::vector<格子>{{"a", "b,c", "d"}, {"1", "", "3"}}));
  EXPECT_THROW(方法::单例().读取csv("短行"), std::out_of_range);
  EXPECT_THROW(方法::单例().读取csv("无此表"), std::runtime_error);
}

}  // namespace
