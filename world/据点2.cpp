/*
 * Generates one floor card from a rule, a survivor level or a put-down item. The rule constructor
 * sets name, kind and identity first, then calls the helper for the kind; 布置丧尸 needs the name and
 * 布置工作台 the kind. Kinds without a branch keep their field defaults.
 */
#include "world/据点2.h"

#include <algorithm>

#include "core/方法.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/数据错误.h"
#include "world/索引分配.h"
#include "world/范围.h"

namespace {
void 布置柜子(据点2& 卡, const 地图据点内卡牌刷新规则& r) {
  卡.搜索时间 = r.搜索时间;
  卡.个数 = 方法::单例().切割属性(r.个数);
  卡.物品价值范围 = r.物品价值范围;
  std::tie(卡.最小价值, 卡.最大价值) = 拆分范围(r.物品价值范围);
  卡.道具_概率 = r.道具概率;
  if (!卡.道具_概率) return;
  for (auto& [类别, 阈值] : *卡.道具_概率) {
    // Makes the category's entry even if no item turns out to fit, leaving an empty list.
    auto& 列表 = 卡.道具字典预处理字典[类别];
    for (auto& [索引, 记录] : 资源::单例().道具字典) {
      // Both ends count: for a range of 10 to 50, items worth 10 and 50 are kept.
      if (记录->类别 == 类别 && 记录->价值 >= 卡.最小价值 && 记录->价值 <= 卡.最大价值) {
        列表.push_back(记录);
      }
    }
  }
}

void 布置丧尸(据点2& 卡, const 地图据点内卡牌刷新规则& r) {
  卡.惊动概率 = r.惊动概率;
  卡.个数 = 方法::单例().切割属性(r.数量);
  for (int i = 0; i < 卡.个数; ++i) {
    // Drawn per zombie, so one card can mix levels.
    const int 等级 = 方法::单例().切割属性(r.僵尸等级);
    std::vector<std::shared_ptr<僵尸>> 候选;
    for (auto& [索引, 记录] : 资源::单例().僵尸字典) {
      if (记录->等级 == 等级) 候选.push_back(记录);
    }
    if (候选.empty()) throw 数据错误("no zombie of level " + std::to_string(等级));
    const int 位置 = 方法::单例().随机数(0, static_cast<int>(候选.size()) - 1);
    // Copied because the name and health are changed next, which would otherwise alter the shared
    // table record.
    auto 丧尸 = 深拷贝(候选[static_cast<size_t>(位置)]);
    丧尸->名字 = 卡.名字;
    丧尸->血量 = 丧尸->血量上限;
    卡.僵尸列表.push_back(丧尸);
  }
  // The card's rank is the levels drawn ("2", or "1-3" when they differ), so that the player can
  // judge the fight before starting it.
  if (!卡.僵尸列表.empty()) {
    // Yields iterators, which may be dereferenced only because the list is not empty.
    const auto [低, 高] =
        std::minmax_element(卡.僵尸列表.begin(), 卡.僵尸列表.end(),
                            [](const auto& 甲, const auto& 乙) { return 甲->等级 < 乙->等级; });
    卡.等级 = std::to_string((*低)->等级);
    if ((*高)->等级 != (*低)->等级) 卡.等级 += "-" + std::to_string((*高)->等级);
  }
}

void 布置工作台(据点2& 卡, const 地图据点内卡牌刷新规则& r) {
  卡.初始等级 = r.初始等级;
  auto& 表 = 资源::单例().工作台类型_等级_字典;
  auto 类型 = 表.find(卡.类型);
  if (类型 == 表.end()) throw 数据错误("no workbench levels of kind " + std::to_string(卡.类型));
  auto 等级 = 类型->second.find(卡.初始等级);
  if (等级 == 类型->second.end()) {
    throw 数据错误("no workbench level " + std::to_string(卡.初始等级) + " of kind " +
                   std::to_string(卡.类型));
  }
  卡.工作台 = 等级->second;
}
}  // namespace

据点2::据点2(const std::shared_ptr<地图据点内卡牌刷新规则>& 规则) {
  名字 = 规则->名字;
  类型 = 规则->类型;
  索引 = 索引分配::新索引();
  if (类型 == 卡牌类型::柜子) {
    布置柜子(*this, *规则);
  } else if (类型 == 卡牌类型::丧尸) {
    布置丧尸(*this, *规则);
  } else if (类型 == 卡牌类型::床) {
    休息倍率 = 规则->休息倍率;
  } else if (卡牌类型::是工作台(类型)) {
    布置工作台(*this, *规则);
  }
}

据点2::据点2(int npc等级) : 类型(卡牌类型::npc) {
  // The leading :: picks the type; inside this struct the plain name means the member.
  npc = std::make_shared<::npc>(npc等级);
  名字 = npc->名称;
  索引 = 索引分配::新索引();
}

据点2::据点2(const std::shared_ptr<道具>& 物品) : 类型(卡牌类型::丢弃物品), d(物品) {
  if (d) 名字 = d->名字;
  索引 = 索引分配::新索引();
}

bool 据点2::可以使用() const {
  // A card without a bench record counts as usable.
  return !工作台 || 工作台->可以使用 == 1;
}
