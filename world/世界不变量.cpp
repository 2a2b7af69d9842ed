/*
 * Checks a whole save for broken rules and compares two saves, answering with the first problem as
 * a path and a reason, or with nothing. Three of the public functions hand a check object to one
 * recursive walker, which calls it on the records it reaches; the check's overloads choose the
 * rules by record type. The fourth runs a separate comparer over two graphs in step. Both keep a
 * stack of path pieces that is pushed before going into a member and popped after, so the text has
 * to be built at the moment a problem is found.
 */
#include "world/世界不变量.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/字段.h"
#include "world/saves/存档数据.h"
#include "world/战斗规则.h"

namespace 世界不变量 {
namespace {

// Together with 是数组 below, this lets the walks choose their branch for a type at compile time.
template <class T>
inline constexpr bool 是可选 = false;
template <class X>
inline constexpr bool 是可选<std::optional<X>> = true;
template <class T>
inline constexpr bool 是数组 = false;
template <class X, std::size_t N>
inline constexpr bool 是数组<std::array<X, N>> = true;

// Numbers and texts: nothing to walk into.
template <class T>
inline constexpr bool 是标量 = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
std::string 值文本(const T& 值) {
  if constexpr (std::is_same_v<T, std::string>) {
    return "\"" + 值 + "\"";
  } else if constexpr (std::is_same_v<T, bool>) {
    return 值 ? "true" : "false";
  } else {
    std::ostringstream 流;
    // Nine significant digits are enough to tell any two different float values apart: 0.1f is
    // written as 0.100000001.
    流.precision(9);
    流 << 值;
    return 流.str();
  }
}

// Where a walk stands, kept as pieces and written out only for an answer.
class 路径 {
 public:
  void 进(const char* 字段名) { 段_.push_back({字段名, nullptr, 0, false}); }
  // Only the address of the key is kept, so the key must outlive this piece; the loops hold it in
  // the dictionary until 出.
  void 进键(const std::string& 键) { 段_.push_back({nullptr, &键, 0, false}); }
  template <class K>
  void 进键(const K& 键) {
    段_.push_back({nullptr, nullptr, static_cast<long long>(键), false});
  }
  void 进位(std::size_t 位) { 段_.push_back({nullptr, nullptr, static_cast<long long>(位), true}); }
  void 出() { 段_.pop_back(); }

  // Entering 存档字典, key "甲", 战斗收获 and key 7 gives 存档字典["甲"].战斗收获[7]. The dot is left out at the
  // start, and an empty stack stands for the root.
  std::string 文本() const {
    std::string 结果;
    for (const auto& 段 : 段_) {
      if (段.字段名) {
        if (!结果.empty()) 结果 += '.';
        结果 += 段.字段名;
      } else if (段.文键) {
        结果 += "[\"" + *段.文键 + "\"]";
      } else {
        结果 += "[" + std::to_string(段.数) + "]";
      }
    }
    return 结果.empty() ? "存档数据" : 结果;
  }

 private:
  struct 段 {
    const char* 字段名;
    const std::string* 文键;
    long long 数;
    bool 位;
  };
  std::vector<段> 段_;
};

// Walks every record reachable from a root once (an object reached twice is walked the first
// time), calling 查(记录, 路径) on each; 查 answers with what is wrong, and the walk stops there.
template <class 查法>
class 遍历器 {
 public:
  explicit 遍历器(查法& 查) : 查_(查) {}

  std::optional<std::string> 走遍(const 存档数据& 数据) {
    走(数据);
    return std::move(结果_);
  }
  路径& 当前路径() { return 路_; }

