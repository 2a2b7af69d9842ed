// What reading the content costs at start-up: 资源::读取表格, the nine tables into records, from
// texts already in the resource cache (file reading is the disk's, not the readers'). Prints the
// time of one reading; the goal is at most 1 ms.
//
// The shipped tables are used when they exist; otherwise the small test fixtures, which the
// output says.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"

namespace {

const std::vector<std::string> 表名 = {"家",   "据点", "道具",       "开局", "尸潮分级",
                                       "僵尸", "npc",  "工作台等级", "等级"};

void 读入记录(benchmark::State& 状态) {
  // As at start-up, the tables are read into an empty 资源; emptying it is not timed.
  for (auto _ : 状态) {
    状态.PauseTiming();
    资源::单例() = 资源();
    状态.ResumeTiming();
    资源::单例().读取表格();
    benchmark::DoNotOptimize(资源::单例().道具字典.size());
  }
}
BENCHMARK(读入记录)->Unit(benchmark::kMicrosecond);

// Keeps the time of 读入记录 (the median when repeated).
class 时间报告 : public benchmark::ConsoleReporter {
 public:
  double 秒 = 0;
  void ReportRuns(const std::vector<Run>& 结果) override {
    for (const Run& 次 : 结果) {
      if (次.run_type == Run::RT_Aggregate && 次.aggregate_name != "median") continue;
      秒 = 次.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(次.time_unit);
    }
    ConsoleReporter::ReportRuns(结果);
  }
};

// Tables from the shipped resources when they hold all nine, from the fixtures otherwise.
std::filesystem::path 表格根(bool& 是正式表) {
  for (const auto& 根 : engine::DefaultResourceRoots()) {
    bool 齐全 = true;
    for (const auto& 名 : 表名) 齐全 = 齐全 && std::filesystem::exists(根 / "XML" / (名 + ".xml"));
    if (齐全) {
      是正式表 = true;
      return 根;
    }
  }
  是正式表 = false;
  return LINGXU_DATA_FIXTURES;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto 数据目录 = std::filesystem::temp_directory_path() / "lingxu-bench-data";
  auto 服务 = engine::MakeHeadlessServices(数据目录, 1);
  服务.log->set_echo(false);
  auto 引擎 = std::make_unique<engine::Engine>(std::move(服务));
  bool 是正式表 = false;
  const auto 根 = 表格根(是正式表);
  引擎->resources().AddRoot(根);
  // Loaded once here, so that the timed readings find them in the cache.
  size_t 字节 = 0;
  for (const auto& 名 : 表名) {
    const auto 文本 = 引擎->resources().Load<engine::TextAsset>("XML/" + 名);
    if (!文本) {
      std::fprintf(stderr, "missing table XML/%s under %s\n", 名.c_str(), 根.c_str());
      return 1;
    }
    字节 += 文本->text.size();
  }
  std::printf("tables: %s (%s), %zu bytes\n", 是正式表 ? "shipped" : "test fixtures", 根.c_str(),
              字节);

  时间报告 报告;
  benchmark::RunSpecifiedBenchmarks(&报告);
  if (报告.秒 > 0)
    std::printf("reading the nine tables: %.3f ms (goal at most 1 ms)\n", 报告.秒 * 1e3);
  资源::单例() = 资源();
  单例重置::全部();
  引擎.reset();
  std::filesystem::remove_all(数据目录);
  benchmark::Shutdown();
  return 0;
}
