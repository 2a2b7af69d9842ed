// Content the game cannot use stops it cleanly: a broken table at start-up, a broken template
// loaded later and a template without a component its code takes all end on the error page,
// which names file, line, element and attribute and covers the window, and nothing that needs
// the missing data can be pressed. A scripted run reports the error and exits with status 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/boot/内容错误页.h"
#include "engine/automation/script.h"
#include "engine/resources/roots.h"
#include "screens/title/首页.h"
#include "tests/support/fixture_files.h"
#include "tests/support/game_harness.h"

namespace {

namespace fs = std::filesystem;
namespace automation = engine::automation;

class 内容错误Test : public GameHarness {
 protected:
  void SetUp() override {
    root_ =
        fs::temp_directory_path() / ("lingxu-content-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    SearchFirst(root_);
  }
  void TearDown() override {
    GameHarness::TearDown();
    std::error_code error;
    fs::remove_all(root_, error);
  }
  // Starts the game with the fixture files written so far in front of the shipped content.
  void 启动() {
    GameHarness::TearDown();  // the game of the case before
    StartGame();
  }
  void 写(const std::string& 路径, const std::string& 文本) {
    fixture_files::WriteText(root_ / fs::path(std::u8string(路径.begin(), 路径.end())), 文本);
  }
  // A shipped file with one piece of it replaced.
  void 改(const std::string& 路径, const std::string& 原文, const std::string& 新文) {
    const fs::path 源 =
        engine::DefaultResourceRoots().back() / fs::path(std::u8string(路径.begin(), 路径.end()));
    std::ifstream in(源, std::ios::binary);
    std::string 文本{std::istreambuf_iterator<char>(in), {}};
    const size_t 处 = 文本.find(原文);
    ASSERT_NE(处, std::string::npos) << 路径 << " no longer holds " << 原文;
    写(路径, 文本.replace(处, 原文.size(), 新文));
  }
  std::string 页面文本() {
    return game().Text(std::string(内容错误页::名称) + "/" + 内容错误页::文本名称);
  }
  首页* 标题页() {
    engine::GameObject* 对象 = engine::GameObject::Find("首页");
    return 对象 ? 对象->GetComponent<首页>() : nullptr;
  }
  bool 有(const std::string& 名称) { return engine::GameObject::Find(名称) != nullptr; }

  fs::path root_;
};

// A table error at start-up, and an empty home table (a new game would have no home): the page
// says where; neither "新建游戏" nor "继续游戏" can be pressed, and calling them does nothing.
TEST_F(内容错误Test, ATableErrorAtStartUpShowsThePageAndNothingNeedingTheDataWorks) {
  struct Case {
    const char* 文件;
    const char* 文本;
    std::vector<std::string> 说明;
  };
  for (const Case& c : {Case{"XML/僵尸.xml",
                             "<数据>\n  <僵尸 索引=\"1\" 血量=\"很多\"/>\n</数据>\n",
                             {"XML/僵尸 line 2, element <僵尸>", "血量", "很多"}},
                        Case{"XML/家.xml", "<数据/>\n", {"XML/家", "home"}}}) {
    SCOPED_TRACE(c.文件);
    写(c.文件, c.文本);
    启动();
    game().Frames(3);
    ASSERT_TRUE(有(内容错误页::名称));
    for (const auto& 部分 : c.说明)
      EXPECT_NE(页面文本().find(部分), std::string::npos) << 页面文本();
    EXPECT_EQ(eng().contentError().empty(), false);
    for (const char* 按钮 : {"首页/新建游戏", "首页/继续游戏"}) {
      EXPECT_FALSE(game().Interactable(按钮)) << 按钮;
      EXPECT_THROW(game().Click(按钮), automation::StepFailed) << 按钮;
    }
    ASSERT_NE(标题页(), nullptr);
    标题页()->点击("新建游戏");
    标题页()->点击("继续游戏");
    game().Frames(2);
    EXPECT_FALSE(有("创建角色页面"));
    EXPECT_FALSE(有("存档列表"));  // an element of the save list
    fs::remove(root_ / fs::path(std::u8string(reinterpret_cast<const char8_t*>(c.文件))));
  }
}

// Templates: one with a fault, loaded when the player opens the new-game page, and one that lacks
// the button the new-game code takes from every gift pack. Both are found when the template is
// read, named with their file and line, and end on the page instead of a crash.
TEST_F(内容错误Test, ATemplateErrorLaterOrAMissingComponentShowsThePageNamingIt) {
  struct Case {
    const char* 文件;
    const char* 原文;
    const char* 新文;
    std::vector<std::string> 说明;
  };
  for (const Case& c :
       {Case{"预制体/新建角色/创建角色页面.xml",
             "<Script class=\"新建游戏\"/>",
             "<Script class=\"新建游戏\" 颜色=\"红\"/>",
             {"创建角色页面.xml:", "<Script> attribute \"颜色\": unknown attribute"}},
        Case{"预制体/新建角色/礼包.xml",
             "<Button/>",
             "",
             {"template 预制体/新建角色/礼包", "礼包.xml:3", "the root has no <Button>"}}}) {
    SCOPED_TRACE(c.文件);
    改(c.文件, c.原文, c.新文);
    启动();
    game().Frames(3);
    EXPECT_FALSE(有(内容错误页::名称)) << "the title page needs neither template";
    game().Click("首页/新建游戏");
    game().Frames(2);
    ASSERT_TRUE(有(内容错误页::名称));
    for (const auto& 部分 : c.说明)
      EXPECT_NE(页面文本().find(部分), std::string::npos) << 页面文本();
    // The page takes every touch.
    EXPECT_THROW(game().Click("首页/新建游戏"), automation::StepFailed);
    std::error_code error;
    fs::remove_all(root_ / "预制体", error);
  }
}

// A template loaded in the background (the main page, once a new game starts) that cannot be
// read ends on the page too, and the game goes no further.
TEST_F(内容错误Test, ATemplateErrorInABackgroundLoadShowsThePage) {
  改("预制体/主页/主城页面.xml", "<Script class=\"游戏主页\"/>",
     "<Script class=\"游戏主页\"/>\n  <Mask 深=\"1\"/>");
  启动();
  game().Frames(3);
  game().Click("首页/新建游戏");
  game().Frames(2);
  game().Click("创建角色页面/开始");
  game().Frames(3);
  ASSERT_TRUE(有(内容错误页::名称));
  EXPECT_NE(页面文本().find("主城页面.xml:9: <Mask> attribute \"深\""), std::string::npos)
      << 页面文本();
  EXPECT_FALSE(有("主城页面"));
}

// A scripted run (headless or screenshot) prints the error and ends with status 2, whichever
// step found it.
TEST_F(内容错误Test, AScriptedRunReportsTheErrorAndExitsWithTwo) {
  写("XML/道具.xml", "<数据>\n  <武器>\n    <道具 索引=\"x\"/>\n  </武器>\n</数据>\n");
  启动();
  std::ostringstream 输出, 错误;
  const auto 脚本 = automation::ParseScript("frames 3\nexpect-exists 首页 true\n", {}, 错误);
  ASSERT_TRUE(脚本) << 错误.str();
  EXPECT_EQ(automation::RunScript(game(), *脚本, 输出, 错误), automation::kContentUnusable);
  EXPECT_EQ(automation::kContentUnusable, 2);
  EXPECT_NE(错误.str().find("lingxu: the content cannot be used: XML/道具 line 3, element <道具>"),
            std::string::npos)
      << 错误.str();
}

}  // namespace