 private:
  template <class T>
  void 走(const T& 值) {
    // Once there is an answer, the calls still pending return without checking more, which keeps
    // the first problem.
    if (结果_) return;
    if constexpr (是共享指针<T>) {
      // The address is recorded before going in, so references that lead back to an object already
      // being walked end here. Null pointers are skipped.
      if (值 && 已见_.insert(值.get()).second) 走(*值);
    } else if constexpr (是可选<T>) {
      if (值) 走(*值);
    } else if constexpr (是有序字典<T>) {
      for (const auto& [键, 项] : 值) {
        路_.进键(键);
        走(项);
        路_.出();
        if (结果_) return;
      }
    } else if constexpr (是列表<T> || 是数组<T>) {
      std::size_t 位 = 0;
      for (const auto& 项 : 值) {
        路_.进位(位++);
        走(项);
        路_.出();
        if (结果_) return;
      }
    } else if constexpr (记录类型<T>) {
      // The record is checked before its members, so a problem in an outer record is reported
      // ahead of one deeper inside it.
      if (auto 错 = 查_(值, 路_)) {
        结果_ = 路_.文本() + ": " + *错;
        return;
      }
      逐字段(值, [&](const char* 名, const auto& 成员) {
        // Plain values are not entered: the check has already had the whole record and reads them
        // from there.
        if constexpr (!是标量<std::decay_t<decltype(成员)>>) {
          if (结果_) return;
          路_.进(名);
          走(成员);
          路_.出();
        }
      });
    }
  }

