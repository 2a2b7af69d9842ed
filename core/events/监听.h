#pragma once
// A listener of the event centre: one handler routine of one owner object.
//
//   事件::单例().添加监听事件(事件名::弹条, 监听(this, &弹条::创建弹条));
//
// Two listeners are equal when both owner and routine are the same, so the owner removes exactly
// what it added by building the same listener again. An owner that is a scene object or a
// component is never called once it is gone, even if it forgot to remove its listeners.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/core/ref.h"

template <class... Args>
class 监听 {
 public:
  template <class O, class C, class... P>
  requires std::is_base_of_v<C, O> && std::is_invocable_v<void (C::*)(P...), C*, const Args&...>
  监听(O* 主人, void (C::*例程)(P...))
      : 主人_(身份(主人)),
        例程类型_(typeid(例程)),
        调用_([主人, 例程](const Args&... 参数) { (static_cast<C*>(主人)->*例程)(参数...); }) {
    static_assert(sizeof(例程) <= sizeof(例程字节_), "member routine pointers are two words");
    std::memcpy(例程字节_.data(), &例程, sizeof(例程));
    if constexpr (std::is_base_of_v<engine::Lifetime, O>) {
      寿命_ = 主人->token();
      有寿命_ = true;
    }
  }

  // Whether the owner can still be called: always true for an owner without a lifetime.
  bool 主人还在() const { return !有寿命_ || !寿命_.expired(); }

  void operator()(const Args&... 参数) const { 调用_(参数...); }

  bool operator==(const 监听& 另一个) const {
    return 主人_ == 另一个.主人_ && 例程类型_ == 另一个.例程类型_ && 例程字节_ == 另一个.例程字节_;
  }

 private:
  // The address of the whole object, so that one owner seen through different bases is one owner.
  template <class O>
  static const void* 身份(O* 主人) {
    if constexpr (std::is_polymorphic_v<O>) {
      return dynamic_cast<const void*>(主人);
    } else {
      return 主人;
    }
  }

  const void* 主人_;
  std::type_index 例程类型_;
  std::array<unsigned char, 2 * sizeof(void*)> 例程字节_{};
  std::function<void(const Args&...)> 调用_;
  std::weak_ptr<char> 寿命_;
  bool 有寿命_ = false;
};

// 监听(this, &类::方法) takes its argument list from the routine's parameters.
template <class O, class C, class... P>
监听(O*, void (C::*)(P...)) -> 监听<std::remove_cvref_t<P>...>;
