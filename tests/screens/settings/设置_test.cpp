// The settings panel on the real game: volumes, the two gifts, gift codes and the return to the
// title page, each reaching the save file.
#include <gtest/gtest.h>

#include "core/音效.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/存档.h"
#include "world/saves/存档文件.h"
#include "world/saves/存档编码.h"
#include "world/礼包码.h"

namespace {

class 设置Test : public 界面夹具 {
 protected:
  void SetUp() override {
    界面夹具::SetUp();
    到首页();
    开始新游戏();
    打开设置();
  }
  void 打开设置() {
    game().Click("主城页面/设置");
    game().Frames(2);
  }
  void 点(const std::string& 按钮, int 次 = 1) {
    for (int i = 0; i < 次; ++i) game().Click("设置面板/" + 按钮);
  }
  // A press on a button that is dimmed (it says why instead of acting).
  void 按(const std::string& 按钮) {
    EXPECT_FALSE(game().Interactable("设置面板/" + 按钮)) << 按钮;
    game().Press("设置面板/" + 按钮);
  }
  void 输入礼包码(const std::string& 码) {
    game().Type("礼包码输入框", 码);
    点("领取礼包码按钮");
  }
  // The configured code of a role.
  static std::string 码(const char* 名) {
    for (const auto& 项 : 礼包码::读取().项们) {
      if (项.角色->名 == std::string(名)) return 项.码;
    }
    ADD_FAILURE() << "no code " << 名;
    return "";
  }
  // What the save file holds once what the game asked to save is written: the write in flight
  // ends, the next frame's end writes what was asked meanwhile, and that write ends too.
  std::shared_ptr<玩家> 文件里的角色() {
    存档::单例().等待写完();
    game().Frames(1);
    存档::单例().等待写完();
    auto& 文件 = *eng().services().files;
    auto 数据 = 存档编码::解码(文件.Read(存档文件::正式存档名).value_or(""));
    return 数据->存档字典.at(cd().存档索引);
  }
  int 数量(int 索引) { return 角色()->背包.at(索引)->数量; }
};

TEST_F(设置Test, VolumesStopAtTheirBoundsAndAreKept) {
  EXPECT_EQ(game().Text("设置面板/音乐"), "音乐：5");
  EXPECT_EQ(game().Text("设置面板/音效"), "音效：5");
  点("01", 6);
  EXPECT_EQ(game().Text("设置面板/音乐"), "音乐：0");
  点("12", 7);
  EXPECT_EQ(game().Text("设置面板/音效"), "音效：10");
  点("02");
  EXPECT_EQ(game().Preference("音乐"), "1");
  EXPECT_EQ(game().Preference("音效"), "10");
  game().Restart();
  到首页();
  EXPECT_EQ(音效::单例().音乐音量, 1);
  EXPECT_EQ(音效::单例().音效音量, 10);
}

TEST_F(设置Test, NewbieAndDailyGiftWithTheCountdown) {
  点("新手礼包");
  EXPECT_EQ(数量(50), 1);
  EXPECT_EQ(数量(38), 10);
  EXPECT_TRUE(有弹条("获得" + 角色()->背包.at(38)->名字 + "×10"));
  按("新手礼包");
  EXPECT_EQ(数量(50), 1);
  EXPECT_TRUE(有弹条("当前存档已领取过该礼包"));
  EXPECT_FALSE(文件里的角色()->新手礼包);

  EXPECT_EQ(game().Text("设置面板/每日倒计时"), "");
  点("每日礼包");
  game().Frames(1);
  EXPECT_EQ(game().Text("设置面板/每日倒计时"), "23:59:59");
  EXPECT_EQ(数量(0), 20);
  EXPECT_EQ(数量(36), 5);
  按("每日礼包");
  EXPECT_TRUE(有弹条("今日已经领取过该礼包了"));
  EXPECT_EQ(数量(0), 20);

  // The clock moves on a day: the countdown clears and the gift is there again.
  game().AdvanceClock(24 * 60 * 60);
  game().Frames(1);
  EXPECT_EQ(game().Text("设置面板/每日倒计时"), "");
  EXPECT_TRUE(game().Interactable("设置面板/每日礼包"));
  点("每日礼包");
  EXPECT_EQ(数量(0), 40);
}

// A second slot on the device: its own newbie gift and codes, but not the day's daily gift.
TEST_F(设置Test, ASecondSlotHasItsOwnNewbieGiftAndCodes) {
  点("新手礼包");
  点("每日礼包");
  输入礼包码(码("码1"));
  点("返回主页面");
  game().Frames(2);
  开始新游戏();
  打开设置();
  按("每日礼包");
  EXPECT_EQ(数量(0), 0);
  点("新手礼包");
  EXPECT_EQ(数量(50), 1);
  输入礼包码(码("码1"));
  EXPECT_EQ(数量(60), 1);
}

TEST_F(设置Test, GiftCodes) {
  输入礼包码(码("码3"));
  EXPECT_EQ(数量(102), 100);
  输入礼包码(码("码3"));
  EXPECT_TRUE(有弹条("当前存档已领取过该礼包"));
  EXPECT_EQ(数量(102), 100);

  std::string 大写 = 码("码4");
  for (char& c : 大写) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  输入礼包码(大写);
  输入礼包码("");
  EXPECT_EQ(数量(105), 0);
  EXPECT_TRUE(有弹条("请输入正确的礼包码"));

  const auto 背包前 = 角色()->背包.at(1)->数量;
  输入礼包码(码("码13"));
  EXPECT_EQ(角色()->背包.at(1)->数量, 背包前 + 5);
  EXPECT_EQ(数量(102), 105);
  EXPECT_TRUE(有弹条("全部物资+5"));

  const auto 旧车 = 角色()->载具;
  输入礼包码(码("码12"));
  game().Frames(5);
  EXPECT_EQ(角色()->载具->索引, 820);
  EXPECT_EQ(std::prev(角色()->据点列表.end())->second->d, 旧车);

  输入礼包码(码("码14"));
  EXPECT_EQ(game().Preference("全地图解锁"), "1");
  输入礼包码(码("码14"));
  EXPECT_TRUE(有弹条("超级雷达已解锁"));
  输入礼包码(码("免广告码"));
  EXPECT_EQ(game().Preference("免广告"), "1");
  EXPECT_TRUE(有弹条("免广告功能已开启"));
  EXPECT_EQ(角色()->礼包列表.size(), 3u);
  EXPECT_EQ(文件里的角色()->礼包列表, 角色()->礼包列表);
}

TEST_F(设置Test, BackToTheTitlePageSavesFirst) {
  点("新手礼包");
  点("返回主页面");
  EXPECT_EQ(文件里的角色()->背包.at(50)->数量, 1);
  game().Frames(1);
  EXPECT_TRUE(game().Active("首页/新建游戏"));
  EXPECT_FALSE(game().Exists("主城页面"));
  EXPECT_FALSE(game().Exists("设置面板"));
}

TEST_F(设置Test, CloseEndsTheCountdown) {
  点("每日礼包");
  game().Frames(1);
  点("关闭按钮");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("设置面板"));
  // Nothing counts down while the panel is closed: the gift is not back after a day.
  game().AdvanceClock(2 * 24 * 60 * 60);
  game().Frames(1);
  EXPECT_FALSE(cd().每日礼包可领取);
  打开设置();
  game().Frames(1);
  EXPECT_TRUE(cd().每日礼包可领取);
}

}  // namespace
