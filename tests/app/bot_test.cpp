// The balance bot: a short run of the executable plays all three characters, the same seed gives
// the same figures, the idle character falls well before a sensible one; and on the shipped
// tables the bot's battle forecast lets a new character beat what the first floors and the first
// hordes put up.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/game/bot_battle.h"
#include "app/game/bot_run.h"
#include "core/单例.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"
#include "world/战斗规则.h"
#include "world/新角色.h"
#include "world/玩家.h"

namespace {

std::string 读(const std::filesystem::path& 文件) {
  std::ifstream in(文件, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class 机器人运行 : public ::testing::Test {
 protected:
  机器人运行() { std::filesystem::create_directories(目录_); }
  ~机器人运行() override {
    std::error_code 错误;
    std::filesystem::remove_all(目录_, 错误);
  }
  int 运行(const std::string& 参数, const std::string& 输出名) {
    const std::string 命令 = std::string(LINGXU_EXECUTABLE) + " " + 参数 + " > " +
                             (目录_ / 输出名).string() + " 2> " + (目录_ / "err.txt").string();
    const int 状态 = std::system(命令.c_str());
    return WIFEXITED(状态) ? WEXITSTATUS(状态) : -1;
  }
  std::string 输出(const std::string& 名) const { return 读(目录_ / 名); }
  std::string 错误() const { return 读(目录_ / "err.txt"); }

 private:
  // One folder per test and process: CTest runs the tests of this file side by side, and each
  // removes its folder when done.
  std::filesystem::path 目录_ =
      std::filesystem::temp_directory_path() /
      ("lingxu-bot-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
       std::to_string(::getpid()));
};

TEST_F(机器人运行, PlaysThreeCharactersRepeatablyAndTheIdleOneFallsFirst) {
  ASSERT_EQ(运行("--headless --bot --seed 4 --bot-years 12", "a.txt"), 0) << 错误();
  ASSERT_EQ(运行("--headless --bot --seed 4 --bot-years 12", "b.txt"), 0) << 错误();
  const std::string 甲 = 输出("a.txt");
  EXPECT_EQ(甲, 输出("b.txt"));

  // The journey and the first-map character last the twelve years; the idle one falls within
  // seven, having never gained a level.
  EXPECT_NE(甲.find("journey: alive at 12年"), std::string::npos) << 甲;
  EXPECT_NE(甲.find("first map only: alive at 12年"), std::string::npos) << 甲;
  std::smatch 闲;
  ASSERT_TRUE(std::regex_search(甲, 闲, std::regex("idle: fell at (\\d+)年\\d+月, level 1;")))
      << 甲;
  EXPECT_LT(std::stoi(闲[1]), 7);
  EXPECT_NE(甲.find("  map 0 青石镇: reached 0年0月 at level 1"), std::string::npos) << 甲;
  // The table row: the seed, eight maps, the end and level, the two other characters.
  EXPECT_TRUE(std::regex_search(甲, std::regex("\ntable\t4(\t[^\t\n]+){12}\n"))) << 甲;
}

TEST_F(机器人运行, RunsHeadlessOnly) {
  EXPECT_EQ(运行("--bot", "a.txt"), 2);
  EXPECT_NE(错误().find("--bot runs --headless"), std::string::npos) << 错误();
  EXPECT_EQ(运行("--headless --bot --bot-years 0", "a.txt"), 2);
  EXPECT_NE(错误().find("--bot-years needs a number of years"), std::string::npos) << 错误();
}

// A new character as the new-game screen makes it, with no points spent, on the shipped tables.
class 开局战斗 : public ::testing::Test {
 protected:
  void SetUp() override {
    目录_ =
        std::filesystem::temp_directory_path() /
        ("lingxu-bot-battle-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(目录_);
    auto 服务 = engine::MakeHeadlessServices(目录_, 11);
    服务.log->set_echo(false);
    引擎_ = std::make_unique<engine::Engine>(std::move(服务));
    for (auto& 根 : engine::DefaultResourceRoots()) 引擎_->resources().AddRoot(根);
    auto& 资 = 资源::单例();
    资.读取表格();
    资.cd = std::make_shared<存档数据>();
    资.cd->初始化开局数据();
    for (auto& [名, 值] : 资.cd->开局属性) 值 = 0;
    角色_ = 新角色::新建角色(*资.cd, "2026-01-01 00:00:00");
  }
  void TearDown() override {
    引擎_.reset();
    单例重置::全部();
    std::error_code 错误;
    std::filesystem::remove_all(目录_, 错误);
  }
  static std::vector<std::shared_ptr<僵尸>> 妖兽(std::initializer_list<int> 索引) {
    std::vector<std::shared_ptr<僵尸>> 列;
    for (int 号 : 索引) 列.push_back(深拷贝(资源::单例().僵尸字典.at(号)));
    return 列;
  }
  玩家& 角色() { return *角色_; }

 private:
  std::filesystem::path 目录_;
  std::unique_ptr<engine::Engine> 引擎_;
  std::shared_ptr<玩家> 角色_;
};

TEST_F(开局战斗, StartingGearBeatsEveryBeastOfTheFirstFloorsAndTheFirstHordes) {
  ASSERT_EQ(角色().武器, 战斗规则::默认武器);
  ASSERT_EQ(角色().防具, 战斗规则::默认防具);
  // Every beast of levels 1 and 2 alone, as the first floors put them up: the starting sword
  // reaches each of them, so none outlasts the battle.
  for (const auto& [号, 只] : 资源::单例().僵尸字典) {
    if (只->等级 > 2) continue;
    const auto 况 = 机器人::推演(角色(), 妖兽({号}));
    EXPECT_TRUE(况.胜利) << 只->名字;
    EXPECT_GT(况.剩余生命, 50) << 只->名字;
  }
  // The smallest level-2 horde (one level-1 and two level-2 beasts) falls to the starting gear with
  // half the life left; the largest (two and three, the wolves among them) to a character whose
  // twenty creation points and average rolls went into close combat.
  auto 况 = 机器人::推演(角色(), 妖兽({1, 3, 4}));
  EXPECT_TRUE(况.胜利);
  EXPECT_GE(况.剩余生命, 50);
  角色().近战 = 45;
  况 = 机器人::推演(角色(), 妖兽({1, 2, 3, 3, 4}));
  EXPECT_TRUE(况.胜利);
  EXPECT_GE(况.剩余生命, 20);
}

}  // namespace
