#pragma once
// The shipped tables, read by the game's own loader for each test, and the small routines the
// content checks share: range strings, the rows by table, and a list of problems that reports each
// one as a failure naming its table and row.
#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/资源.h"
#include "tests/support/engine_fixture.h"

// A range string "a-b": two unsigned decimal integers joined by "-", a not above b.
struct 区间 {
  std::int32_t 小 = 0;
  std::int32_t 大 = 0;
};

inline std::optional<区间> 解析区间(const std::string& 文本) {
  const size_t 横线 = 文本.find('-');
  if (横线 == std::string::npos || 横线 == 0 || 横线 + 1 == 文本.size()) return std::nullopt;
  auto 数字 = [](const std::string& 段) -> std::optional<std::int32_t> {
    if (段.empty() || 段.size() > 9) return std::nullopt;
    for (char c : 段) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    return std::stoi(段);
  };
  const auto 小 = 数字(文本.substr(0, 横线));
  const auto 大 = 数字(文本.substr(横线 + 1));
  if (!小 || !大 || *小 > *大) return std::nullopt;
  return 区间{*小, *大};
}

// Problems found in the content; each one becomes a test failure with the place it was found.
class 问题单 {
 public:
  void 记(const std::string& 位置, const std::string& 说明) { 条目_.push_back(位置 + ": " + 说明); }
  void 要求(bool 成立, const std::string& 位置, const std::string& 说明) {
    if (!成立) 记(位置, 说明);
  }
  // A range field: "a-b" with a <= b, or a problem. The range when it is one.
  std::optional<区间> 区间字段(const std::string& 位置, const char* 字段, const std::string& 文本) {
    auto 结果 = 解析区间(文本);
    if (!结果) 记(位置, std::string(字段) + " \"" + 文本 + "\" is not a range \"a-b\" with a <= b");
    return 结果;
  }
  ~问题单() {
    for (const auto& 条 : 条目_) ADD_FAILURE() << 条;
  }

 private:
  std::vector<std::string> 条目_;
};

class 内容表 : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    try {
      资源::单例().读取表格();
    } catch (const std::exception& 错误) {
      FAIL() << "the shipped tables do not load: " << 错误.what();
    }
  }

  static 资源& 表() { return 资源::单例(); }

  static std::string 引(const std::string& 名) { return "\"" + 名 + "\""; }
  static std::string 物品位置(std::int32_t 索引) { return "XML/道具 item " + std::to_string(索引); }
  static std::string 地图位置(const 地图& 图) {
    return "XML/据点 map " + std::to_string(图.索引) + " " + 引(图.名字);
  }

  // Every location rule with the place it is written: the home, then each map's kinds.
  struct 据点条目 {
    std::string 位置;
    const 地图据点刷新规则* 规则;
    const 地图* 所在地图;  // null for the home
  };
  static std::vector<据点条目> 全部据点规则() {
    std::vector<据点条目> 全部;
    if (表().家) 全部.push_back({"XML/家 location " + 引(表().家->名字), 表().家.get(), nullptr});
    for (const auto& [索引, 图] : 表().地图字典) {
      for (const auto& [名, 规则] : 图->据点字典) {
        全部.push_back({地图位置(*图) + ", location " + 引(名), 规则.get(), 图.get()});
      }
    }
    return 全部;
  }

  // Item-table records of a category whose value lies in [小, 大], in table order.
  static std::vector<const 道具*> 价值内(const std::string& 类别, std::int64_t 小,
                                         std::int64_t 大) {
    std::vector<const 道具*> 结果;
    for (const auto& [索引, 物品] : 表().道具字典) {
      if (物品->类别 == 类别 && 物品->价值 >= 小 && 物品->价值 <= 大) 结果.push_back(物品.get());
    }
    return 结果;
  }
};
