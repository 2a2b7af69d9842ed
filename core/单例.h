#pragma once
// The two singleton bases of the game's managers.
//
// 普通单例<T> creates its T on first use. 继承单例<T> puts its T, a behaviour, on a new scene
// object named after the class that survives scene changes, and makes a fresh one if that component
// was destroyed. Both are reset between test cases through 单例重置.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace 单例重置 {
// Forgets every singleton instance; the harness calls it when it tears an engine down.
void 全部();
void 登记(std::function<void()> reset);
}  // namespace 单例重置

template <class T>
class 普通单例 {
 public:
  static T& 单例() {
    if (!_单例) {
      static const bool registered = (单例重置::登记([] { _单例.reset(); }), true);
      (void)registered;
      _单例 = std::make_unique<T>();
    }
    return *_单例;
  }

 protected:
  普通单例() = default;

 private:
  static inline std::unique_ptr<T> _单例;
};

template <class T>
class 继承单例 : public engine::Behaviour {
 public:
  static T& 单例() {
    if (!_单例) {
      static const bool registered = (单例重置::登记([] { _单例 = {}; }), true);
      (void)registered;
      engine::GameObject* object = engine::GameObject::Create(T::类名);
      object->DontDestroyOnLoad();
      _单例 = engine::Ref<T>(object->AddComponent<T>());
    }
    return *_单例.get();
  }

 private:
  static inline engine::Ref<T> _单例;
};
