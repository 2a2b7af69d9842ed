#pragma once
// The event centre: a publish/subscribe table from event name to the listeners of that name.
//
// A sender reaches receivers it holds no reference to. Each name is bound to the argument list of
// its first registration; using it with another list is a usage error raised before anything
// changes. Listeners run in the order they were added, and a trigger calls those present when it
// begins. An error thrown by a listener stops the trigger and reaches the trigger's caller.
//
// The game names its events through the typed keys of 事件名.h; the string forms serve any name.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/events/事件单位.h"
#include "core/events/事件键.h"
#include "core/events/监听.h"
#include "core/单例.h"

// Adding, removing or triggering a name with an argument list other than the one it is bound to.
class 事件用法错误 : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class 事件 : public 普通单例<事件> {
 public:
  // Event name to its entry. Entries are never removed, except by 清空事件中心.
  std::map<std::string, std::unique_ptr<接口之事件>, std::less<>> 事件字典;

  template <class... Args>
  void 添加监听事件(std::string_view 名称, 监听<Args...> 函数) {
    auto 条 = 事件字典.find(名称);
    if (条 == 事件字典.end()) {
      事件字典.emplace(std::string(名称), std::make_unique<事件单位<Args...>>(std::move(函数)));
      return;
    }
    单位<Args...>(名称, *条->second).函数.push_back(std::move(函数));
  }

  // Removes the last listener equal to 函数; an absent name or listener changes nothing.
  template <class... Args>
  void 移除监听事件(std::string_view 名称, const 监听<Args...>& 函数) {
    auto 条 = 事件字典.find(名称);
    if (条 == 事件字典.end()) return;
    auto& 列表 = 单位<Args...>(名称, *条->second).函数;
    auto 末个 = std::find(列表.rbegin(), 列表.rend(), 函数);
    if (末个 != 列表.rend()) 列表.erase(std::next(末个).base());
  }

  // The arguments' types are the entry's argument list; a text literal counts as a string.
  template <class... Given>
  void 触发事件(std::string_view 名称, Given&&... 参数) {
    触发<参数类型<Given>...>(名称, 参数类型<Given>(std::forward<Given>(参数))...);
  }

  template <class... Args>
  void 添加监听事件(事件键<Args...> 键, 监听<Args...> 函数) {
    添加监听事件(键.名称, std::move(函数));
  }
  template <class... Args>
  void 移除监听事件(事件键<Args...> 键, const 监听<Args...>& 函数) {
    移除监听事件(键.名称, 函数);
  }
  template <class... Args>
  void 触发事件(事件键<Args...> 键, std::type_identity_t<Args>... 参数) {
    触发<Args...>(键.名称, std::move(参数)...);
  }

  void 清空事件中心();

 private:
  template <class T>
  using 参数类型 = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                          std::is_same_v<std::decay_t<T>, char*>,
                                      std::string, std::decay_t<T>>;

  template <class... Args>
  void 触发(std::string_view 名称, Args... 参数) {
    auto 条 = 事件字典.find(名称);
    if (条 == 事件字典.end()) return;
    auto& 列表 = 单位<Args...>(名称, *条->second).函数;
    if (列表.empty()) return;
    // Listeners added or removed by a listener take effect from the next trigger.
    const auto 快照 = 列表;
    for (const auto& 函数 : 快照) {
      if (函数.主人还在()) 函数(参数...);
    }
  }

  template <class... Args>
  static 事件单位<Args...>& 单位(std::string_view 名称, 接口之事件& 条目) {
    if (auto* 具体 = dynamic_cast<事件单位<Args...>*>(&条目)) return *具体;
    抛出用法错误(名称, 条目.参数表(), 事件细节::参数表文本<Args...>());
  }

  [[noreturn]] static void 抛出用法错误(std::string_view 名称, const std::string& 登记的,
                                        const std::string& 使用的);
};

// One entry of a listener list: an event key with its listener, added and removed as one. A panel
// gives its whole list to its base (面板::事件监听), which adds it when the panel starts and
// removes it when the panel is destroyed.
//
//   return {{事件名::更新载具UI, 监听(this, &游戏主页::更新载具UI)}, ...};
class 监听项 {
 public:
  template <class... Args>
  监听项(事件键<Args...> 键, 监听<Args...> 函数)
      : 添加_([键, 函数] { 事件::单例().添加监听事件(键, 函数); }),
        移除_([键, 函数] { 事件::单例().移除监听事件(键, 函数); }) {}

  void 添加() const { 添加_(); }
  void 移除() const { 移除_(); }

 private:
  std::function<void()> 添加_;
  std::function<void()> 移除_;
};

using 监听表 = std::vector<监听项>;
