/*
 * Turns a row index v, a cooking skill and a bench into chances, texts and a finished item. 厨艺增益
 * and 厨房增益 give one bonus per quality, 成品概率 adds both to the base chances of row v, and 烹饪一次 rolls
 * on that sum through 抽取成品. v indexes the fixed tables unchecked, so callers must pass a valid
 * row.
 */
#include "world/厨房.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/方法.h"
#include "data/工作台等级.h"
#include "world/数字文本.h"
#include "world/数据错误.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace 厨房 {

namespace {
道具& 背包物品(const 玩家& wj, int 索引) {
  auto 找到 = wj.背包.find(索引);
  if (找到 == wj.背包.end()) throw 数据错误("the backpack has no item " + std::to_string(索引));
  // The result is writable though wj is const, because constness does not reach through the stored
  // pointer; 烹饪一次 deducts through it.
  return *找到->second;
}

std::string 三档文本(const 增益& 值) {
  return "中品灵石：<color=#43ff2a>+" + 数字文本::百分比(值[2]) +
         "</color>\n上品灵石：<color=#43ff2a>+" + 数字文本::百分比(值[3]) +
         "</color>\n极品灵石：<color=#43ff2a>+" + 数字文本::百分比(值[4]) + "</color>\n";
}
}  // namespace

增益 厨艺增益(int 烹饪) {
  const float k = static_cast<float>(烹饪);
  // Skill 50 adds 0.05, 0.01 and 0.0025 to the three upper qualities; the two lowest get nothing.
  return {0, 0, k / 1000.0f, k / 5000.0f, k / 20000.0f};
}

增益 厨房增益(const 工作台等级& 台) {
  return {0, 0, 台.普通套餐, 台.精品套餐, 台.豪华套餐};
}

std::array<float, 品质数> 成品概率(int v, const 增益& 厨艺, const 增益& 厨房) {
  std::array<float, 品质数> P{};
  for (size_t k = 0; k < 品质数; ++k) {
    P[k] = 厨房成品概率[static_cast<size_t>(v)][k] + 厨艺[k] + 厨房[k];
  }
  return P;
}

int 抽取成品(const std::array<float, 品质数>& 概率, float x) {
  float S = 0;
  // Starts at the best quality and adds downward: with 0.05 at 4 and 0.1 at 3, x = 0.12 passes
  // 0.05 and stops at 0.15, quality 3. Index 0 is not read, as it takes whatever is left.
  for (size_t k = 品质数 - 1; k >= 1; --k) {
    S += 概率[k];
    if (x <= S) return 成品[k];
  }
  return 成品[0];
}

bool 已解锁(int v, const 工作台等级& 台) {
  return 台.等级 >= 解锁等级[static_cast<size_t>(v)];
}

std::string 厨艺增益文本(int 烹饪, const 增益& 厨艺) {
  return "聚灵增益：当前" + std::to_string(烹饪) + "\n" + 三档文本(厨艺);
}

std::string 厨房增益文本(int 等级, const 增益& 厨房) {
  return "聚灵阵增益：当前" + std::to_string(等级) + "级\n" + 三档文本(厨房);
}

std::string 套餐文本(int v, const std::array<float, 品质数>& 概率) {
  const auto& 道具表 = 资源::单例().道具字典;
  const int 材料 = 厨房制作消耗材料[static_cast<size_t>(v)];
  auto 找到 = 道具表.find(材料);
  std::string 文本 = "消耗：10" + (找到 == 道具表.end() ? std::string() : 找到->second->名字) +
                     "\n" + "制作时间：" + std::to_string(厨房制作时间[static_cast<size_t>(v)]) +
                     "月\n";
  for (size_t k = 0; k < 品质数; ++k) {
    文本 += (k == 0 ? "" : "\n") + std::string(品质名称[k]) + "：" + 数字文本::百分比(概率[k]);
  }
  return 文本 + "\n";
}

套餐按钮 套餐按钮状态(const 玩家& wj, int v, const 工作台等级& 台) {
  套餐按钮 按钮;
  if (已解锁(v, 台)) {
    const 道具& 材料 = 背包物品(wj, 厨房制作消耗材料[static_cast<size_t>(v)]);
    按钮.文本 = "合成";
    按钮.合成可用 = 材料.数量 > 9;
    // Stays open even when stock is short; 烹饪一次 tests the stock itself on each call.
    按钮.十次可用 = true;
    if (!按钮.合成可用) {
      按钮.合成受阻 = 套餐受阻::材料不足;
      按钮.材料 = 材料.名字;
      按钮.需要 = 每次消耗;
    }
  } else {
    const 道具& 材料 = 背包物品(wj, 705);
    按钮.文本 = "升级";
    按钮.合成可用 = 材料.数量 >= 台.升级;
    按钮.十次受阻 = 套餐受阻::未解锁;
    if (!按钮.合成可用) {
      按钮.合成受阻 = 套餐受阻::筑阵材料不足;
      按钮.材料 = 材料.名字;
      按钮.需要 = 台.升级;
    }
  }
  return 按钮;
}

std::optional<int> 烹饪一次(玩家& wj, int v, const 增益& 厨艺, const 增益& 厨房) {
  道具& 材料 = 背包物品(wj, 厨房制作消耗材料[static_cast<size_t>(v)]);
  // Checked before any time is spent, so a shortage costs the player nothing.
  if (材料.数量 <= 每次消耗 - 1) {
    事件::单例().触发事件(事件名::弹条, 材料.名字 + "不足");
    return std::nullopt;
  }
  wj.消耗时间(厨房制作时间[static_cast<size_t>(v)], 作息::劳作, 1);
  材料.数量 -= 每次消耗;
  const int 结果 = 抽取成品(成品概率(v, 厨艺, 厨房), 方法::单例().随机数(0.0f, 1.0f));
  wj.进入背包(结果, 1);
  return 结果;
}

}  // namespace 厨房