  查法& 查_;
  路径 路_;
  std::unordered_set<const void*> 已见_;
  std::optional<std::string> 结果_;
};

// With a reference type as 查法, the caller's own object does the checking and keeps what it
// gathered after the walk.
template <class 查法>
std::optional<std::string> 查遍(const 存档数据& 数据, 查法 查) {
  遍历器<查法> 走者(查);
  return 走者.走遍(数据);
}

// Both bounds are allowed. A value of 120 for 血量 with bounds 0 and 100 gives "血量: 120, outside
// 0..100".
std::optional<std::string> 超出(const char* 名, long long 值, long long 下限, long long 上限) {
  if (值 >= 下限 && 值 <= 上限) return std::nullopt;
  return std::string(名) + ": " + std::to_string(值) + ", outside " + std::to_string(下限) + ".." +
         std::to_string(上限);
}

std::optional<std::string> 低于零(const char* 名, long long 值) {
  if (值 >= 0) return std::nullopt;
  return std::string(名) + ": " + std::to_string(值) + ", below 0";
}

// The first of several answers that is something.
template <class... 答>
std::optional<std::string> 首个(答&&... 各答) {
  // The answers were all computed before the call; the fold only keeps the leftmost one that is
  // set, so argument order decides which problem is named.
  std::optional<std::string> 结果;
  ((结果 ? void() : void(结果 = std::forward<答>(各答))), ...);
  return 结果;
}

struct 仪表检查 {
  std::optional<std::string> operator()(const 玩家& 角色, 路径&) const {
    const struct {
      const char* 名;
      const char* 上限名;
      int 存值;
      int 上限;
      // False for 生命 alone: its stored value may be negative, and only the value its getter
      // returns is held to the range.
      bool 存值非负;
    } 仪表[] = {
        {"生命", "生命上限", 角色._生命, 角色.生命上限, false},
        {"疲劳", "疲劳上限", 角色._疲劳, 角色.疲劳上限, true},
        {"饥饿", "饥饿上限", 角色._饥饿, 角色.饥饿上限, true},
        {"水分", "水分上限", 角色._水分, 角色.水分上限, true},
    };
    for (const auto& 项 : 仪表) {
      // Maximums come first, because the ranges below use them as upper bounds and make sense only
      // when they are at least 1.
      if (项.上限 < 1) return std::string(项.上限名) + ": " + std::to_string(项.上限) + ", below 1";
      if (项.存值非负 && 项.存值 < 0)
        return std::string("_") + 项.名 + ": " + std::to_string(项.存值) + ", stored below 0";
    }
    return 首个(超出("生命 (read)", 角色.生命(), 0, 角色.生命上限),
                超出("疲劳 (read)", 角色.疲劳(), 0, 角色.疲劳上限),
                超出("饥饿 (read)", 角色.饥饿(), 0, 角色.饥饿上限),
                超出("水分 (read)", 角色.水分(), 0, 角色.水分上限));
  }
  std::optional<std::string> operator()(const npc& 人, 路径&) const {
    return 首个(超出("好感 (read)", 人.好感(), 0, 100), 超出("血量", 人.血量, 0, 人.血量上限));
  }
  std::optional<std::string> operator()(const 僵尸& 尸, 路径&) const {
    return 超出("血量", 尸.血量, 0, 尸.血量上限);
  }
  std::optional<std::string> operator()(const 道具& 物, 路径&) const {
    // Trips wear a vessel without a lower bound; repairs stop at its maximum.
    if (物.类别 != "载具" || 物.耐久 <= 物.耐久上限) return std::nullopt;
    return "耐久: " + std::to_string(物.耐久) + ", above its maximum " +
           std::to_string(物.耐久上限);
  }
  // Overload resolution prefers the exact non-template versions above, so this one takes the
  // remaining record types and lets them pass.
  template <class R>
  std::optional<std::string> operator()(const R&, 路径&) const {
    return std::nullopt;
  }
};

struct 数量检查 {
  std::optional<std::string> operator()(const 存档数据& 数据, 路径&) const {
    return 首个(低于零("存档权重", 数据.存档权重), 低于零("通用点", 数据.通用点),
                低于零("基础通用点", 数据.基础通用点), 低于零("广告通用点", 数据.广告通用点));
  }
  std::optional<std::string> operator()(const 玩家& 角色, 路径&) const {
    auto 结果 = 首个(低于零("通用点", 角色.通用点), 低于零("分配点", 角色.分配点),
                     低于零("_强化点", 角色._强化点), 低于零("解锁地图数量", 角色.解锁地图数量));
    if (结果) return 结果;
    const std::pair<const char*, int> 属性[] = {
        {"近战", 角色.近战}, {"探索", 角色.探索}, {"烹饪", 角色.烹饪}, {"手工", 角色.手工},
        {"社交", 角色.社交}, {"射击", 角色.射击}, {"后勤", 角色.后勤}, {"医疗", 角色.医疗},
        {"驾驶", 角色.驾驶}, {"研究", 角色.研究}};
    for (const auto& [名, 值] : 属性) {
      if (auto 错 = 低于零(名, 值)) return 错;
    }
    for (const auto& [道具索引, 个数] : 角色.战斗收获) {
      if (个数 < 0)
        return "战斗收获[" + std::to_string(道具索引) + "]: " + std::to_string(个数) + ", below 0";
    }
    return std::nullopt;
  }
  std::optional<std::string> operator()(const 地图& 图, 路径&) const {
    // 剩余路程 is not counted: the last step of a journey may take it below 0.
    return 超出("当前探索度", 图.当前探索度, 0, 图.探索度);
  }
  std::optional<std::string> operator()(const 据点& 点, 路径&) const {
    // With 层数 3, 已探索层数 may be 0 to 3 but 当前探索层数 only 0 to 2, as it is a position counted from 0.
    // With 层数 0, std::max keeps the upper bound at 0, so a position of 0 still passes.
    return 首个(低于零("层数", 点.层数), 低于零("危险度", 点.危险度), 低于零("路程", 点.路程),
                超出("已探索层数", 点.已探索层数, 0, 点.层数),
                超出("当前探索层数", 点.当前探索层数, 0, std::max(点.层数 - 1, 0)));
  }
  std::optional<std::string> operator()(const 据点2& 卡, 路径&) const {
    return 首个(低于零("个数", 卡.个数), 低于零("产出奖励", 卡.产出奖励),
                低于零("初始等级", 卡.初始等级), 超出("据点状态", 卡.据点状态, 0, 2));
  }
  std::optional<std::string> operator()(const 道具& 物, 路径&) const {
    // The default weapon and armour are worn on when their pieces are used up, their stacks
    // going below 0.
    if (物.索引 == 战斗规则::默认武器 || 物.索引 == 战斗规则::默认防具) return std::nullopt;
    return 低于零("数量", 物.数量);
  }
  template <class R>
  std::optional<std::string> operator()(const R&, 路径&) const {
    return std::nullopt;
  }
};

// Remembers the first holder of every identity per kind; a second object with it is the answer.
// The path of the first holder is found by a second walk, only then.
struct 索引检查 {
  struct 重复 {
    const char* 类;
    int 索引;
    const void* 首个持有者;
  };
  // One table for each kind, so a location and a card may carry the same number. The tables last
  // for the whole walk, so identities must differ across slots too, not just within one.
  std::unordered_map<int, const void*> 据点们, 卡牌们, npc们;
  std::optional<重复> 发现;

