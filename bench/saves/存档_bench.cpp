// A large save: five slots, each with 300 buildings of 10 cards (3,000 cards), 50 befriended
// survivors with backpacks of 40 stacks, and a backpack holding a copy of every item of the
// shipped item table. Measures encoding, decoding, the file size, a full save (encode and write
// without sync) against writing the same bytes alone (goal: at most 3×), and what the save
// manager costs the frame that asks for a save after a change to the current slot, as a share
// of a 60 Hz frame (counter of_16.7ms, goal at most 0.12).
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"
#include "tests/support/存档样本.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档编码.h"
#include "world/saves/深拷贝.h"

namespace {

double 本线程处理器秒() {
  timespec 时刻{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &时刻);
  return static_cast<double>(时刻.tv_sec) + static_cast<double>(时刻.tv_nsec) / 1e9;
}

struct 大存档 {
  std::filesystem::path 目录 = std::filesystem::temp_directory_path() / "lingxu-bench-saves";
  std::unique_ptr<engine::Engine> 引擎;
  存档样本 样本;
  std::shared_ptr<存档数据> 数据;

  大存档() {
    std::filesystem::create_directories(目录);
    auto 服务 = engine::MakeHeadlessServices(目录, 1);
    服务.log->set_echo(false);
    引擎 = std::make_unique<engine::Engine>(std::move(服务));
    for (auto& 根 : engine::DefaultResourceRoots()) 引擎->resources().AddRoot(根);
    auto& 资 = 资源::单例();
    资.读取表格();
    std::vector<std::shared_ptr<道具>> 物品;
    for (const auto& [索引, 记录] : 资.道具字典) 物品.push_back(记录);
    std::mt19937 随机(1);

    数据 = 样本.数据(5, 300, 10, 50);
    for (auto& [键, 角] : 数据->存档字典) {
      角->所在地图->领主索引列表.clear();  // the stand-in lords are not in the shipped table
      角->背包.clear();
      for (const auto& 记录 : 物品) 角->背包.insert(记录->索引, 深拷贝(记录));
      for (auto& [索引, 人] : 角->npc列表) {
        人->背包.clear();
        for (int i = 0; i < 40; ++i) {
          const auto& 记录 = 物品[随机() % 物品.size()];
          if (!人->背包.contains(记录->索引)) 人->背包.insert(记录->索引, 深拷贝(记录));
        }
      }
    }
  }
  ~大存档() {
    引擎.reset();
    std::error_code 错;
    std::filesystem::remove_all(目录, 错);
  }
};

大存档& 存档() {
  static 大存档 实例;
  return 实例;
}

void 编码(benchmark::State& state) {
  auto& 大 = 存档();
  std::size_t 字节数 = 0;
  for (auto _ : state) {
    const 存档字节 文件 = 存档编码::编码(*大.数据);
    字节数 = 文件.size();
    benchmark::DoNotOptimize(文件.data());
  }
  state.counters["文件MB"] = static_cast<double>(字节数) / 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 字节数));
}
BENCHMARK(编码)->Unit(benchmark::kMillisecond);

void 解码(benchmark::State& state) {
  const 存档字节 文件 = 存档编码::编码(*存档().数据);
  for (auto _ : state) benchmark::DoNotOptimize(存档编码::解码(文件));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 文件.size()));
}
BENCHMARK(解码)->Unit(benchmark::kMillisecond);

// Encode and write without sync, timed against writing the same bytes alone.
void 完整保存(benchmark::State& state) {
  auto& 大 = 存档();
  auto& 文件们 = *大.引擎->services().files;
  using 时钟 = std::chrono::steady_clock;
  时钟::duration 保存用时{}, 直接写用时{};
  for (auto _ : state) {
    const auto 开始 = 时钟::now();
    const 存档字节 文件 = 存档编码::编码(*大.数据);
    文件们.Write("cd.txt", 文件, false);
    const auto 写完 = 时钟::now();
    文件们.Write("raw.txt", 文件, false);
    const auto 直接写完 = 时钟::now();
    保存用时 += 写完 - 开始;
    直接写用时 += 直接写完 - 写完;
    state.SetIterationTime(std::chrono::duration<double>(写完 - 开始).count());
  }
  state.counters["直接写入ms"] = std::chrono::duration<double, std::milli>(直接写用时).count() /
                                 static_cast<double>(state.iterations());
  state.counters["相对直接写入"] = std::chrono::duration<double>(保存用时).count() /
                                   std::chrono::duration<double>(直接写用时).count();
}
BENCHMARK(完整保存)->UseManualTime()->Unit(benchmark::kMillisecond);

// A click that spends time on the current slot and asks for a save: the frame's share of the
// save is the frame end, which encodes the changed slot and hands the file work to the writer's
// thread. The write itself is waited for outside the timing, as a player's next click comes
// long after it.
void 帧内保存(benchmark::State& state) {
  auto& 大 = 存档();
  资源::单例().cd = 大.数据;
  auto& 管理 = 存档::单例();
  管理.保存存档();  // the first write encodes every slot
  大.引擎->Tick();
  管理.等待写完();
  using 时钟 = std::chrono::steady_clock;
  时钟::duration 帧内{};
  double 帧内处理器秒 = 0;
  for (auto _ : state) {
    auto& 角 = *大.数据->玩家();
    角.时间(角.时间() + 1);
    管理.保存存档();
    const double 处理器起 = 本线程处理器秒();
    const auto 开始 = 时钟::now();
    大.引擎->Tick();
    const auto 帧末 = 时钟::now();
    帧内处理器秒 += 本线程处理器秒() - 处理器起;
    管理.等待写完();
    帧内 += 帧末 - 开始;
    state.SetIterationTime(std::chrono::duration<double>(帧末 - 开始).count());
  }
  // The frame thread's own processor time, which other work on the machine does not inflate,
  // and the time on the clock.
  const double 帧 = static_cast<double>(state.iterations()) / 60.0;
  state.counters["of_16.7ms"] = 帧内处理器秒 / 帧;
  state.counters["wall_of_16.7ms"] = std::chrono::duration<double>(帧内).count() / 帧;
  资源::单例().cd.reset();
}
BENCHMARK(帧内保存)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's most frequent copy: an item of the table into a backpack.
void 深拷贝一件道具(benchmark::State& state) {
  存档();  // loads the tables
  const auto 记录 = 资源::单例().道具字典.begin()->second;
  for (auto _ : state) benchmark::DoNotOptimize(深拷贝(记录));
}
BENCHMARK(深拷贝一件道具)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
