// Every scenario script of the repository, played on the real game through the scenario runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "app/game/game_setup.h"
#include "engine/automation/script.h"

namespace {

namespace automation = engine::automation;

TEST(场景脚本, EveryScenarioPasses) {
  int 数 = 0;
  for (const auto& 文件 : std::filesystem::directory_iterator(LINGXU_SCENARIOS)) {
    if (文件.path().extension() != ".txt") continue;
    ++数;
    SCOPED_TRACE(文件.path().filename().string());
    const auto 目录 = std::filesystem::temp_directory_path() /
                      ("lingxu-scenario-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(目录);
    // A scenario that continues a saved game has the save in the folder of its name beside it.
    const auto 存档 = std::filesystem::path(文件.path()).replace_extension(".存档");
    if (std::filesystem::is_directory(存档))
      std::filesystem::copy(存档, 目录, std::filesystem::copy_options::recursive);
    {
      auto setup = MakeGameSetup(目录, 1);
      std::ostringstream 输出, 错误;
      auto 脚本 = automation::ReadScript(文件.path(), setup.hooks, 错误);
      ASSERT_TRUE(脚本) << 错误.str();
      automation::Driver 驱动(std::move(setup));
      驱动.engine().services().log->set_echo(false);
      EXPECT_EQ(automation::RunScript(驱动, *脚本, 输出, 错误), automation::kScriptPassed)
          << 错误.str();
    }
    std::filesystem::remove_all(目录);
  }
  EXPECT_GE(数, 2);
}

}  // namespace
