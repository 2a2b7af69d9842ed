#include "app/game/monkey_run.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/game/data_folder.h"
#include "app/game/game_setup.h"
#include "app/game/temporary_directory.h"
#include "battle/战斗.h"
#include "battle/战斗失败.h"
#include "battle/战斗胜利.h"
#include "battle/遭遇尸潮.h"
#include "data/资源.h"
#include "engine/automation/script.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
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

// Whether some live object of the scene carries a T.
template <class T>
bool 有组件() {
  bool 有 = false;
  for (engine::GameObject* 根 : engine::Scene::current().roots()) {
    根->Traverse([&](engine::GameObject& 对象) {
      if (有 || 对象.destroying()) return false;
      有 = 对象.GetComponent<T>() != nullptr;
      return !有;
    });
    if (有) break;
  }
  return 有;
}

// A battle under way changes hit points and takings every frame and writes them when it ends: a
// quit in the middle finds the world as the battle found it.
bool 战斗进行中() {
  return 有组件<战斗>();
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

// A random finger seldom finds its way into a battle: the controls that lead there weigh more,
// by the text they show (or, on the battlefield, by name), and flight and pause less, so that
// fights run to their end. Everything else weighs 1.
double 控件权重(engine::ui::Selectable& 控件) {
  static const std::map<std::string, double, std::less<>> 按文本{
      {"前往消灭", 40},  {"下车战斗", 40}, {"撞过去", 8},     {"发起攻击", 40},
      {"\"交\"流", 8},   {"前往探索", 6},  {"去往下层", 4},   {"探索1小时", 4},
      {"探索10小时", 2}, {"绕过", 0.3},    {"删除据点", 0.3},
  };
  static const std::map<std::string, double, std::less<>> 按名称{
      {"逃跑按钮", 0.05}, {"暂停按钮", 0.3}, {"武器切换按钮", 0.3}, {"防具切换按钮", 0.3}};
  engine::GameObject& 对象 = 控件.gameObject();
  if (auto 项 = 按名称.find(对象.name()); 项 != 按名称.end()) return 项->second;
  auto* 字 = 对象.GetComponent<engine::ui::Text>();
  if (!字) 字 = 对象.GetComponentInChildren<engine::ui::Text>();
  if (字) {
    if (auto 项 = 按文本.find(字->text()); 项 != 按文本.end()) return 项->second;
  }
  return 1;
}

// On the battlefield the monkey mostly holds a press, aimed at an enemy, as a player fires.
double 按住机会(automation::Driver&) {
  return 战斗进行中() ? 0.75 : 0.01;
}

std::vector<engine::ui::Vec2> 敌人位置(automation::Driver&) {
  std::vector<engine::ui::Vec2> 位置;
  if (!战斗进行中()) return 位置;
  for (engine::GameObject* 对象 : engine::GameObject::FindWithTag(战斗::阵营标签(0))) {
    if (!对象->destroying() && 对象->activeInHierarchy())
      位置.push_back(engine::ui::RectTransform::Of(*对象).worldCenter());
  }
  return 位置;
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
  // Steps taken with a battle under way and battles begun, for the closing lines.
  // Steps taken on the way into, during and after battles, and battles begun, for the closing
  // lines.
  struct 战况 {
    int64_t 遭遇 = 0, 战斗 = 0, 胜利 = 0, 失败 = 0, 场数 = 0;
    bool 在战斗 = false;
  };
  auto 战 = std::make_shared<战况>();
  options.tidy = [战](automation::Driver& 驱动) {
    只留几个存档(驱动);
    const bool 在 = 战斗进行中();
    战->战斗 += 在;
    战->场数 += 在 && !战->在战斗;
    战->在战斗 = 在;
    战->遭遇 += 有组件<遭遇尸潮>();
    战->胜利 += 有组件<战斗胜利>();
    战->失败 += 有组件<战斗失败>();
  };
  options.weight = 控件权重;
  options.hold_chance = 按住机会;
  options.hold_spots = 敌人位置;
  automation::Monkey monkey(*driver, options, WorldInvariants(data_dir));
  if (auto failure = monkey.Run(out)) {
    errors << "lingxu: monkey: " << automation::Describe(*failure);
    return automation::kScriptFailed;
  }
  out << "lingxu: monkey: seed " << line.seed << ": " << monkey.taps() << " taps in "
      << monkey.steps() << " steps, " << monkey.restarts() << " restarts, " << monkey.holds()
      << " held presses, no invariant broken\n";
  out << "battles: " << 战->场数 << " begun; steps taken with a horde met " << 战->遭遇
      << ", in a battle " << 战->战斗 << ", on the victory panel " << 战->胜利
      << ", on the defeat panel " << 战->失败 << "\n";
  out << "taps per screen:";
  for (const auto& [screen, taps] : monkey.screens()) out << " " << screen << " " << taps;
  out << "\n";
  return automation::kScriptPassed;
}
