/*
 * Manages the save slots and makes loaded data fit for play. 存档索引 selects the current character in
 * 存档字典, and adding, deleting and stamping a slot keep the two in step. A loaded save goes through
 * 检查可用 first, which walks every number and then the links between records, throwing on the first
 * fault. 补齐 comes after it, since it follows pointers that the check has shown to be present. The
 * opening data of a new game is copied from the shared 资源 tables, so changes to it stay out of
 * them.
 */
#include "world/saves/存档数据.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "core/当前玩家.h"
#include "core/方法.h"
#include "data/字段.h"
#include "data/资源.h"
#include "world/saves/存档.h"
#include "world/saves/存档编码.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"

namespace {

// The current slot's character for the layers below (当前玩家), installed before main(): the
// slot 资源.cd names, whoever links the save data.
std::shared_ptr<玩家> 当前存档的玩家() {
  const auto& cd = 资源::单例().cd;
  return cd ? cd->玩家() : nullptr;
}
[[maybe_unused]] const bool 已安装当前玩家 = (当前玩家::钩子 = &当前存档的玩家, true);

}  // namespace

// Looks up with find because operator[] would insert an empty slot. Returns null when 存档索引 names
// no entry, as after the current slot is deleted.
std::shared_ptr<玩家> 存档数据::玩家() const {
  const auto 位置 = 存档字典.find(存档索引);
  return 位置 == 存档字典.end() ? nullptr : 位置->second;
}

// The counter orders slots by last use: at 5, the current character gets 5 and the next update
// hands out 6. Without a current character the counter stays put.
void 存档数据::更新存档权重(std::int64_t 现在) {
  if (const auto 当前 = 玩家()) {
    当前->权重 = 存档权重;
    当前->上次游玩时间 = 现在;
    存档权重 += 1;
  }
}

void 存档数据::删除存档(const std::string& 删除存档索引) {
  // Compared before anything is erased or cleared, as the argument may be a reference to a string
  // that those steps change.
  const bool 是当前 = 存档索引 == 删除存档索引;
  存档字典.erase(删除存档索引);
  if (是当前) 存档索引.clear();
  存档::单例().保存存档();
}

void 存档数据::删除存档() {
  // Passes a copy, because the call clears 存档索引 while its parameter is still in scope.
  删除存档(std::string(存档索引));
}

std::string 存档数据::新存档索引(const std::string& 时间文本) const {
  std::string 键 = 时间文本;
  // Numbering starts at 2: if T and T#2 are taken, the result is T#3.
  for (int 序号 = 2; 存档字典.contains(键); ++序号) 键 = 时间文本 + "#" + std::to_string(序号);
  return 键;
}

// 新玩家 must not be null. The new slot becomes the current one, and 开档时间 holds the final key, suffix
// included. Nothing is written to disk here.
std::string 存档数据::添加存档(std::shared_ptr<::玩家> 新玩家, const std::string& 时间文本) {
  const std::string 键 = 新存档索引(时间文本);
  新玩家->开档时间 = 键;
  存档索引 = 键;
  存档字典[键] = std::move(新玩家);
  return 键;
}

