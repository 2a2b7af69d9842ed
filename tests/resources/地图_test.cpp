// The home and the eight maps: their location kinds and card rules must build without failing, and
// the maps must grow harder and richer from the first to the last.
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "tests/resources/内容表.h"

namespace {

using 内容地图 = 内容表;

// Walks the loaded tables record by record and hands each rule's condition, place and message to a
// 问题单. The first test checks the maps' own fields, and the second checks every location rule and
// its cards, following their references into the bench, zombie and item tables. The last two look
// across maps: one gathers the card kinds that occur, the other reduces each map to five numbers
// and compares them with the map before. The tests only read the tables, so none depends on
// another having run first. Card types 4 to 10 count as workbenches throughout.
bool 是工作台(std::int32_t 类型) {
  return 类型 >= 4 && 类型 <= 10;
}

TEST_F(内容地图, EightMapsIndexedFromZeroWithCapacityLordsAndHordeRules) {
  问题单 问题;
  ASSERT_EQ(表().地图字典.size(), 8u)
      << "XML/据点: the map panel has buttons for exactly eight maps";
  // With the size already asserted to be eight, a match at every step means the indices are
  // exactly 0 to 7. The counter goes on after a mismatch, so with 0, 1, 3, 4 both 3 (against 2)
  // and 4 (against 3) are reported.
  std::int32_t 期望 = 0;
  for (const auto& [索引, 图] : 表().地图字典) {
    const std::string 位置 = 地图位置(*图);
    问题.要求(索引 == 期望, 位置, "maps must be indexed 0 to 7 in order");
    ++期望;
    问题.要求(!图->名字.empty(), 位置, "has no 名字");
    问题.要求(图->探索度 >= 1, 位置, "探索度 must be at least 1");
    问题.要求(图->路程 >= 1, 位置, "路程 must be at least 1");
    问题.要求(!图->据点字典.empty(), 位置, "has no location kind");
    问题.要求(图->尸潮概率 > 0 && 图->尸潮概率 <= 1, 位置, "尸潮概率 must lie in (0, 1]");
    问题.要求(图->载具概率 >= 0 && 图->载具概率 <= 1, 位置, "载具概率 must lie in [0, 1]");
    float 总概率 = 0;
    for (const auto& [名, 规则] : 图->据点字典) 总概率 += 规则->刷出概率;
    // The margin above 1 absorbs float rounding: ten chances of 0.1 can add up to slightly more
    // than 1. A sum below 1 is accepted.
    问题.要求(总概率 > 0 && 总概率 <= 1.0001f, 位置,
              "the 刷出概率 of its kinds must add up to a value in (0, 1]");
    if (const auto 潮 = 问题.区间字段(位置, "尸潮等级", 图->尸潮等级)) {
      for (std::int32_t 级 = 潮->小; 级 <= 潮->大; ++级) {
        // Horde levels count from 1 but horde rules from 0, so a range of 2 to 4 needs the rules
        // 1, 2 and 3. A gap inside the range is reported for its own level.
        问题.要求(级 >= 1 && 表().尸潮字典.contains(级 - 1), 位置,
                  "a horde of level " + std::to_string(级) + " needs the horde rule with 索引 " +
                      std::to_string(级 - 1));
      }
    }
    if (const auto 车价 = 问题.区间字段(位置, "载具价值", 图->载具价值)) {
      // Testing the lower end is enough: a vehicle worth no more than the lowest limit also fits
      // under every higher limit in the range.
      问题.要求(!价值内("载具", 0, 车价->小).empty(), 位置,
                "no vehicle is worth at most 载具价值's lower end");
    }
    问题.要求(!图->领主索引列表.empty(), 位置,
              "has no lord, so it can never be cleared to unlock the next map");
    for (const std::int32_t 领主 : 图->领主索引列表) {
      问题.要求(表().僵尸字典.contains(领主), 位置,
                "lord " + std::to_string(领主) + " is not in XML/僵尸");
    }
  }
}

TEST_F(内容地图, EveryLocationRuleBuildsItsFloorsAndCards) {
  问题单 问题;
  for (const auto& [位置, 规则, 图] : 全部据点规则()) {
    问题.区间字段(位置, "路程", 规则->路程);
    const auto 层 = 问题.区间字段(位置, "层数", 规则->层数);
    const auto 危 = 问题.区间字段(位置, "危险度", 规则->危险度);
    问题.区间字段(位置, "npc等级", 规则->npc等级);
    问题.要求(规则->npc数量 >= 0, 位置, "npc数量 must not be negative");
    // Set by the card loop and read only after it, when all cards of the location have been seen.
    bool 有僵尸卡 = false;
    for (const auto& [名, 卡] : 规则->据点规则字典) {
      const std::string 卡位 = 位置 + ", card rule " + 引(名);
      问题.要求(卡->出现概率 >= 0 && 卡->出现概率 <= 1, 卡位, "出现概率 must lie in [0, 1]");
      switch (卡->类型) {
        case 0: {
          问题.要求(卡->搜索时间 >= 1, 卡位, "搜索时间 must be at least 1");
          if (const auto 个 = 问题.区间字段(卡位, "个数", 卡->个数))
            问题.要求(个->小 >= 1, 卡位, "个数 must start at 1 or more");
          const auto 价 = 问题.区间字段(卡位, "物品价值范围", 卡->物品价值范围);
          问题.要求(!卡->道具概率->empty(), 卡位, "a cabinet needs at least one category");
          float 上一个 = 0;
          for (const auto& [类别, 阈值] : *卡->道具概率) {
            // Thresholds are cumulative, a category's share being its threshold minus the one
            // before: 0.3, 0.7 and 1 give shares of 0.3, 0.4 and 0.3. Equal neighbours are allowed
            // and give the later category a share of 0.
            问题.要求(阈值 >= 上一个, 卡位,
                      "category thresholds must rise in order; " + 类别 + " falls");
            上一个 = 阈值;
            if (价) {
              // Applied to each listed category, even one whose share is 0, but only when the
              // value range could be read.
              问题.要求(!价值内(类别, 价->小, 价->大).empty(), 卡位,
                        "no item of category " + 类别 + " is worth " + 卡->物品价值范围 +
                            ", so it would yield item 0");
            }
          }
          // An empty category list leaves 上一个 at 0 and so fails here as well as above.
          问题.要求(上一个 >= 1, 卡位, "the last category threshold must be 1");
          break;
        }
        case 1: {
          有僵尸卡 = true;
          if (const auto 级 = 问题.区间字段(卡位, "僵尸等级", 卡->僵尸等级)) {
            for (std::int32_t l = 级->小; l <= 级->大; ++l) {
              问题.要求(表().等级_索引_僵尸.contains(l), 卡位,
                        "no zombie of level " + std::to_string(l));
            }
          }
          if (const auto 数 = 问题.区间字段(卡位, "数量", 卡->数量))
            问题.要求(数->小 >= 1, 卡位, "数量 must start at 1 or more");
          问题.要求(卡->惊动概率 >= 0 && 卡->惊动概率 <= 1, 卡位, "惊动概率 must lie in [0, 1]");
          break;
        }
        case 2:
          问题.要求(卡->休息倍率 >= 1, 卡位, "a bed's 休息倍率 must be at least 1");
          break;
        default:
          if (是工作台(卡->类型)) {
            const auto 台 = 表().工作台类型_等级_字典.find(卡->类型);
            // The type must be found before its levels are looked at, since the iterator may be
            // dereferenced only on a hit. A missing type and a missing level give the same
            // message.
            问题.要求(台 != 表().工作台类型_等级_字典.end() && 台->second.contains(卡->初始等级),
                      卡位,
                      "XML/工作台等级 has no level " + std::to_string(卡->初始等级) + " of type " +
                          std::to_string(卡->类型));
          } else {
            问题.记(卡位, "类型 " + std::to_string(卡->类型) + " is no card kind a rule can make");
          }
      }
    }
    // The upper bound decides: a 危险度 of 0 to 2 already counts, and then even the lowest floor
    // count must be 1. An unreadable 层数 fails this too.
    if (危 && 危->大 >= 1) {
      问题.要求(层 && 层->小 >= 1, 位置, "with 危险度 of 1 or more it needs at least one floor");
      问题.要求(有僵尸卡, 位置, "with 危险度 of 1 or more it needs a card rule of 类型 1");
    }
  }
}

TEST_F(内容地图, EveryCardKindAppearsAcrossTheMaps) {
  std::set<std::int32_t> 出现;
  for (const auto& [位置, 规则, 图] : 全部据点规则()) {
    // A rule without a map is left out, so a card kind found only there does not count as
    // appearing on a map.
    if (!图) continue;
    for (const auto& [名, 卡] : 规则->据点规则字典) 出现.insert(卡->类型);
  }
  // Type 3 is absent because the test above rejects it: it is neither one of the three plain kinds
  // nor a bench.
  for (const std::int32_t 类型 : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) {
    EXPECT_EQ(出现.count(类型), 1u) << "XML/据点: no map has a card rule of 类型 " << 类型;
  }
}

TEST_F(内容地图, EachMapIsHarderAndRicherThanTheOneBefore) {
  struct 难度 {
    std::int32_t 尸潮 = 0;      // sum of the horde level bounds
    std::int32_t 僵尸 = 0;      // highest zombie level a card rule draws
    std::int32_t 领主血量 = 0;  // the first lord's hit points
    std::int32_t 价值 = 0;      // highest item value a cabinet holds
    std::int32_t 工作台 = 0;    // highest starting bench level
  };
  问题单 问题;
  // Empty on the first map, which has nothing to be compared with.
  std::optional<难度> 上一张;
  for (const auto& [索引, 图] : 表().地图字典) {
    难度 本张;
    // Raising either bound raises the sum: 1 to 3 gives 4 and 2 to 3 gives 5. Ranges with equal
    // sums, such as 2 to 3 and 1 to 4, rank as equal.
    if (const auto 潮 = 解析区间(图->尸潮等级)) 本张.尸潮 = 潮->小 + 潮->大;
    // Only the first lord is measured. If it is missing, the hit points stay 0 and the comparison
    // with a stronger previous map fails instead of the lookup.
    if (!图->领主索引列表.empty() && 表().僵尸字典.contains(图->领主索引列表.front())) {
      本张.领主血量 = 表().僵尸字典.at(图->领主索引列表.front())->血量;
    }
    for (const auto& [名, 规则] : 图->据点字典) {
      for (const auto& [卡名, 卡] : 规则->据点规则字典) {
        if (卡->类型 == 0) {
          if (const auto 价 = 解析区间(卡->物品价值范围)) 本张.价值 = std::max(本张.价值, 价->大);
        } else if (卡->类型 == 1) {
          if (const auto 级 = 解析区间(卡->僵尸等级)) 本张.僵尸 = std::max(本张.僵尸, 级->大);
        } else if (是工作台(卡->类型)) {
          本张.工作台 = std::max(本张.工作台, 卡->初始等级);
        }
      }
    }
    if (上一张) {
      const std::string 位置 = 地图位置(*图);
      // Hordes, first lord and cabinet values must rise strictly, while zombie card levels and
      // starting bench levels may stay the same from one map to the next.
      问题.要求(本张.尸潮 > 上一张->尸潮, 位置,
                "its hordes are not stronger than the previous map's");
      问题.要求(本张.僵尸 >= 上一张->僵尸, 位置,
                "its zombie cards draw weaker levels than the previous map's");
      问题.要求(本张.领主血量 > 上一张->领主血量, 位置,
                "its first lord is not stronger than the previous map's");
      问题.要求(本张.价值 > 上一张->价值, 位置,
                "its cabinets are not richer than the previous map's");
      问题.要求(本张.工作台 >= 上一张->工作台, 位置,
                "its benches start lower than the previous map's");
    }
    // Comparing neighbours is enough, because an order that holds at each step holds over the
    // whole series.
    上一张 = 本张;
  }
}

}  // namespace
