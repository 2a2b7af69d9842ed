#pragma once
// The entries of the event centre's table: one per event name, holding that name's listeners in
// the order they were added. An entry's argument list is its type, 事件单位<> to
// 事件单位<T1, T2, T3>; the table keeps them all through 接口之事件.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/events/监听.h"

class 接口之事件 {
 public:
  virtual ~接口之事件() = default;
  // The argument list as text, "(道具, engine::GameObject*, int)", for usage errors.
  virtual std::string 参数表() const = 0;
};

namespace 事件细节 {

inline std::string 可读类型名(const std::type_info& 类型) {
  int 状态 = 0;
  std::unique_ptr<char, void (*)(void*)> 名(
      abi::__cxa_demangle(类型.name(), nullptr, nullptr, &状态), std::free);
  return 状态 == 0 && 名 ? std::string(名.get()) : std::string(类型.name());
}

template <class T>
struct 类型名 {
  static std::string 文本() { return 可读类型名(typeid(T)); }
};
template <>
struct 类型名<std::string> {
  static std::string 文本() { return "string"; }
};
// Records are named without their holder; they may be incomplete here, so name a pointer to them.
template <class T>
struct 类型名<std::shared_ptr<T>> {
  static std::string 文本() {
    std::string 名 = 可读类型名(typeid(T*));
    名.pop_back();
    return 名;
  }
};

template <class... Args>
std::string 参数表文本() {
  std::string 文本 = "(";
  ((文本 += (文本.size() > 1 ? ", " : "") + 类型名<Args>::文本()), ...);
  return 文本 + ")";
}

}  // namespace 事件细节

template <class... Args>
class 事件单位 : public 接口之事件 {
  static_assert(sizeof...(Args) <= 3, "an event takes at most three arguments");
  static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                "event arguments are plain value types");

 public:
  explicit 事件单位(监听<Args...> 第一个) { 函数.push_back(std::move(第一个)); }

  std::string 参数表() const override { return 事件细节::参数表文本<Args...>(); }

  std::vector<监听<Args...>> 函数;
};
