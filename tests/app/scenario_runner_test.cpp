/*
 * Runs step scripts against the real game, first inside the test process and then through the
 * built executable. In process, a fixture screen is written as a prefab into a temporary content
 * folder, added as a resource root and opened by a wrapped boot function, so a script's restart
 * brings it up again. Its panel turns presses into title text, a log line and a preference, which
 * later script steps read back. The executable test sees only exit codes, standard error and the
 * data folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "app/game/game_setup.h"
#include "core/ui/UI.h"
#include "core/ui/面板.h"
#include "core/方法.h"
#include "engine/automation/script.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/support/fixture_files.h"
#include "tests/support/script_runner.h"

namespace {

namespace automation = engine::automation;

// The fixture screen: a title that reports what was pressed, and one element for each way a
// touch can succeed or fail. Centres in canvas units (1080 x 2160, origin lower-left): 按钮 at
// (540, 1780), the list's rows 200 apart from its top at 1080 - 300.
constexpr const char* kScene =
    R"(<Element anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0">
  <Element name="标题" anchoredPosition="0,900" sizeDelta="800,100"><Text text="灵墟"/></Element>
  <Element name="按钮" anchoredPosition="0,700" sizeDelta="300,120">
    <Image/><Button/>
    <Element name="文本" anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0"><Text text="开始"/></Element>
  </Element>
  <Element name="禁用" anchoredPosition="0,550" sizeDelta="300,120"><Image/><Button interactable="false"/></Element>
  <Element name="被挡" anchoredPosition="0,400" sizeDelta="300,120"><Image/><Button/></Element>
  <Element name="遮挡" anchoredPosition="0,400" sizeDelta="400,200"><Image/></Element>
  <Element name="隐藏" active="false" anchoredPosition="0,-900" sizeDelta="300,120"><Image/><Button/></Element>
  <Element name="屏外" anchoredPosition="0,1500" sizeDelta="300,120"><Image/><Button/></Element>
  <Element name="开关" anchoredPosition="0,250" sizeDelta="120,120"><Image/><Toggle/></Element>
  <Element name="输入" anchoredPosition="0,100" sizeDelta="600,100">
    <Image/><InputField textComponent="文本"/>
    <Element name="文本" anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0"><Text/></Element>
  </Element>
  <Element name="半透明" anchoredPosition="0,-100" sizeDelta="200,100">
    <CanvasGroup alpha="0.5"/>
    <Element name="图" anchorMin="0,0" anchorMax="1,1" offsetMin="0,0" offsetMax="0,0"><Image color="#ffffff80"/></Element>
  </Element>
  <Element name="列表" anchoredPosition="0,-600" sizeDelta="600,600">
    <Image/><Mask/><ScrollRect content="内容" vertical="true"/>
    <Element name="内容" anchorMin="0,1" anchorMax="1,1" pivot="0.5,1" anchoredPosition="0,0" sizeDelta="0,2000">
      ROWS
    </Element>
  </Element>
</Element>
)";

// Fills the list with ten rows, row i centred 100 + 200 * i below the top of the content. Row 7 is
// at 1500, far outside the 600 high view, so a click on it can pass only if the step scrolls it
// into view first. Row 9, centred at 1900 and 150 high, ends at 1975, inside the content's 2000.
std::string SceneText() {
  std::string rows;
  for (int i = 0; i < 10; ++i) {
    rows += "<Element name=\"条目" + std::to_string(i) +
            "\" anchorMin=\"0.5,1\" anchorMax=\"0.5,1\" anchoredPosition=\"0," +
            std::to_string(-100 - 200 * i) +
            "\" sizeDelta=\"500,150\"><Image/><Button/></Element>\n";
  }
  std::string scene = kScene;
  // The marker stands once in the scene and is four characters long. Without it find would give
  // npos and replace would throw.
  scene.replace(scene.find("ROWS"), 4, rows);
  return scene;
}

class 测试场景 : public 面板 {
 public:
  int 次数 = 0;
  // Receives the name of the pressed element. Names without a branch, such as the other rows,
  // leave the title as it was, so an unexpected title means the wrong element was hit.
  void 点击(const std::string& 名称) override {
    auto& 标题 = *获取组件<engine::ui::Text>("标题");
    if (名称 == "按钮") {
      // Counts before showing, so the first press reads 按了1次. The count lives in the panel and
      // starts again from 0 when a restart builds a new one.
      标题.set_text("按了" + std::to_string(++次数) + "次");
      engine::log().Info("按钮按下");
    } else if (名称 == "条目7") {
      标题.set_text("第七条");
      // Stored outside the screen, so the script can check that it survives the restart while the
      // title does not.
      engine::Engine::current().services().preferences->SetInt("条目", 7);
    }
  }

 protected:
  void 开始() override {
    // The toggle reports through its own listener rather than through 点击, and the title shows the
    // new state it was given.
    获取组件<engine::ui::Toggle>("开关")->onValueChanged().AddListener([this](bool 开) {
      获取组件<engine::ui::Text>("标题")->set_text(开 ? "开关开" : "开关关");
    });
  }
};

class ScenarioRunner : public ScriptRunner {
 protected:
  ScenarioRunner() {
    dir_ = std::filesystem::temp_directory_path() /
           ("lingxu-runner-" + std::to_string(std::random_device{}()));
    // The path below content mirrors the resource name 预制体/测试/场景 under which the screen is opened,
    // with .xml added.
    fixture_files::WriteText(dir_ / "content/预制体/测试/场景.xml", SceneText());
    std::filesystem::create_directories(dir_ / "data");
  }
  ~ScenarioRunner() override {
    // driver_ belongs to the base class and would otherwise live until after this body, when the
    // folder is already gone.
    driver_.reset();
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(dir_, error);
  }

  // The real game with the fixture screen opened over the middle layer.
  automation::GameSetup Game() {
    // Every game made within one test gets the same data folder.
    auto setup = MakeGameSetup(dir_ / "data", 3);
    setup.resource_roots.push_back(dir_ / "content");
    // The original boot is copied out before setup.boot is overwritten, and captured by value
    // because setup itself leaves this function. Calling setup.boot from inside the new function
    // would call itself.
    auto boot = setup.boot;
    setup.boot = [boot](engine::Engine& engine) {
      engine.services().log->set_echo(false);
      boot(engine);
      // Opened after the real boot, which makes the canvas layers it is placed on. The full
      // resource path becomes the object's name, slashes included, which is why failure messages
      // read 画布/中层/预制体/测试/场景/遮挡.
      UI::打开("预制体/测试/场景", UI::单例().层级[1].get(), 打开时机::加载后(),
               [](engine::GameObject& 对象) {
                 对象.AddComponent<测试场景>();
                 对象.set_name("预制体/测试/场景");
               });
    };
    return setup;
  }

  std::filesystem::path dir_;
};

TEST_F(ScenarioRunner, EveryStepKindDrivesTheFixtureScreen) {
  auto setup = Game();
  std::vector<automation::AdvertAnswer> answers;
  // Answers for one field only; any other name gives nullopt, meaning there is no such field.
  setup.hooks.player_field = [](const std::string& field) -> std::optional<std::string> {
    if (field == "生命") return "88";
    return std::nullopt;
  };
  setup.hooks.state = [] { return std::string("{\"生命\":88}"); };
  setup.hooks.advert = [&](automation::AdvertAnswer answer) { answers.push_back(answer); };
  // Later steps depend on earlier ones. The tap at (540, 1780) hits 按钮, whose centre is 1080 + 700
  // high. A hold alone leaves the count at 2, and the release makes it 3. The alpha of 半透明/图 is
  // the group's 0.5 times the image's 128/255, about 0.251, which the step accepts as 0.25. After
  // the restart the title is back to its first text, but the preference is still 7.
  const int code =
      Run("frames 2\n"
          "expect-text 标题 灵墟\n"
          "expect-text 按钮 开始\n"
          "click 按钮\n"
          "expect-text 标题 按了1次\n"
          "expect-contains 标题 1次\n"
          "expect-log 按钮按下\n"
          "tap 540 1780\n"
          "expect-text 标题 按了2次\n"
          "hold 540 1780\n"
          "expect-text 标题 按了2次\n"
          "release\n"
          "expect-text 标题 按了3次\n"
          "click 开关\n"
          "expect-text 标题 开关开\n"
          "type 输入 道友 你好\n"
          "expect-text 输入 道友 你好\n"
          "expect-active 隐藏 false\n"
          "expect-active 按钮/文本 true\n"
          "expect-exists 没有 false\n"
          "expect-exists 列表/条目9 true\n"
          "expect-interactable 禁用 false\n"
          "expect-interactable 按钮 true\n"
          "expect-alpha 半透明/图 0.25\n"
          "expect-alpha 标题 1\n"
          "expect-count 列表/内容 10\n"
          "click 列表/条目7\n"
          "expect-text 标题 第七条\n"
          "expect-pref 条目 7\n"
          "expect-player 生命 88\n"
          "advert reward\n"
          "seconds 0.5\n"
          "clock +60\n"
          "print 按钮\n"
          "state\n"
          "restart\n"
          "frames 2\n"
          "expect-text 标题 灵墟\n"
          "expect-pref 条目 7\n",
          std::move(setup));
  EXPECT_EQ(code, automation::kScriptPassed) << errors_.str();
  // Compared whole: only print and state write here, and print indents a child under its parent.
  EXPECT_EQ(out_.str(),
            "按钮 active interactable\n"
            "  文本 active text=\"开始\"\n"
            "{\"生命\":88}\n");
  EXPECT_EQ(answers, std::vector{automation::AdvertAnswer::Reward});
}

TEST_F(ScenarioRunner, TouchesAPlayerCouldNotMakeFailSayingWhy) {
  // Each step runs in its own game, so one failure cannot influence the next. 被挡 has its centre at
  // 1080 + 400 = 1480, the same as the larger 遮挡 that follows it and so lies on top. 屏外 would be
  // at 2580, above the 2160 high canvas. The last case shows that expect-text wants the whole
  // text, not a beginning.
  const struct {
    std::string step;
    std::string why;
  } cases[] = {
      {"click 禁用", "禁用 is not interactable"},
      {"click 被挡", "被挡 is covered at (540, 1480) by 画布/中层/预制体/测试/场景/遮挡"},
      {"click 隐藏", "隐藏 is not active"},
      {"click 屏外", "屏外 is off screen"},
      {"click 标题", "标题 carries no button or toggle"},
      {"click 没有", "no element 没有"},
      {"type 按钮 x", "按钮 carries no input field"},
      {"release", "the pointer is not held"},
      {"expect-text 开关 x", "开关 shows no text"},
      {"expect-interactable 标题 true", "标题 carries no button, toggle or input field"},
      {"expect-text 标题 灵", "expected text \"灵\", found \"灵墟\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run("frames 2\n" + c.step + "\n", Game()), automation::kScriptFailed) << c.step;
    EXPECT_NE(errors_.str().find("line 2: " + c.step + ": " + c.why), std::string::npos)
        << c.step << " gave " << errors_.str();
  }
  // One finger at a time.
  EXPECT_EQ(Run("frames 2\nhold 540 1780\nclick 按钮\n", Game()), automation::kScriptFailed);
  EXPECT_NE(errors_.str().find("line 3: click 按钮: the pointer is held: release it first"),
            std::string::npos)
      << errors_.str();
}

// The executable itself: exit codes 0, 1 and 2, the failing step's line on stderr.
TEST(LingxuExecutable, ExitCodesOfPassingFailingAndUnreadableScripts) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("lingxu-exe-" + std::to_string(std::random_device{}()));
  fixture_files::WriteText(
      dir / "pass.txt",
      "# the canvas and its layers\nframes 2\nexpect-count 画布 5\nexpect-exists 画布/弹层 true\n");
  fixture_files::WriteText(dir / "fail.txt", "frames 1\nexpect-exists 画布/没有 true\nframes 1\n");
  fixture_files::WriteText(dir / "bad.txt", "frames 1\nfly away\n");
  auto run = [&](const std::string& arguments) {
    // The redirection empties stderr.txt on each run, so stderr_text gives the messages of the
    // latest run only.
    const std::string command =
        std::string(LINGXU_EXECUTABLE) + " " + arguments + " 2> " + (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    // A process ended by a signal has no exit code; -1 matches none of the expected ones.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  auto stderr_text = [&] {
    std::ifstream in(dir / "stderr.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Ends in the folder on purpose: each call appends the script's file name, then any further
  // options.
  const std::string script = "--headless --seed 5 --script " + dir.string();
  EXPECT_EQ(run(script + "/pass.txt"), 0) << stderr_text();
  EXPECT_EQ(run(script + "/pass.txt --data-dir " + (dir / "data").string()), 0) << stderr_text();
  EXPECT_TRUE(std::filesystem::exists(dir / "data"));
  EXPECT_EQ(run(script + "/fail.txt"), 1);
  EXPECT_NE(
      stderr_text().find("line 2: expect-exists 画布/没有 true: expected the element, found none"),
      std::string::npos)
      << stderr_text();
  // A step that cannot be read gives 2, while a readable step that fails gives 1.
  EXPECT_EQ(run(script + "/bad.txt"), 2);
  EXPECT_NE(stderr_text().find("line 2: fly away: unknown step \"fly\""), std::string::npos)
      << stderr_text();
  // A second copy on a data folder in use stops at once.
  {
    // The test process itself plays the first copy by holding the lock while the executable
    // starts. The inner block limits the lock to these checks.
    const auto lock = engine::DataFolderLock::Take(dir / "data");
    ASSERT_TRUE(lock);
    EXPECT_EQ(run(script + "/pass.txt --data-dir " + (dir / "data").string()), 1);
    EXPECT_NE(stderr_text().find("another copy of the game is running on the data folder"),
              std::string::npos)
        << stderr_text();
  }
  // A script that does not exist, no script at all and an unknown option all count as wrong usage
  // and give 2.
  EXPECT_EQ(run(script + "/missing.txt"), 2);
  EXPECT_EQ(run("--headless"), 2);
  EXPECT_EQ(run("--frobnicate"), 2);
  std::error_code error;
  std::filesystem::remove_all(dir, error);
}

}  // namespace
