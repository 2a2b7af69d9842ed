/*
 * Builds a card's description from its current fields, changing nothing. 介绍 picks the text by 类型,
 * and benches go on to 生产台, which reads 工作台 without a check and so relies on 介绍 to have tested it.
 * Upgrade costs are worked out from the player's 研究 at each call, so the text must be built again
 * when that or the bench level changes.
 */
#include "world/卡牌文本.h"

#include "data/资源.h"
#include "world/据点类型.h"
#include "world/数字文本.h"
#include "world/玩家.h"
#include "world/生产.h"

namespace 卡牌文本 {

namespace {
std::string 名字(const std::shared_ptr<道具>& d) {
  // Missing gear or a missing favourite leaves the label with nothing after it instead of
  // dereferencing null.
  return d ? d->名字 : "";
}

// The table name of a time-based producer's output.
std::string 产出名字(int 类型) {
  const auto& 表 = 资源::单例().道具字典;
  // Looking up with find leaves the shared item table untouched when it lacks the index 定时产出
  // gives; the name is then empty.
  const auto 找到 = 表.find(生产::定时产出(类型));
  return 找到 == 表.end() ? "" : 找到->second->名字;
}

// The figure of the next level's field, or "已满级" at the top.
std::string 下一等级(const 据点2& r, int 工作台等级::*字段) {
  // The member pointer lets one lookup serve different figures: 制作时间 for the crafting benches,
  // 发酵时间 for brewing.
  auto 下级 = 生产::下一等级(r);
  return 下级 ? std::to_string((*下级).*字段) : "已满级";
}

std::string 制作台(const 据点2& r, const 玩家& wj, const char* 材料) {
  const auto& 台 = *r.工作台;
  return "等级：" + std::to_string(台.等级) + "\n升级：" + 升级花费(r, wj) + "\n制作时间：" +
         std::to_string(台.制作时间) + "月\n下一等级：" + 下一等级(r, &工作台等级::制作时间) +
         "月\n消耗：" + std::to_string(台.消耗) + 材料;
}

std::string 生产台(const 据点2& r, const 玩家& wj) {
  const auto& 台 = *r.工作台;
  const std::string 头 = "等级：" + std::to_string(台.等级) + "\n升级：" + 升级花费(r, wj);
  switch (r.类型) {
    case 卡牌类型::种植:
      return 头 + "\n布置时间：" + std::to_string(台.布置时间) + "月\n生长时间：" +
             std::to_string(台.生长时间) + "月\n产出：" + std::to_string(台.产出) + "普通灵气";
    case 卡牌类型::厨房: {
      const bool 满 = 台.等级 >= 生产::满级;
      // The unlock lines list what is still ahead: at level 1 the first is gone and those for 2
      // and 3 remain.
      return "等级：" + std::to_string(台.等级) + "\n升级：" +
             (满 ? std::string("已满级") : std::to_string(台.计算后升级材料(wj.研究))) +
             "筑阵材料\n" + (台.等级 < 1 ? "1级解锁中品灵石\n" : "") +
             (台.等级 < 2 ? "2级解锁上品灵石\n" : "") + (台.等级 < 3 ? "3级解锁极品灵石\n" : "");
    }
    case 卡牌类型::武器台:
      return 制作台(r, wj, "武器零件");
    case 卡牌类型::防具台:
      return 制作台(r, wj, "防具零件");
    case 卡牌类型::药品台:
      return 制作台(r, wj, "药品材料");
    case 卡牌类型::酿酒:
      return 头 + "\n发酵时间：" + std::to_string(台.发酵时间) + "月\n下一等级：" +
             下一等级(r, &工作台等级::发酵时间) + "月\n消耗：" + std::to_string(台.消耗) +
             "普通灵气";
    default:
      // The rain collector names what it yields as the item table does.
      return 头 + "\n布置时间：" + std::to_string(台.布置时间) + "月\n采集时间：" +
             std::to_string(台.采集时间) + "月\n产出：" + std::to_string(台.产出) +
             产出名字(r.类型);
  }
}
}  // namespace

std::string 柜子(const 据点2& r) {
  return "搜索：" + std::to_string(r.搜索时间) + "月\n数量：" + std::to_string(r.个数);
}

std::string 幸存者(const 据点2& r) {
  if (!r.npc) return "";
  const auto& 人 = *r.npc;
  return "等级：" + std::to_string(人.等级) + "\n武器：" + 名字(人.武器) + "\n防具：" +
         名字(人.防具) + "\n好感：" + std::to_string(人.好感()) + "\n喜好：" + 名字(人.喜好);
}

std::string 升级花费(const 据点2& r, const 玩家& wj) {
  if (!r.工作台) return "";
  if (r.工作台->等级 >= 生产::满级) return "已满级";
  return std::to_string(r.工作台->计算后升级材料(wj.研究)) + "筑阵材料";
}

std::string 介绍(const 据点2& r, const 玩家& wj) {
  switch (r.类型) {
    case 卡牌类型::柜子:
      return 柜子(r);
    case 卡牌类型::丧尸:
      return "等阶：" + r.等级 + "\n数量：" + std::to_string(r.个数) + "\n惊动概率：" +
             数字文本::百分比(r.惊动概率);
    case 卡牌类型::床:
      return "休息倍率：" + std::to_string(r.休息倍率);
    case 卡牌类型::npc:
      return 幸存者(r);
    case 卡牌类型::丢弃物品:
      return "数量：" + std::to_string(r.d ? r.d->数量 : 0);
    default:
      // A bench kind whose 工作台 is null gets the empty text.
      return 卡牌类型::是工作台(r.类型) && r.工作台 ? 生产台(r, wj) : "";
  }
}

}  // namespace 卡牌文本
