// The settings panel's gifts on the fixture tables: the newbie gift per slot, the daily gift
// per device with its countdown, and the gift codes of fixtures/配置/礼包码.xml. The gift items
// of the fixture's item table (group 稀有品) are worth too much to be found on a card and weigh
// nothing, so that they change no other test.
#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "tests/support/engine_fixture.h"
#include "tests/world/世界夹具.h"
#include "world/saves/偏好.h"
#include "world/免费礼包.h"
#include "world/礼包码.h"

namespace {

class 礼包测试 : public 世界夹具 {
 protected:
  // A second slot in the same save data, made current.
  std::shared_ptr<玩家> 第二个存档() {
    auto 角色 = std::make_shared<玩家>();
    角色->初始化();
    资源::单例().cd->添加存档(角色, "2026-01-02 00:00:00");
    return 角色;
  }
  static int 数量(const 玩家& 角色, int 索引) { return 角色.背包.at(索引)->数量; }
  存档数据& cd() { return *资源::单例().cd; }

  // 2026-03-14 12:00:00 local time.
  const std::int64_t 中午 = engine::Clock::Compose({2026, 3, 14, 12, 0, 0});
};

TEST_F(礼包测试, NewbieGiftOncePerSlot) {
  auto 角色 = 新角色();
  const std::vector<std::string> 提示{"获得入门心法×1", "获得筑基感悟×1", "获得辟谷丸×10"};
  EXPECT_TRUE(免费礼包::新手礼包可领(*角色));
  EXPECT_EQ(免费礼包::领取新手礼包(*角色), 提示);
  EXPECT_FALSE(免费礼包::新手礼包可领(*角色));
  EXPECT_EQ(数量(*角色, 50), 1);
  EXPECT_EQ(数量(*角色, 38), 10);
  EXPECT_FALSE(角色->新手礼包);
  EXPECT_EQ(免费礼包::领取新手礼包(*角色), std::vector<std::string>{"当前存档已领取过该礼包"});
  EXPECT_EQ(数量(*角色, 50), 1);

  auto 第二 = 第二个存档();
  EXPECT_EQ(免费礼包::领取新手礼包(*第二), 提示);
}

TEST_F(礼包测试, DailyGiftCountsDownADayForEverySlot) {
  auto 角色 = 新角色();
  ASSERT_TRUE(cd().每日礼包可领取);
  EXPECT_EQ(免费礼包::每日倒计时(cd(), 中午), "");
  const std::vector<std::string> 提示{"获得雨露×20", "获得灵米饭×20", "获得紫灵果×5", "获得玉露×5"};
  EXPECT_TRUE(免费礼包::每日礼包可领(cd()));
  EXPECT_EQ(免费礼包::领取每日礼包(cd(), *角色, 中午), 提示);
  EXPECT_FALSE(免费礼包::每日礼包可领(cd()));
  EXPECT_EQ(数量(*角色, 0), 20);
  EXPECT_EQ(数量(*角色, 36), 5);
  EXPECT_FALSE(cd().每日礼包可领取);
  EXPECT_EQ(cd().下次可领取每日礼包时间, 中午 + 免费礼包::一天);

  // The next frame, in the same second or a few seconds on.
  EXPECT_EQ(免费礼包::每日倒计时(cd(), 中午), "23:59:59");
  EXPECT_EQ(免费礼包::每日倒计时(cd(), 中午 + 3 * 3600 + 7 * 60 + 45), "20:52:14");
  EXPECT_EQ(免费礼包::计算距离下次免费领取每日礼包时间(cd(), 中午 + 60), 免费礼包::一天 - 60);

  // Another slot of the device cannot claim it the same day.
  auto 第二 = 第二个存档();
  EXPECT_EQ(免费礼包::领取每日礼包(cd(), *第二, 中午 + 3600),
            std::vector<std::string>{"今日已经领取过该礼包了"});
  EXPECT_EQ(数量(*第二, 0), 0);

  // The last second, then the clock moves on: the text clears and the gift is back.
  EXPECT_EQ(免费礼包::每日倒计时(cd(), 中午 + 免费礼包::一天 - 1), "00:00:00");
  EXPECT_FALSE(cd().每日礼包可领取);
  EXPECT_EQ(免费礼包::每日倒计时(cd(), 中午 + 免费礼包::一天 + 5), "");
  EXPECT_TRUE(cd().每日礼包可领取);
  EXPECT_EQ(免费礼包::领取每日礼包(cd(), *第二, 中午 + 免费礼包::一天 + 6), 提示);
}

class 礼包码测试 : public 礼包测试 {
 public:
  void 收下(std::shared_ptr<道具> d, std::shared_ptr<据点> r) {
    交出 = std::move(d);
    位置 = std::move(r);
  }

