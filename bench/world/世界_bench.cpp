// 10,000 game hours of a character's day on the shipped tables: explore the map ten hours at a
// time, search the cabinets of a building found, rest ten hours; move on to the next map once
// one is exhausted. Nothing is saved. Reports game hours simulated per millisecond.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "core/单例.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/玩家.h"

namespace {

constexpr int 游戏小时 = 10000;

// Meals are not part of what is measured: the character is kept fed and alive.
void 补满(玩家& 角色) {
  角色._生命 = 角色.生命上限;
  角色._饥饿 = 角色.饥饿上限;
  角色._水分 = 角色.水分上限;
}

// Searches every cabinet of one building found on the map; returns the hours spent.
int 搜索一处(玩家& 角色) {
  for (auto& [索引, 地点] : 角色.据点列表) {
    if (地点->类型 != 据点类型::建筑) continue;
    int 小时 = 0;
    角色.玩家所在据点索引 = 索引;
    for (auto& [层号, 层] : 地点->据点内卡牌) {
      for (auto it = 层.begin(); it != 层.end();) {
        auto& 卡 = *it->second;
        if (卡.类型 != 卡牌类型::柜子) {
          ++it;
          continue;
        }
        while (卡.个数 > 0) {
          角色.消耗时间(卡.搜索时间, 1, 1);
          小时 += 卡.搜索时间;
          auto 物品 = 角色.选择道具(卡);
          角色.进入背包(物品->索引, 物品->数量);
          --卡.个数;
        }
        it = 层.erase(it);
      }
    }
    角色.据点列表.erase(索引);
    return 小时;
  }
  return 0;
}

void 一万小时(benchmark::State& 状态) {
  const auto 目录 = std::filesystem::temp_directory_path() / "lingxu-bench-world";
  std::filesystem::create_directories(目录);
  auto 服务 = engine::MakeHeadlessServices(目录, 1);
  服务.log->set_echo(false);
  auto 引擎 = std::make_unique<engine::Engine>(std::move(服务));
  for (auto& 根 : engine::DefaultResourceRoots()) 引擎->resources().AddRoot(根);
  auto& 资 = 资源::单例();
  资.读取表格();

  long long 总小时 = 0;
  const auto 开始 = std::chrono::steady_clock::now();
  for (auto _ : 状态) {
    auto 当前角色 = std::make_shared<玩家>();
    auto& 角色 = *当前角色;
    角色.初始化();
    资.cd = std::make_shared<存档数据>();
    资.cd->添加存档(当前角色, "2026-01-01 00:00:00");
    auto 下一张 = 资.地图字典.begin();
    int 小时 = 0;
    while (小时 < 游戏小时) {
      角色.消耗时间(10, 1, 1);
      for (int i = 0; i < 10; ++i) 角色.更新地图据点数据();
      小时 += 10;
      小时 += 搜索一处(角色);
      角色.消耗时间(10, 0, 1);
      小时 += 10;
      补满(角色);
      if (角色.所在地图->当前探索度 >= 角色.所在地图->探索度) {
        if (++下一张 == 资.地图字典.end()) 下一张 = 资.地图字典.begin();
        角色.所在地图 = 深拷贝(下一张->second);
        角色.据点列表.clear();
      }
    }
    总小时 += 小时;
    benchmark::DoNotOptimize(角色.背包.size());
  }
  const std::chrono::duration<double, std::milli> 用时 = std::chrono::steady_clock::now() - 开始;
  状态.counters["hours_per_ms"] = static_cast<double>(总小时) / 用时.count();
  引擎.reset();
  单例重置::全部();
}
BENCHMARK(一万小时)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
