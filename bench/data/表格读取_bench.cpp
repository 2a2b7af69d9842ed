// How much the table readers cost over the XML parser they sit on: 资源::读取表格 (the nine
// tables into records) against parsing the same nine texts with pugixml alone. Both read the
// texts from the resource cache, so neither includes file reading. 轮流 does both in turns within
// each iteration, so that the machine's changes of speed during a run (clock, other load) fall
// on both alike, and prints the ratio of their times at the end; the goal is at most 2. 读入记录
// and 只解析 give each time alone; a third run, parsing and then looking at every attribute,
// shows what part of the gap any reader of the parsed tree pays.
//
// The shipped tables are used when they exist; otherwise the small test fixtures, which the
// output says.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/方法.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"

namespace {

const std::vector<std::string> 表名 = {"家",   "据点", "道具",       "开局", "尸潮分级",
                                       "僵尸", "npc",  "工作台等级", "等级"};

std::unique_ptr<engine::Engine> 引擎;
std::vector<std::shared_ptr<engine::TextAsset>> 文本;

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

// Parses each table with pugixml and hands the document to 看.
template <class F>
void 逐表解析(F&& 看) {
  for (const auto& 表 : 文本) {
    pugi::xml_document 文档;
    文档.load_buffer(表->text.data(), 表->text.size(),
                     pugi::parse_default | pugi::parse_comments | pugi::parse_pi,
                     pugi::encoding_utf8);
    看(文档);
  }
}

void 解析各表() {
  逐表解析([](const pugi::xml_document& 文档) { benchmark::DoNotOptimize(文档.first_child()); });
}

void 只解析(benchmark::State& 状态) {
  for (auto _ : 状态) 解析各表();
}

// The least any reader does beyond parsing: visit every node and find the end of every attribute
// name and value, walking the tree the way the readers do.
void 遍历元素(const pugi::xml_node& 节点, size_t& 计数) {
  for (pugi::xml_node 子 = 节点.first_child(); 子; 子 = 子.next_sibling()) {
    for (pugi::xml_attribute 属性 = 子.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
      计数 += std::strlen(属性.name()) + std::strlen(属性.value());
    }
    遍历元素(子, 计数);
  }
}

void 解析并遍历(benchmark::State& 状态) {
  for (auto _ : 状态) {
    size_t 计数 = 0;
    逐表解析([&](const pugi::xml_document& 文档) { 遍历元素(文档, 计数); });
    benchmark::DoNotOptimize(计数);
  }
}

// Records and parse in turns, the order swapped every iteration; the counter 比值 is the ratio
// of the two sums.
void 轮流(benchmark::State& 状态) {
  using 时钟 = std::chrono::steady_clock;
  时钟::duration 读入 = {};
  时钟::duration 解析 = {};
  bool 先读入 = true;
  auto 计时 = [](auto&& 做) {
    const auto 起 = 时钟::now();
    做();
    return 时钟::now() - 起;
  };
  for (auto _ : 状态) {
    资源::单例() = 资源();
    auto 读 = [&] { 读入 += 计时([] { 资源::单例().读取表格(); }); };
    auto 析 = [&] { 解析 += 计时(解析各表); };
    if (先读入) {
      读();
      析();
    } else {
      析();
      读();
    }
    先读入 = !先读入;
  }
  状态.counters["比值"] =
      std::chrono::duration<double>(读入).count() / std::chrono::duration<double>(解析).count();
}

BENCHMARK(轮流);
BENCHMARK(读入记录);
BENCHMARK(只解析);
BENCHMARK(解析并遍历);

// Keeps the time per iteration of each benchmark and the ratio of 轮流 (the medians when
// repeated).
class 比值报告 : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> 时间;
  double 比值 = 0;
  void ReportRuns(const std::vector<Run>& 结果) override {
    for (const Run& 次 : 结果) {
      if (次.run_type == Run::RT_Aggregate && 次.aggregate_name != "median") continue;
      时间[次.run_name.function_name] = 次.GetAdjustedRealTime();
      if (次.run_name.function_name == "轮流" && 次.counters.count("比值"))
        比值 = 次.counters.at("比值");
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
  引擎 = std::make_unique<engine::Engine>(std::move(服务));
  bool 是正式表 = false;
  const auto 根 = 表格根(是正式表);
  引擎->resources().AddRoot(根);
  size_t 字节 = 0;
  for (const auto& 名 : 表名) {
    文本.push_back(引擎->resources().Load<engine::TextAsset>("XML/" + 名));
    if (!文本.back()) {
      std::fprintf(stderr, "missing table XML/%s under %s\n", 名.c_str(), 根.c_str());
      return 1;
    }
    字节 += 文本.back()->text.size();
  }
  std::printf("tables: %s (%s), %zu bytes\n", 是正式表 ? "shipped" : "test fixtures", 根.c_str(),
              字节);

  比值报告 报告;
  benchmark::RunSpecifiedBenchmarks(&报告);
  if (报告.比值 > 0) std::printf("records / pugixml alone: %.2f (goal at most 2)\n", 报告.比值);
  if (报告.时间.count("读入记录") && 报告.时间.count("解析并遍历")) {
    std::printf("records / pugixml parse and walk of every attribute: %.2f\n",
                报告.时间["读入记录"] / 报告.时间["解析并遍历"]);
  }
  文本.clear();
  资源::单例() = 资源();
  单例重置::全部();
  引擎.reset();
  std::filesystem::remove_all(数据目录);
  benchmark::Shutdown();
  return 0;
}