namespace {

// What the game follows and computes with, checked on a loaded save: a save that fails here is
// refused like a damaged one (set aside, treated as missing), so that no screen meets it.
[[noreturn]] void 不可用(const std::string& 原因) {
  throw 存档编码::错误("存档内容不可用：" + 原因);
}

// Every number of every record, once per object: whole numbers within ±数值上限, so that sums
// and products of two of them the game makes stay far from the limits of int; 64-bit numbers
// within ±长数值上限; fractions finite and within ±数值上限.
constexpr int 数值上限 = 100'000'000;

template <class T>
inline constexpr bool 是对 = false;
template <class A, class B>
inline constexpr bool 是对<std::pair<A, B>> = true;
template <class T>
inline constexpr bool 是可选 = false;
template <class X>
inline constexpr bool 是可选<std::optional<X>> = true;
constexpr std::int64_t 长数值上限 = 1'000'000'000'000'000;

// Walks a value recursively, choosing the branch by its type at compile time. The order of
// branches matters: bool would also match the integral branch, and int64_t has to be caught before
// it to get its wider limit.
class 数值检查 {
 public:
  template <class T>
  void 查(const T& 值, const char* 名) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      if (值 < -长数值上限 || 值 > 长数值上限) 超出(名, std::to_string(值));
    } else if constexpr (std::is_integral_v<T>) {
      if (值 < -数值上限 || 值 > 数值上限) 超出(名, std::to_string(值));
    } else if constexpr (std::is_floating_point_v<T>) {
      // The finite test is needed for NaN, which compares false with the limit and would otherwise
      // pass.
      if (!std::isfinite(值) || std::fabs(值) > 数值上限) 超出(名, std::to_string(值));
    } else if constexpr (是共享指针<T>) {
      // Recording the address before descending ends cycles and checks a shared object once. A
      // null pointer passes here; the record checks below refuse it where it matters.
      if (值 && 已查_.insert(值.get()).second) 查(*值, 名);
    } else if constexpr (是有序字典<T>) {
      for (const auto& [键, 项] : 值) {
        查(键, 名);
        查(项, 名);
      }
    } else if constexpr (是元组<T> || 是对<T>) {
      std::apply([&](const auto&... 项) { (查(项, 名), ...); }, 值);
    } else if constexpr (是可选<T>) {
      if (值) 查(*值, 名);
    } else if constexpr (记录类型<T>) {
      逐字段(值, [&](const char* 字段名, const auto& 成员) { 查(成员, 字段名); });
    } else {
      for (const auto& 项 : 值) 查(项, 名);  // vectors and arrays
    }
  }

 private:
  [[noreturn]] static void 超出(const char* 名, const std::string& 值) {
    不可用(std::string(名) + " 的值 " + 值 + " 超出上限");
  }
  std::unordered_set<const void*> 已查_;
};

// The reason is built even when the condition holds, so a pointer used in either argument must
// have been checked by an earlier statement.
void 要在(bool 条件, const std::string& 原因) {
  if (!条件) 不可用(原因);
}

void 要在范围(long long 值, long long 下, long long 上, const std::string& 名) {
  要在(值 >= 下 && 值 <= 上, 名 + " 的值 " + std::to_string(值) + " 不在 " + std::to_string(下) +
                                 " 到 " + std::to_string(上) + " 之间");
}

// A dictionary keyed by its entries' identities: no empty entry, each under its own 索引.
template <class 字典>
void 按索引(const 字典& 项们, const std::string& 名) {
  for (const auto& [键, 项] : 项们) {
    要在(项 != nullptr, 名 + " 中有空项");
    要在(项->索引 == 键, 名 + " 的键 " + std::to_string(键) + " 不是其项的索引");
  }
}

template <class 列表>
void 不许空项(const 列表& 项们, const std::string& 名) {
  for (const auto& 项 : 项们) 要在(项 != nullptr, 名 + " 中有空项");
}

void 检查(const 道具& 车, const std::string& 名) {
  // Travel divides a distance by the speed and multiplies the time by the fuel use.
  要在(车._速度 >= 0.1f && 车._速度 <= 10000, 名 + " 的速度不可用");
  // With the distance at most 10000 and the speed at least 0.1, the time is about 100000; times a
  // fuel use of 10000 that gives 1000000000, still inside int.
  要在范围(车.油耗, 0, 10000, 名 + " 的油耗");
}

void 检查(const 据点2& 卡) {
  不许空项(卡.僵尸列表, "卡牌的僵尸列表");
  for (const auto& [类别, 物品们] : 卡.道具字典预处理字典) 不许空项(物品们, "卡牌的道具列表");
  // Each type requires only the pointer or list that belongs to it; other members may be empty.
  switch (卡.类型) {
    case 卡牌类型::柜子:
      要在(卡.道具_概率 != nullptr, "柜子卡牌没有道具概率");
      break;
    case 卡牌类型::丧尸:
      要在(!卡.僵尸列表.empty(), "丧尸卡牌没有僵尸");
      break;
    case 卡牌类型::npc:
      要在(卡.npc != nullptr, "npc卡牌没有npc");
      break;
    case 卡牌类型::丢弃物品:
      要在(卡.d != nullptr, "丢弃物品卡牌没有物品");
      break;
    default:
      // 丢弃物品 serves as the upper bound, so a card type numbered above it is refused until this
      // bound is raised.
      要在(卡.类型 >= 0 && 卡.类型 <= 卡牌类型::丢弃物品,
           "卡牌类型 " + std::to_string(卡.类型) + " 不存在");
      if (卡牌类型::是工作台(卡.类型)) 要在(卡.工作台 != nullptr, "工作台卡牌没有工作台");
  }
}