  std::optional<std::string> 登记(std::unordered_map<int, const void*>& 表, const char* 类,
                                  int 索引, const void* 对象) {
    // try_emplace leaves an existing entry alone, so the table keeps the first holder. If two 据点
    // both have 索引 5, the second finds the first one's address, and 发现 saves it for the search in
    // 索引唯一.
    const auto [位置, 新的] = 表.try_emplace(索引, 对象);
    if (新的 || 位置->second == 对象) return std::nullopt;
    发现 = 重复{类, 索引, 位置->second};
    return std::string(类) + " 索引 " + std::to_string(索引) + " is held by another " + 类 + " too";
  }
  std::optional<std::string> operator()(const 据点& 点, 路径&) {
    return 登记(据点们, "据点", 点.索引, &点);
  }
  std::optional<std::string> operator()(const 据点2& 卡, 路径&) {
    return 登记(卡牌们, "据点2", 卡.索引, &卡);
  }
  std::optional<std::string> operator()(const npc& 人, 路径&) {
    return 登记(npc们, "npc", 人.索引, &人);
  }
  template <class R>
  std::optional<std::string> operator()(const R&, 路径&) {
    return std::nullopt;
  }
};

// Turns the walker into a search: the "problem" it reports is the target itself, so the answer
// carries the target's path.
struct 找对象 {
  const void* 目标;
  template <class R>
  std::optional<std::string> operator()(const R& 记录, 路径&) const {
    if (static_cast<const void*>(&记录) == 目标) return std::string("here");
    return std::nullopt;
  }
};

// Two graphs side by side, field by field; the first difference is the answer. Objects are
// matched as they are met, so sharing must match too: what memory holds as one object the file
// must hold as one.
class 比较器 {
 public:
  std::optional<std::string> 比(const 存档数据& 甲, const 存档数据& 乙) {
    同(甲, 乙);
    return std::move(不同_);
  }

 private:
  // Returns false so that a caller can record the difference and stop in one statement. The path
  // is written here, before the callers pop their pieces.
  bool 异(const std::string& 说明) {
    不同_ = 路_.文本() + ": " + 说明;
    return false;
  }

