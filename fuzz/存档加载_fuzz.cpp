// Feeds arbitrary bytes to the save loader. Each input is tried twice: as a whole file (the frame
// must refuse it or let a valid save through) and as a payload behind an already checked frame,
// which is what a hostile file with a recomputed checksum reaches. Either way the loader must
// refuse with 存档编码::错误 or return a save: no crash, no other exception, no huge allocation
// (run with -malloc_limit_mb). A save it accepts must save and load again, and the game must play
// it: the real game, booted once on the shipped content, continues its first slot, runs some
// frames, explores and rests.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "app/game/game_setup.h"
#include "app/game/temporary_directory.h"
#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "data/资源.h"
#include "engine/automation/driver.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档编码.h"

namespace {

namespace automation = engine::automation;

struct 游戏 {
  TemporaryDirectory 目录;
  std::unique_ptr<automation::Driver> 驱动;
  游戏() {
    auto 设置 = MakeGameSetup(目录.path(), 1);
    驱动 = std::make_unique<automation::Driver>(std::move(设置));
    驱动->engine().services().log->set_echo(false);
    驱动->Frames(3);  // the title page has read the tables
  }
};

游戏& 当前游戏() {
  static 游戏 实例;
  return 实例;
}

// A step the screen does not offer (a button hidden or faint, a list without that entry) is
// skipped: only a crash is a finding.
template <class F>
void 试(F&& 步骤) {
  try {
    步骤();
  } catch (const automation::StepFailed&) {
  }
}

void 玩(std::shared_ptr<存档数据> 数据) {
  auto& 驱动 = *当前游戏().驱动;
  auto& 资 = 资源::单例();
  资.cd = std::move(数据);
  资.失败 = false;
  事件::单例().触发事件(事件名::回首页);
  驱动.Frames(2);
  试([&] { 驱动.Click("首页/继续游戏"); });
  驱动.Frames(2);
  试([&] { 驱动.Click("存档列表/存档[0]/继续按钮"); });
  驱动.Frames(10);
  for (const char* 按钮 : {"主页据点/探索10小时", "主页据点/探索1小时", "主页据点/休息10小时"}) {
    试([&] { 驱动.Click(按钮); });
    驱动.Frames(5);
  }
}

void 尝试(std::shared_ptr<存档数据> (*解)(std::string_view), std::string_view 输入) {
  std::shared_ptr<存档数据> 数据;
  try {
    数据 = 解(输入);
  } catch (const 存档编码::错误&) {
    return;
  }
  // What loads must be usable at start-up, and save and load again.
  if (数据->最大索引() == std::numeric_limits<int>::max()) std::abort();
  if (!存档编码::解码(存档编码::编码(*数据))) std::abort();
  数据->补齐();  // as 存档.读取存档 does
  玩(std::move(数据));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 字节, std::size_t 长度) {
  当前游戏();  // the tables are loaded before the first input is checked against them
  const std::string_view 输入(reinterpret_cast<const char*>(字节), 长度);
  尝试(&存档编码::解码, 输入);
  尝试(&存档编码::解码内容, 输入);
  return 0;
}
