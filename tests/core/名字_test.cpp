/*
 * Checks the surname and given-name pools, then draws many random names and compares their make-up
 * with those pools.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/名字池.h"
#include "core/方法.h"
#include "tests/support/engine_fixture.h"

namespace {

// Cuts by bytes, three to a character in UTF-8. Text with ASCII or four-byte characters would be
// split wrongly, so the pool test also requires every entry to be 3 bytes long.
std::vector<std::string> 逐字(const std::string& 文本) {
  std::vector<std::string> 字;
  for (size_t i = 0; i < 文本.size(); i += 3) 字.push_back(文本.substr(i, 3));
  return 字;
}

TEST(名字池, SizesAndBeginnings) {
  const auto& 姓 = 名字池::姓氏();
  const auto& 字 = 名字池::名字用字();
  EXPECT_EQ(姓.size(), 470u);
  // 470 entries but 250 distinct ones: the repeats act as weights for the draw, so removing
  // duplicates would change how often a surname appears.
  EXPECT_EQ(std::set<std::string>(姓.begin(), 姓.end()).size(), 250u);
  EXPECT_EQ(std::vector<std::string>(姓.begin(), 姓.begin() + 4), 逐字("赵钱孙李"));
  EXPECT_EQ(字.size(), 527u);
  EXPECT_EQ(std::set<std::string>(字.begin(), 字.end()).size(), 527u);
  EXPECT_EQ(std::vector<std::string>(字.begin(), 字.begin() + 10), 逐字("震南洛栩嘉光琛潇闻鹏"));
  for (const auto& 一 : 姓) EXPECT_EQ(一.size(), 3u) << 一;
  for (const auto& 一 : 字) EXPECT_EQ(一.size(), 3u) << 一;
  // Common surnames repeat: 王 is drawn nine times as often as 褚.
  EXPECT_EQ(std::count(姓.begin(), 姓.end(), "王"), 9);
  EXPECT_EQ(std::count(姓.begin(), 姓.end(), "褚"), 1);
}

class 随机名字 : public EngineFixture {};

TEST_F(随机名字, ComposesNamesFromThePools) {
  const auto& 姓 = 名字池::姓氏();
  const auto& 字 = 名字池::名字用字();
  const std::set<std::string> 姓集(姓.begin(), 姓.end()), 字集(字.begin(), 字.end());
  std::map<size_t, int> 长度;
  std::map<std::string, int> 姓次数;
  const int 次数 = 20000;
  for (int i = 0; i < 次数; ++i) {
    const auto 名 = 逐字(方法::单例().随机名字());
    ++长度[名.size()];
    ASSERT_TRUE(名.size() == 2 || 名.size() == 3);
    ASSERT_TRUE(姓集.count(名[0])) << 名[0];
    ++姓次数[名[0]];
    for (size_t k = 1; k < 名.size(); ++k) ASSERT_TRUE(字集.count(名[k])) << 名[k];
    if (名.size() == 3) {
      ASSERT_NE(名[2], 字.back()) << "the last character of the pool ends a name";
    }
  }
  EXPECT_NEAR(长度[3], 次数 / 2, 次数 / 20);
  // Nine entries against one in 470 give about 383 and 43 in 20000 draws, so a factor of 3 leaves
  // wide room for chance.
  EXPECT_GT(姓次数["王"], 3 * 姓次数["褚"]);
}

}  // namespace
