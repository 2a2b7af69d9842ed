#include "app/game/monkey_run.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/game/data_folder.h"
#include "app/game/game_setup.h"
#include "app/game/temporary_directory.h"
#include "battle/战斗.h"
#include "data/资源.h"
#include "engine/automation/script.h"
#include "engine/core/scene.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档文件.h"
#include "world/saves/存档编码.h"
#include "world/世界不变量.h"

namespace automation = engine::automation;

namespace {

using 检查 = std::optional<std::string> (*)(const 存档数据&);

automation::Invariant 数据检查(std::string 名, 检查 查) {
  return {std::move(名), [查](automation::Driver&) -> std::optional<std::string> {
            const auto 数据 = 资源::单例().cd;
            if (!数据) return std::nullopt;
            return 查(*数据);
          }};
}

// A battle under way changes hit points and takings every frame and writes them when it ends: a
// quit in the middle finds the world as the battle found it.
bool 战斗进行中() {
  bool 有 = false;
  for (engine::GameObject* 根 : engine::Scene::current().roots()) {
    根->Traverse([&](engine::GameObject& 对象) {
      if (有 || 对象.destroying()) return false;
      有 = 对象.GetComponent<战斗>() != nullptr;
      return !有;
    });
    if (有) break;
  }
  return 有;
}

// The formal save file decoded and compared with the save data in memory (not while a battle is
// under way). The file is decoded
// again only when its bytes changed; before the first write there is nothing to reload.
automation::Invariant 存档重读相等(const std::filesystem::path& 目录) {
  struct 上次 {
    std::string 字节;
    std::shared_ptr<存档数据> 读回;
  };
  auto 记 = std::make_shared<上次>();
  const auto 文件 = 目录 / 存档文件::正式存档名;
  return {"the save reloads equal", [记, 文件](automation::Driver&) -> std::optional<std::string> {
            const auto 数据 = 资源::单例().cd;
            if (!数据 || 战斗进行中()) return std::nullopt;
            // The file as a quit now would leave it: a write asked for and not yet taken (the
            // writer was busy at the frame's end) is done, one in flight waited for.
            if (存档::单例().要存()) {
              存档::单例().立即保存();
            } else {
              存档::单例().等待写完();
            }
            std::error_code 错误;
            if (!std::filesystem::exists(文件, 错误)) return std::nullopt;
            std::ifstream 流(文件, std::ios::binary | std::ios::ate);
            std::string 字节(static_cast<std::size_t>(std::max<std::streamoff>(流.tellg(), 0)),
                             '\0');
            流.seekg(0);
            if (!流.read(字节.data(), static_cast<std::streamsize>(字节.size())))
              return "the save file cannot be read";
            if (!记->读回 || 字节 != 记->字节) {
              记->读回.reset();
              记->字节 = std::move(字节);
              try {
                记->读回 = 存档编码::解码(记->字节);
              } catch (const std::exception& 错) {
                return std::string("the save file written does not load: ") + 错.what();
              }
            }
            if (auto 不同 = 世界不变量::第一处不同(*数据, *记->读回))
              return "reloading the file gives another state: " + *不同;
            return std::nullopt;
          }};
}

// A monkey starts a new game every few hundred taps; a player keeps a few slots. Past
// 保留存档数 the slots saved longest ago go, as the save list's delete does (which saves).
constexpr std::size_t 保留存档数 = 5;

void 只留几个存档(automation::Driver&) {
  const auto 数据 = 资源::单例().cd;
  while (数据 && 数据->存档字典.size() > 保留存档数) {
    const std::string* 最旧 = nullptr;
    int 最低权重 = 0;
    for (const auto& [键, 角色] : 数据->存档字典) {
      if (键 == 数据->存档索引) continue;
      if (!最旧 || 角色->权重 < 最低权重) {
        最旧 = &键;
        最低权重 = 角色->权重;
      }
    }
    if (!最旧) return;
    数据->删除存档(std::string(*最旧));
  }
}

}  // namespace

std::vector<automation::Invariant> WorldInvariants(const std::filesystem::path& data_dir) {
  return {
      数据检查("meters within their bounds", 世界不变量::仪表在范围内),
      数据检查("every 索引 unique", 世界不变量::索引唯一),
      数据检查("counts not below zero", 世界不变量::数量非负),
      存档重读相等(data_dir),
  };
}

int RunMonkey(const CommandLine& line, std::ostream& out, std::ostream& errors) {
  std::optional<TemporaryDirectory> temporary;
  const std::filesystem::path data_dir = ScriptedRunDataDir(line.data_dir, temporary, errors);
  if (data_dir.empty()) return automation::kScriptUnreadable;
  const auto lock = HoldDataFolder(data_dir, errors);
  if (!lock) return automation::kScriptFailed;

  automation::GameSetup setup = MakeGameSetup(data_dir, line.seed, line.resources);
  // Thousands of steps log thousands of ordinary lines; the run reports what matters itself.
  setup.boot = [boot = std::move(setup.boot)](engine::Engine& engine) {
    engine.services().log->set_echo(false);
    boot(engine);
  };
  std::unique_ptr<automation::Driver> driver;
  try {
    driver = std::make_unique<automation::Driver>(std::move(setup));
  } catch (const std::exception& error) {
    errors << "lingxu: the game did not start: " << error.what() << "\n";
    return automation::kScriptFailed;
  }
  driver->Frames(3);
  if (int code = automation::CheckContent(*driver, errors)) return code;

  automation::MonkeyOptions options;
  options.taps = line.monkey_taps;
  options.seed = line.seed;
  options.progress_every = 10000;
  options.tidy = 只留几个存档;
  automation::Monkey monkey(*driver, options, WorldInvariants(data_dir));
  if (auto failure = monkey.Run(out)) {
    errors << "lingxu: monkey: " << automation::Describe(*failure);
    return automation::kScriptFailed;
  }
  out << "lingxu: monkey: seed " << line.seed << ": " << monkey.taps() << " taps in "
      << monkey.steps() << " steps, " << monkey.restarts() << " restarts, no invariant broken\n";
  out << "taps per screen:";
  for (const auto& [screen, taps] : monkey.screens()) out << " " << screen << " " << taps;
  out << "\n";
  return automation::kScriptPassed;
}