  template <class T>
  bool 同(const T& 甲, const T& 乙) {
    if constexpr (是共享指针<T>) {
      // Sharing counts within a slot: two slots meet only in records of the tables (a level
      // row, a vehicle), which a save holds as private copies, each slot its own.
      if constexpr (std::is_same_v<T, std::shared_ptr<玩家>>) {
        甲对乙_.clear();
        乙对甲_.clear();
      }
      if (!甲 || !乙) {
        if (!甲 && !乙) return true;
        return 异(甲 ? "present in memory, empty in the file"
                     : "empty in memory, present in the file");
      }
      // The pairing is stored in both directions before the contents are compared, so a cycle ends
      // at the pair already known. If memory holds X in two places where the file holds Y1 and Y2,
      // the second visit finds X known and Y2 new, and reports one shared object in memory but two
      // in the file.
      const auto [甲位, 甲新] = 甲对乙_.try_emplace(甲.get(), 乙.get());
      const auto [乙位, 乙新] = 乙对甲_.try_emplace(乙.get(), 甲.get());
      if (甲新 && 乙新) return 同(*甲, *乙);
      if (甲位->second == 乙.get() && 乙位->second == 甲.get()) return true;  // compared before
      return 异(甲新 ? "two objects in memory, one shared object in the file"
                     : "one shared object in memory, two objects in the file");
    } else if constexpr (是可选<T>) {
      if (甲.has_value() != 乙.has_value())
        return 异(甲 ? "present in memory, absent in the file"
                     : "absent in memory, present in the file");
      return !甲 || 同(*甲, *乙);
    } else if constexpr (是有序字典<T>) {
      // Equal sizes are required first, since the loop advances the second iterator without
      // testing for its end. Entries are matched by position, so the same entries in another order
      // count as a difference.
      if (甲.size() != 乙.size())
        return 异(std::to_string(甲.size()) + " entries in memory, " + std::to_string(乙.size()) +
                  " in the file");
      auto 乙项 = 乙.begin();
      for (const auto& [键, 项] : 甲) {
        if (!(键 == 乙项->first))
          return 异("key " + 值文本(键) + " in memory where the file has " + 值文本(乙项->first));
        路_.进键(键);
        const bool 相同 = 同(项, 乙项->second);
        路_.出();
        if (!相同) return false;
        ++乙项;
      }
      return true;
    } else if constexpr (是列表<T> || 是数组<T>) {
      if (甲.size() != 乙.size())
        return 异(std::to_string(甲.size()) + " elements in memory, " + std::to_string(乙.size()) +
                  " in the file");
      for (std::size_t 位 = 0; 位 < 甲.size(); ++位) {
        路_.进位(位);
        const bool 相同 = 同(甲[位], 乙[位]);
        路_.出();
        if (!相同) return false;
      }
      return true;
    } else if constexpr (是元组<T>) {
      return std::apply(
          [&](const auto&... 甲各项) {
            // The fold stops at the first element that differs. No piece is pushed for the
            // element, so the path ends at the tuple.
            return std::apply([&](const auto&... 乙各项) { return (同(甲各项, 乙各项) && ...); },
                              乙);
          },
          甲);
    } else if constexpr (记录类型<T>) {
      // Holds the addresses of the second record's fields, since 逐字段 visits one record at a time.
      // A record with more than 96 fields makes at() throw std::out_of_range, so the size must
      // grow with the largest record.
      std::array<const void*, 96> 乙成员{};
      std::size_t 个数 = 0;
      逐字段(乙, [&](const char*, const auto& 成员) { 乙成员.at(个数++) = &成员; });
      std::size_t 位 = 0;
      bool 相同 = true;
      逐字段(甲, [&](const char* 名, const auto& 成员) {
        using M = std::decay_t<decltype(成员)>;
        // The cast relies on both visits giving the fields in the same order, which holds as both
        // records have type T. The position moves on before any return, so equal plain values do
        // not put the two out of step.
        const M& 乙的 = *static_cast<const M*>(乙成员[位++]);
        if (!相同) return;
        if constexpr (是标量<M>) {
          if (成员 == 乙的) return;  // the path is written only for a difference
        }
        路_.进(名);
        相同 = 同(成员, 乙的);
        路_.出();
      });
      return 相同;
    } else {
      // Floating-point values must match exactly, with no tolerance, and a NaN differs even from
      // another NaN.
      if (甲 == 乙) return true;
      return 异(值文本(甲) + " in memory, " + 值文本(乙) + " in the file");
    }
  }

  路径 路_;
  std::unordered_map<const void*, const void*> 甲对乙_, 乙对甲_;
  std::optional<std::string> 不同_;
};

}  // namespace

std::optional<std::string> 仪表在范围内(const 存档数据& 数据) {
  return 查遍(数据, 仪表检查{});
}

std::optional<std::string> 数量非负(const 存档数据& 数据) {
  return 查遍(数据, 数量检查{});
}

std::optional<std::string> 索引唯一(const 存档数据& 数据) {
  索引检查 查;
  // Passed by reference, as a copy would take 发现 with it when the walk ends.
  auto 结果 = 查遍<索引检查&>(数据, 查);
  if (!结果 || !查.发现) return 结果;
  // Where the first holder is.
  if (auto 首处 = 查遍(数据, 找对象{查.发现->首个持有者})) {
    const std::string 首路径 = 首处->substr(0, 首处->rfind(": here"));
    *结果 += " (" + 首路径 + ")";
  }
  return 结果;
}

std::optional<std::string> 第一处不同(const 存档数据& 甲, const 存档数据& 乙) {
  // A new comparer for each call, because its pairings and path belong to one pair of graphs.
  return 比较器{}.比(甲, 乙);
}

}  // namespace 世界不变量