void 检查(const 据点& 地) {
  要在范围(地.类型, 据点类型::家, 据点类型::领主尸潮, "据点类型");
  要在范围(地.路程, 0, 10000, "据点路程");
  不许空项(地.僵尸列表, "据点的僵尸列表");
  for (const auto& [层, 卡牌] : 地.据点内卡牌) {
    // Has to precede the inner loop, which dereferences every card.
    按索引(卡牌, "据点内卡牌");
    for (const auto& [索引, 卡] : 卡牌) 检查(*卡);
  }
  if (地.类型 == 据点类型::载具) {
    要在(地.d != nullptr, "载具据点没有载具");
    检查(*地.d, "载具据点的载具");
  }
  if (据点类型::是尸潮(地.类型)) 要在(!地.僵尸列表.empty(), "尸潮没有僵尸");
  if (地.存在领主 || 地.类型 == 据点类型::领主尸潮) 要在(地.尸潮领主 != nullptr, "尸潮没有领主");
  if (地.类型 == 据点类型::建筑) 要在范围(地.层数, 1, 1000, "据点层数");
}

void 检查(const 地图& 图) {
  要在范围(图.探索度, 1, 数值上限, "地图探索度");
  // The upper bound is the field checked just above: with 探索度 at 50, a 当前探索度 of 51 is refused.
  要在范围(图.当前探索度, 0, 图.探索度, "地图当前探索度");
  for (const auto& [名, 规则] : 图.据点字典) {
    要在(规则 != nullptr, "地图的据点规则中有空项");
    for (const auto& [卡名, 卡规则] : 规则->据点规则字典) {
      要在(卡规则 != nullptr, "据点规则的卡牌规则中有空项");
    }
  }
}

void 检查(const 玩家& 角) {
  要在(角.等级 != nullptr, "角色没有等级");
  要在(角.所在地图 != nullptr, "角色不在任何地图上");
  检查(*角.所在地图);
  要在范围(角._时间, 0, 玩家::最大时间, "时间");
  for (const auto& [名, 上限] : {std::pair{"生命上限", 角.生命上限},
                                 {"疲劳上限", 角.疲劳上限},
                                 {"饥饿上限", 角.饥饿上限},
                                 {"水分上限", 角.水分上限}}) {
    要在范围(上限, 1, 数值上限, 名);
  }
  // Skills divide by (skill + 100).
  for (const int 技能 :
       {角.近战, 角.探索, 角.烹饪, 角.手工, 角.社交, 角.射击, 角.后勤, 角.医疗, 角.驾驶, 角.研究}) {
    要在范围(技能, 0, 数值上限, "属性");
  }
  if (角.载具) 检查(*角.载具, "载具");
  按索引(角.背包, "背包");  // stacks of items the table gained since are added by 补齐
  按索引(角.据点列表, "据点列表");
  for (const auto& [索引, 地] : 角.据点列表) 检查(*地);
  if (角.遭遇尸潮) 检查(*角.遭遇尸潮);
  if (角.遭遇丧尸) 检查(*角.遭遇丧尸);
  按索引(角.npc列表, "npc列表");
  for (const auto& [索引, 人] : 角.npc列表) 按索引(人->背包, "npc背包");
  for (const auto& [索引, 人] : 角.参战npc) {
    const auto 好友 = 角.npc列表.find(索引);
    // Compares pointers, so the fighter must be the very object in npc列表 and not an equal copy. As
    // that list has no null entry by now, this also rules out a null fighter, which 最大索引 would
    // dereference.
    要在(好友 != 角.npc列表.end() && 好友->second == 人,
         "参战npc " + std::to_string(索引) + " 不在好友中");
  }
}

int 最大索引(const 据点2& 卡) {
  return std::max(卡.索引, 卡.npc ? 卡.npc->索引 : 0);
}