 protected:
  void SetUp() override {
    礼包测试::SetUp();
    码们 = 礼包码::读取();
  }
  std::vector<std::string> 领取(玩家& 角色, const std::string& 码) {
    return 礼包码::领取礼包码(角色, 码, 码们);
  }
  礼包码::码表 码们;
  std::shared_ptr<道具> 交出;
  std::shared_ptr<据点> 位置;
};

TEST_F(礼包码测试, EachItemCodeGivesItsItemsOncePerSlot) {
  struct 例 {
    const char* 码;
    int 索引, 数量;
    const char* 提示;
  };
  const 例 表[] = {
      {"aaaa1", 60, 1, "获得天机图残页×1"},       {"aaaa2", 61, 1, "获得大道金莲子×1"},
      {"aaaa3", 102, 100, "获得回春散×100"},      {"aaaa4", 105, 10, "获得小还丹×10"},
      {"aaaa5", 206, 20, "获得六阶妖丹×20"},      {"aaaa6", 316, 3, "获得龙吟剑×3"},
      {"aaaa7", 407, 1, "获得灵木弓×1"},          {"aaaa8", 509, 1, "获得玄铁甲×1"},
      {"aaaa9", 604, 100, "获得先天灵气×100"},    {"bbbb10", 705, 500, "获得筑阵材料×500"},
      {"bbbb11", 704, 1000, "获得灵器养料×1000"},
  };
  auto 角色 = 新角色();
  for (const 例& c : 表) {
    SCOPED_TRACE(c.码);
    EXPECT_EQ(领取(*角色, c.码), std::vector<std::string>{c.提示});
    EXPECT_EQ(数量(*角色, c.索引), c.数量);
    EXPECT_EQ(领取(*角色, c.码), std::vector<std::string>{"当前存档已领取过该礼包"});
    EXPECT_EQ(数量(*角色, c.索引), c.数量);
  }
  EXPECT_EQ(角色->礼包列表.size(), std::size(表));

  // A second slot redeems them again.
  auto 第二 = 第二个存档();
  EXPECT_EQ(领取(*第二, "aaaa1"), std::vector<std::string>{"获得天机图残页×1"});
  EXPECT_EQ(数量(*第二, 60), 1);
}

TEST_F(礼包码测试, WrongCaseSpacesAndOtherTextsAreNotCodes) {
  auto 角色 = 新角色();
  for (const char* 文本 : {"AAAA1", "aaaA1", " aaaa1", "aaaa1 ", "aaaa", "", "aaaa10"}) {
    SCOPED_TRACE(文本);
    EXPECT_EQ(领取(*角色, 文本), std::vector<std::string>{"请输入正确的礼包码"});
  }
  EXPECT_TRUE(角色->礼包列表.empty());
  EXPECT_EQ(数量(*角色, 60), 0);
}

TEST_F(礼包码测试, CodeThirteenAddsFiveOfEveryItemEmptyStacksIncluded) {
  auto 角色 = 新角色();
  角色->背包.at(1)->数量 = 7;
  EXPECT_EQ(领取(*角色, "cccc013"), std::vector<std::string>{"全部物资+5"});
  for (const auto& [索引, 物品] : 角色->背包) EXPECT_EQ(物品->数量, 索引 == 1 ? 12 : 5) << 索引;
  EXPECT_EQ(领取(*角色, "cccc013"), std::vector<std::string>{"当前存档已领取过该礼包"});
  EXPECT_EQ(数量(*角色, 0), 5);
}

TEST_F(礼包码测试, CodeTwelveHandsTheVehicleToTheMainPage) {
  auto 角色 = 新角色();
  事件::单例().添加监听事件(事件名::更换载具, 监听(this, &礼包码测试::收下));
  EXPECT_EQ(领取(*角色, "bbbb12"), std::vector<std::string>{"获得万里神行舟×1"});
  EXPECT_EQ(交出, 资源::单例().道具字典.at(820));
  ASSERT_TRUE(位置);
  EXPECT_TRUE(位置->空据点);
  交出 = nullptr;
  EXPECT_EQ(领取(*角色, "bbbb12"), std::vector<std::string>{"当前存档已领取过该礼包"});
  EXPECT_FALSE(交出);
}

TEST_F(礼包码测试, DeviceCodesSwitchTheirPreferenceAndCanBeTypedAgain) {
  auto 角色 = 新角色();
  ASSERT_FALSE(偏好::全地图已解锁());
  ASSERT_FALSE(偏好::免广告());
  for (int 次 = 0; 次 < 2; ++次) {
    EXPECT_EQ(领取(*角色, "cccc014"), std::vector<std::string>{"超级雷达已解锁"});
    EXPECT_EQ(领取(*角色, "dddd0015"), std::vector<std::string>{"免广告功能已开启"});
  }
  EXPECT_TRUE(偏好::全地图已解锁());
  EXPECT_TRUE(偏好::免广告());
  EXPECT_TRUE(角色->礼包列表.empty());
}

// A configured code without its form, or given to two roles, is left out and never matches.
TEST(礼包码表, CodesWithoutTheirFormAreLeftOut) {
  std::vector<std::pair<std::string, std::string>> 配置项;
  for (const auto& 角色 : 礼包码::角色表) {
    const char 末 = static_cast<char>('0' + 配置项.size() % 10);
    配置项.emplace_back(角色.名, std::string(角色.长度 - 1, 'a') + 末);
  }
  配置项[0].second = "Aaaa0";   // upper case
  配置项[1].second = "aaaa12";  // one too long
  配置项[2].second = "";        // not configured
  配置项[10].second = 配置项[9].second;
  std::vector<std::string> 错误;
  const auto 表 = 礼包码::建立(配置项, 错误);
  EXPECT_EQ(错误.size(), 4u);
  EXPECT_EQ(表.项们.size(), 礼包码::角色表.size() - 4);
  for (const char* 文本 : {"Aaaa0", "aaaa12", ""}) EXPECT_FALSE(表.查找(文本)) << 文本;
  ASSERT_TRUE(表.查找(配置项[9].second));
  EXPECT_EQ(表.查找(配置项[9].second)->名, std::string("码10"));
  ASSERT_TRUE(表.查找("aaaa3"));
  EXPECT_EQ(表.查找("aaaa3")->名, std::string("码4"));
}

}  // namespace

// The shipped configuration holds a code of the right form for every role.
class 发行礼包码 : public EngineFixture {};

TEST_F(发行礼包码, EveryRoleHasItsCode) {
  const auto 表 = 礼包码::读取();
  EXPECT_EQ(表.项们.size(), 礼包码::角色表.size());
  for (const auto& 项 : 表.项们) EXPECT_TRUE(礼包码::合乎格式(项.码, *项.角色)) << 项.角色->名;
}
