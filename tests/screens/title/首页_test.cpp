#include <gtest/gtest.h>

#include <filesystem>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "engine/platform/files.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/screens/界面夹具.h"
#include "world/saves/存档.h"
#include "world/属性表.h"

namespace {

class 首页Test : public 界面夹具 {};

TEST_F(首页Test, AFreshInstallShowsContinueFaintAndTwentyPoints) {
  到首页();
  EXPECT_FLOAT_EQ(game().Alpha("首页/继续游戏"), 0.2f);
  EXPECT_EQ(game().Preference("全地图解锁"), "0");
  EXPECT_EQ(game().Preference("广告播放次数"), "0");
  EXPECT_FALSE(game().Interactable("首页/继续游戏"));
  game().Press("首页/继续游戏");  // no slot: nothing opens, a toast says why
  game().Frames(2);
  EXPECT_FALSE(game().Exists("存档列表"));
  EXPECT_TRUE(有弹条("还没有存档，先新建游戏吧"));

  打开新建游戏();
  EXPECT_EQ(剩余通用点(), 20);
  ASSERT_EQ(game().Count("创建角色页面/属性列表"), 10);
  for (int i = 0; i < 10; ++i) {
    const std::string 文本 =
        game().Text("创建角色页面/属性列表/属性[" + std::to_string(i) + "]/文本");
    EXPECT_EQ(文本.substr(0, 文本.find("：")), cd().属性名称[i]);
    const int 值 = std::stoi(文本.substr(文本.find("：") + std::string("：").size()));
    EXPECT_GE(值, 0);
    EXPECT_LE(值, 50);
  }
}

TEST_F(首页Test, DevelopersPageMovesInAndOut) {
  到首页();
  game().Click("首页/开发人员");
  game().Frames(1);
  EXPECT_NO_THROW(game().Click("首页/回到主页"));
  game().Frames(1);
  EXPECT_THROW(game().Click("首页/回到主页"), engine::automation::StepFailed);  // off-screen again
}

TEST_F(首页Test, JoinGroupOpensTheConfiguredLinkAndQuitEndsTheGame) {
  到首页();
  game().Click("首页/一键加群");
  ASSERT_EQ(eng().services().app->openedUris().size(), 1u);
  EXPECT_EQ(eng().services().app->openedUris()[0].rfind("https://community.lingxu.game/join?", 0),
            0u);
  EXPECT_FALSE(eng().services().app->quitRequested());
  game().Click("首页/退出游戏");
  EXPECT_TRUE(eng().services().app->quitRequested());
}

TEST_F(首页Test, PointsComeBackOnARollAndAdvertsRaiseEveryLaterReset) {
  到首页();
  打开新建游戏();
  const std::string 首行 = "创建角色页面/属性列表/属性[0]/文本";
  const int 战法 = cd().开局属性.at("战法");
  for (int i = 0; i < 5; ++i) game().Click(首行 + "/按钮");
  EXPECT_EQ(剩余通用点(), 15);
  EXPECT_EQ(cd().开局属性.at("战法"), 战法 + 5);
  EXPECT_EQ(game().Text(首行), "战法：" + std::to_string(战法 + 5));
  game().Click("创建角色页面/普通随机");
  EXPECT_EQ(剩余通用点(), 20);

  for (int i = 0; i < 2; ++i) {
    game().Advert(engine::automation::AdvertAnswer::Reward);
    game().Click("创建角色页面/通用加十");
    game().Frames(3);
  }
  EXPECT_EQ(剩余通用点(), 40);
  for (int i = 0; i < 3; ++i) game().Click(首行 + "/按钮");
  game().Click("创建角色页面/普通随机");
  EXPECT_EQ(剩余通用点(), 40);
}

// "高级随机" and "通用加十" act only on a watched advert; the roll gives the points back, draws
// from 20 to 80 and reaches the file.
TEST_F(首页Test, AdvertButtonsActOnlyOnTheReward) {
  到首页();
  打开新建游戏();
  game().Click("创建角色页面/属性列表/属性[0]/文本/按钮");
  const auto 开局 = cd().开局属性;
  // No reward: nothing changes, and a toast says why (no advert, or one closed early).
  for (const auto& [答复, 原因] :
       {std::pair{engine::automation::AdvertAnswer::Unready, "暂时没有可看的广告，请稍后再试"},
        std::pair{engine::automation::AdvertAnswer::Close, "广告未看完，没有获得奖励"}}) {
    SCOPED_TRACE(原因);
    game().Advert(答复);
    game().Click("创建角色页面/高级随机");
    game().Frames(3);
    EXPECT_TRUE(有弹条(原因));
    game().Click("创建角色页面/通用加十");
    game().Frames(3);
    EXPECT_EQ(剩余通用点(), 19);
    EXPECT_EQ(cd().开局属性, 开局);
    game().Seconds(3);  // the toasts go
  }
  game().Advert(engine::automation::AdvertAnswer::Reward);
  game().Click("创建角色页面/高级随机");
  game().Frames(3);
  EXPECT_EQ(剩余通用点(), 20);
  for (const auto& [名称, 值] : cd().开局属性) {
    EXPECT_GE(值, 20) << 名称;
    EXPECT_LE(值, 80) << 名称;
  }
  const auto 高级 = cd().开局属性;
  game().Restart();
  game().Frames(3);
  EXPECT_EQ(cd().开局属性, 高级);
}

// What the new-game screen and the save list change reaches the file with the change: a quit
// right after opening the new-game screen (no slot current), after a point spent, after a roll or
// after continuing a slot finds it again.
TEST_F(首页Test, AQuitRightAfterANewGameStepKeepsIt) {
  到首页();
  开始新游戏();
  回首页();
  ASSERT_FALSE(cd().存档索引.empty());
  打开新建游戏();
  game().Restart();
  到首页();
  EXPECT_EQ(cd().存档索引, "");

  打开新建游戏();
  game().Click("创建角色页面/属性列表/属性[0]/文本/按钮");
  const auto 加点后 = cd().开局属性;
  game().Restart();
  到首页();
  EXPECT_EQ(cd().通用点, 19);
  EXPECT_EQ(cd().开局属性, 加点后);

  打开新建游戏();
  game().Click("创建角色页面/普通随机");
  const auto 随机后 = cd().开局属性;
  game().Restart();
  到首页();
  EXPECT_EQ(cd().通用点, 20);
  EXPECT_EQ(cd().开局属性, 随机后);

  // Continuing a slot makes it the current one in the file at once.
  game().Click("首页/继续游戏");
  game().Frames(2);
  game().Click("存档列表/存档[0]/继续按钮");
  const std::string 继续的 = cd().存档索引;
  ASSERT_FALSE(继续的.empty());
  game().Restart();
  到首页();
  EXPECT_EQ(cd().存档索引, 继续的);
}

TEST_F(首页Test, NoPointLeftAddsNothing) {
  到首页();
  打开新建游戏();
  const int 战法 = cd().开局属性.at("战法");
  const std::string 加 = "创建角色页面/属性列表/属性[0]/文本/按钮";
  for (int i = 0; i < 20; ++i) game().Click(加);
  EXPECT_EQ(cd().开局属性.at("战法"), 战法 + 20);
  EXPECT_FALSE(game().Interactable("创建角色页面/属性列表/属性[9]/文本/按钮"));
  game().Press(加);
  game().Frames(1);
  EXPECT_TRUE(有弹条("通用点已用完，「普通随机」会重新分配"));
  EXPECT_EQ(cd().开局属性.at("战法"), 战法 + 20);
  EXPECT_EQ(cd().通用点, 0);
  game().Click("创建角色页面/普通随机");  // the points come back, and with them the buttons
  EXPECT_TRUE(game().Interactable(加));
}

// The descriptions wrap in their panel as the box allows, not at the breaks the texts carry for
// a box of another width: no line holds a character or a mark alone, no sentence takes more
// lines than it needs, and a break after a full stop stays.
TEST_F(首页Test, DescriptionsWrapWithoutOrphansInAsFewLinesAsTheyNeed) {
  到首页();
  打开新建游戏();
  struct Case {
    int 行;  // row of the attribute list
    const char* 名称;
    size_t 行数;
  };
  for (const Case& c : {Case{2, "灵识", 2}, Case{4, "聚灵", 1}, Case{6, "炼器", 3}}) {
    SCOPED_TRACE(c.名称);
    game().Click("创建角色页面/属性列表/属性[" + std::to_string(c.行) + "]/文本");
    game().Frames(1);
    auto* 字 =
        engine::automation::Require("创建角色页面/属性介绍文本").GetComponent<engine::ui::Text>();
    ASSERT_NE(字, nullptr);
    EXPECT_EQ(字->text(), 属性表::属性介绍排版(c.名称));
    const auto& 排 = 字->Layout();
    EXPECT_EQ(排.lines.size(), c.行数);
    for (const auto& 行 : 排.lines) {
      std::string 文本;
      for (size_t r = 行.firstRun; r < 行.firstRun + 行.runCount; ++r) 文本 += 排.runs[r].text;
      EXPECT_GT(文本.size(), std::string("倍，").size()) << "\"" << 文本 << "\"";
      EXPECT_FALSE(文本.starts_with("，") || 文本.starts_with("。")) << 文本;
    }
    game().Click("创建角色页面/属性介绍面板");
    game().Frames(1);
  }
  // Only the breaks inside a sentence go.
  EXPECT_EQ(属性表::属性介绍排版("炼器"),
            "武器锻造台，防具锻造台制作时，增加合成高级道具的概率。\n增加维修灵器时修复的耐久。");
  EXPECT_EQ(属性表::属性介绍排版("灵识"),
            "获得物品时概率出现暴击，获得2倍，3倍，5倍或者10倍，灵识技能越高，收益越高。");
}

TEST_F(首页Test, PressingAnAttributeShowsItsDescription) {
  到首页();
  打开新建游戏();
  game().Click("创建角色页面/属性列表/属性[3]/文本");  // 存物
  game().Frames(1);
  EXPECT_EQ(game().Text("创建角色页面/属性介绍文本"), "增加背包容量。");
  game().Click("创建角色页面/属性介绍面板");
  game().Frames(1);
  EXPECT_THROW(game().Click("创建角色页面/属性介绍面板"), engine::automation::StepFailed);

  // Shown, the box covers none of the attribute grid, and a tap anywhere (here on a row of the
  // grid) only closes it.
  game().Click("创建角色页面/属性列表/属性[3]/文本");
  game().Frames(1);
  const auto 框 =
      engine::ui::RectTransform::Of(engine::automation::Require("创建角色页面/属性介绍框"))
          .worldBounds();
  const auto 表 =
      engine::ui::RectTransform::Of(engine::automation::Require("创建角色页面/属性滚动"))
          .worldBounds();
  EXPECT_TRUE(框.y + 框.height <= 表.y || 表.y + 表.height <= 框.y) << "the box overlaps the grid";
  const auto 行 = engine::ui::RectTransform::Of(
                      engine::automation::Require("创建角色页面/属性列表/属性[0]/文本"))
                      .worldCenter();
  const std::string 点数 = game().Text("创建角色页面/剩余通用点");
  auto& 指针 = engine::ui::EventSystem::current();
  指针.PointerDown(行);
  指针.PointerUp(行);
  game().Frames(1);
  EXPECT_THROW(game().Click("创建角色页面/属性介绍面板"), engine::automation::StepFailed);
  EXPECT_EQ(game().Text("创建角色页面/剩余通用点"), 点数);
  EXPECT_EQ(属性表::属性介绍("无此项"), "");
}

TEST_F(首页Test, ALockedPackShowsTheAdvertHintUntilActivated) {
  到首页();
  打开新建游戏();
  const std::string 包 = "创建角色页面/礼包列表/礼包[2]";  // 御剑礼包, not free
  EXPECT_NE(game().Text(包).find("御剑礼包　　(点击广告激活)\n"), std::string::npos);
  EXPECT_FLOAT_EQ(game().Alpha(包), 0.2f);
  game().Click(包);  // no advert ready: nothing
  game().Frames(3);
  EXPECT_FALSE(cd().开局礼包列表[2]->已激活);

  game().Advert(engine::automation::AdvertAnswer::Reward);
  game().Click(包);
  game().Frames(3);
  EXPECT_TRUE(cd().开局礼包列表[2]->已激活);
  EXPECT_EQ(game().Text(包).find("点击广告激活"), std::string::npos);
  EXPECT_EQ(game().Text(包).rfind("御剑礼包\n", 0), 0u);
  EXPECT_FLOAT_EQ(game().Alpha(包), 1.0f);
  EXPECT_FLOAT_EQ(game().Alpha("创建角色页面/礼包列表/礼包[0]"), 1.0f);  // free packs start active

  game().Restart();  // the activation reached the file
  game().Frames(3);
  EXPECT_TRUE(cd().开局礼包列表[2]->已激活);
}

// Two activated packs with vehicles: the more valuable is driven, the other waits on the map.
TEST_F(首页Test, StartingDrivesTheMostValuableVehicle) {
  到首页();
  资源::单例().道具字典.at(801)->价值 = 50;  // 灵驹, in the free starting pack
  资源::单例().道具字典.at(805)->价值 = 80;  // 灵舟, in an advert pack
  打开新建游戏();
  cd().开局礼包列表[4]->已激活 = true;
  cd().通用点 = 7;
  game().Click("创建角色页面/开始");
  game().Frames(3);

  ASSERT_TRUE(角色());
  EXPECT_EQ(角色()->载具->索引, 805);
  int 载具卡 = 0;
  for (const auto& [索引, 地点] : 角色()->据点列表) {
    if (地点->类型 == 2) {
      ++载具卡;
      EXPECT_EQ(地点->d->索引, 801);
      EXPECT_EQ(地点->索引, 索引);
    }
  }
  EXPECT_EQ(载具卡, 1);
  EXPECT_EQ(角色()->所在地图->当前探索度, 0);  // placed vehicles are not explored locations
  EXPECT_EQ(角色()->通用点, 7);
  EXPECT_EQ(角色()->背包.at(704)->数量, 200);  // the advert pack's fuel
  // The new-game values are back to their defaults, and the slot reached the file.
  EXPECT_EQ(cd().通用点, 20);
  EXPECT_FALSE(cd().开局礼包列表[4]->已激活);
  存档::单例().等待写完();  // the file work runs on the save's own thread
  EXPECT_TRUE(std::filesystem::exists(dataDir() / "cd.txt"));
  EXPECT_FALSE(game().Exists("创建角色页面"));
  EXPECT_TRUE(game().Exists("主城页面"));
}

TEST_F(首页Test, StartingWithoutAnyVehicleIsRefused) {
  到首页();
  打开新建游戏();
  cd().开局礼包列表[0]->已激活 = false;  // the only free pack with a vehicle
  game().Click("创建角色页面/开始");
  game().Frames(3);
  EXPECT_TRUE(cd().存档字典.empty());
  EXPECT_TRUE(game().Exists("创建角色页面"));
  EXPECT_TRUE(有弹条("所选礼包中没有灵器，请先激活含灵器的礼包"));
}

// A double tap on "开始" while the main page loads makes one slot.
TEST_F(首页Test, StartedAttributesCarryIntoTheCharacter) {
  到首页();
  打开新建游戏();
  const auto 开局 = cd().开局属性;
  game().Click("创建角色页面/开始");
  game().Click("创建角色页面/开始");
  game().Frames(3);
  EXPECT_EQ(cd().存档字典.size(), 1u);
  ASSERT_TRUE(角色());
  EXPECT_EQ(角色()->近战, 开局.at("战法"));
  EXPECT_EQ(角色()->驾驶, 开局.at("御灵"));
  EXPECT_EQ(角色()->研究, 开局.at("阵法"));
  EXPECT_EQ(角色()->主页类型, 0);
  EXPECT_EQ(角色()->开档时间, cd().存档索引);
}

// The list puts the slot saved last on top; deleting after the confirmation removes its entry
// and its slot from the file.
TEST_F(首页Test, SaveListOrderAndDeletion) {
  // The order follows the weights the writes stamp; a write the writer's thread has not taken
  // yet is taken before the order is read.
  auto 写完 = [] {
    if (存档::单例().要存()) {
      存档::单例().立即保存();
    } else {
      存档::单例().等待写完();
    }
  };
  到首页();
  开始新游戏();
  写完();
  const std::string 第一 = cd().存档索引;
  回首页();
  开始新游戏();
  写完();
  const std::string 第二 = cd().存档索引;
  ASSERT_NE(第一, 第二);  // same clock reading: the key is made unique
  cd().存档字典.at(第二)->_时间 = 30;
  // Continue the first slot again so that it is the one saved last.
  回首页();
  EXPECT_FLOAT_EQ(game().Alpha("首页/继续游戏"), 1.0f);
  game().Click("首页/继续游戏");
  game().Frames(2);
  ASSERT_EQ(game().Count("存档列表"), 2);
  EXPECT_EQ(game().Text("存档列表/存档[0]/存档介绍"), "生存时间：2年6月\n主角等级：1级");
  game().Click("存档列表/存档[1]/继续按钮");
  game().Frames(5);
  EXPECT_EQ(cd().存档索引, 第一);
  // Any click saves, stamping the slot; the repair button acts once the vessel is worn.
  角色()->载具->耐久 -= 40;
  角色()->背包.at(701)->数量 = 2;
  事件::单例().触发事件(事件名::更新载具UI);
  game().Click("主城页面/修理按钮");
  game().Frames(2);
  写完();

  回首页();
  game().Click("首页/继续游戏");
  game().Frames(2);
  EXPECT_EQ(game().Text("存档列表/存档[0]/存档介绍"), "生存时间：0年0月\n主角等级：1级");
  // The confirmation names the slot; it is modal, and cancel keeps everything.
  game().Click("存档列表/存档[0]/删档按钮");
  game().Frames(1);
  EXPECT_EQ(game().Text("确认框/提示"), "主角1级，身在" + cd().存档字典.at(第一)->所在地图->名字 +
                                            "，已生存0年0月。\n删除后无法恢复。");
  EXPECT_THROW(game().Click("存档列表/存档[1]/继续按钮"), engine::automation::StepFailed);
  game().Click("确认框/取消");
  game().Frames(1);
  EXPECT_EQ(cd().存档字典.size(), 2u);
  game().Click("存档列表/存档[0]/删档按钮");
  game().Frames(1);
  game().Click("确认框/确定");
  game().Frames(2);
  EXPECT_EQ(game().Count("存档列表"), 1);
  EXPECT_FALSE(cd().存档字典.contains(第一));

  game().Restart();
  game().Frames(3);
  EXPECT_EQ(cd().存档字典.size(), 1u);
  EXPECT_TRUE(cd().存档字典.contains(第二));

  // Deleting the last slot leaves "继续游戏" faint once back on the title page.
  game().Click("首页/继续游戏");
  game().Frames(2);
  game().Click("存档列表/存档[0]/删档按钮");
  game().Click("确认框/确定");
  game().Frames(2);
  EXPECT_EQ(cd().存档字典.size(), 0u);
  game().Click("返回");
  game().Frames(2);
  EXPECT_FLOAT_EQ(game().Alpha("首页/继续游戏"), 0.2f);
}

// Each slot tells where its character is, whether it has fallen and when it was last played:
// the clock reading of its last save while it was the current slot.
TEST_F(首页Test, SaveSlotsShowRegionFallAndLastPlayed) {
  到首页();
  开始新游戏();
  存档::单例().立即保存();
  const std::string 第一 = cd().存档索引;
  回首页();
  eng().services().clock->Advance(3 * 3600 + 25 * 60);
  开始新游戏();
  const std::string 第二 = cd().存档索引;
  角色()->_生命 = 0;  // left on the defeat panel
  角色()->远行中 = true;
  角色()->所在地图->名字 = "九幽魔域";
  存档::单例().立即保存();
  回首页();
  game().Click("首页/继续游戏");
  game().Frames(2);
  EXPECT_EQ(game().Text("存档列表/存档[0]/存档地区"),
            "前往九幽魔域途中　<color=#e0605a>已陨落</color>");
  EXPECT_EQ(game().Text("存档列表/存档[0]/上次游玩"), "上次游玩：2026-03-01 12:25");
  EXPECT_EQ(game().Text("存档列表/存档[1]/存档地区"), cd().存档字典.at(第一)->所在地图->名字);
  EXPECT_EQ(game().Text("存档列表/存档[1]/上次游玩"), "上次游玩：2026-03-01 09:00");
  EXPECT_NE(第一, 第二);
}

// Both save files go bad between two sittings: the title page says which files were set aside
// and that the slots came back from the backup of the last load.
TEST_F(首页Test, ASaveSetAsideIsToldAndTheBackupBringsTheSlotsBack) {
  到首页();
  开始新游戏();
  game().Restart();  // this start loads the file and keeps it as the backup
  到首页();
  EXPECT_FALSE(game().Exists("存档提示"));
  StopGame();
  const engine::Files 目录(dataDir());
  ASSERT_TRUE(目录.Write("cd.txt", "坏了", false));
  ASSERT_TRUE(目录.Write("temp_cd.txt", "也坏了", false));
  StartGame();
  到首页();
  ASSERT_TRUE(game().Active("存档提示"));
  const std::string 提示 = game().Text("存档提示/提示");
  EXPECT_NE(提示.find("读不出的存档已移至 cd.损坏-"), std::string::npos) << 提示;
  EXPECT_EQ(提示.find("temp_cd"), std::string::npos) << 提示;  // an unfinished write, deleted
  EXPECT_NE(提示.find("存档已从上次读取的备份恢复。"), std::string::npos) << 提示;
  EXPECT_EQ(cd().存档字典.size(), 1u);
  game().Click("存档提示/确定");
  game().Frames(1);
  EXPECT_FALSE(game().Exists("存档提示"));
  EXPECT_FLOAT_EQ(game().Alpha("首页/继续游戏"), 1.0f);
}

TEST_F(首页Test, BackToTitleRemovesTheOtherScreens) {
  到首页();
  开始新游戏();
  回首页();
  EXPECT_FALSE(game().Exists("主城页面"));
  EXPECT_TRUE(game().Active("首页/新建游戏"));
}

}  // namespace