int 最大索引(const 据点& 地) {
  int 最大 = 地.索引;
  for (const auto& [层, 卡牌] : 地.据点内卡牌) {
    for (const auto& [索引, 卡] : 卡牌) 最大 = std::max({最大, 索引, 最大索引(*卡)});
  }
  return 最大;
}

// Starts from 0, so a character without entries yields 0. It follows pointers without testing
// them, except the two encounters, and therefore needs checked data.
int 最大索引(const 玩家& 角) {
  int 最大 = 0;
  for (const auto& [索引, 地] : 角.据点列表) 最大 = std::max({最大, 索引, 最大索引(*地)});
  for (const auto& [索引, 人] : 角.npc列表) 最大 = std::max({最大, 索引, 人->索引});
  for (const auto& [索引, 人] : 角.参战npc) 最大 = std::max({最大, 索引, 人->索引});
  for (const auto& [索引, 位置] : 角.生长据点) 最大 = std::max({最大, 索引, std::get<1>(位置)});
  if (角.遭遇尸潮) 最大 = std::max(最大, 最大索引(*角.遭遇尸潮));
  if (角.遭遇丧尸) 最大 = std::max(最大, 最大索引(*角.遭遇丧尸));
  return 最大;
}

}  // namespace

void 存档数据::检查可用() const {
  数值检查().查(*this, "存档数据");
  for (const auto& [键, 角] : 存档字典) {
    要在(角 != nullptr, "存档字典中有空项");
    检查(*角);
  }
  不许空项(开局礼包列表, "开局礼包列表");
  // Comes after the loop because 最大索引 dereferences cards and companions that the loop has shown to
  // exist.
  if (最大索引() == std::numeric_limits<int>::max()) {
    throw 存档编码::错误("存档内容损坏：身份 " + std::to_string(最大索引()) + " 已到上限");
  }
}

void 存档数据::补齐() {
  const auto& 资 = 资源::单例();
  auto 补背包 = [&](有序字典<int, std::shared_ptr<道具>>& 背包) {
    for (const auto& [索引, 记录] : 资.道具字典) {
      if (背包.contains(索引)) continue;
      // The copy is what gets its count set to 0; changing 记录 itself would alter the shared table.
      // Stacks already present keep their count, so a second run adds nothing.
      auto 堆 = 深拷贝(记录);
      堆->数量 = 0;
      背包.insert(索引, std::move(堆));
    }
  };
  for (auto& [键, 角] : 存档字典) {
    补背包(角->背包);
    for (auto& [索引, 人] : 角->npc列表) 补背包(人->背包);
    // With an empty table every leader would look unknown and the whole list would be erased.
    // Otherwise a list of 3 and 9 with only 3 in the table becomes just 3.
    if (!资.僵尸字典.empty()) {
      std::erase_if(角->所在地图->领主索引列表,
                    [&](int 领主) { return !资.僵尸字典.contains(领主); });
    }
  }
}

int 存档数据::最大索引() const {
  int 最大 = 0;
  for (const auto& [键, 角] : 存档字典) {
    // The leading :: reaches the free functions above, which this member's name hides.
    if (角) 最大 = std::max(最大, ::最大索引(*角));
  }
  return 最大;
}

void 存档数据::初始化开局数据() {
  广告通用点 = 0;
  // Both start at 20 with no 广告通用点, which agrees with the sum 更新通用点 computes.
  通用点 = 20;
  基础通用点 = 20;
  初始化开局礼包();
  初始化开局属性(0, 50);
}

void 存档数据::更新通用点() {
  通用点 = 基础通用点 + 广告通用点;
}

void 存档数据::初始化开局礼包() {
  开局礼包列表.clear();
  for (const auto& 礼包 : 资源::单例().开局礼包列表) {
    auto 副本 = 深拷贝(礼包);
    // Free packs start activated and all others inactive, whatever the table's own flag says.
    副本->已激活 = 副本->免费;
    开局礼包列表.push_back(std::move(副本));
  }
}

void 存档数据::初始化开局属性(int 最小, int 最大) {
  开局属性.clear();
  for (const auto& 名 : 属性名称) 开局属性[名] = 方法::单例().随机数(最小, 最大);
}
