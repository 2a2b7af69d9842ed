#pragma once
// Weak handle to a scene object or a component. It reports whether the target still exists:
// after the target's destruction at the end of a frame, the handle reads as empty.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Anything a Ref can point to carries a liveness token that dies with it.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  std::weak_ptr<char> token() const { return token_; }

 protected:
  void EndLifetime() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {  // NOLINT: implicit on purpose, like a pointer
    if (target) token_ = target->token();
  }
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return token_.expired() ? nullptr : target_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* target = get();
    if (!target) throw std::logic_error("use of a destroyed object");
    return *target;
  }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> token_;
};

// A callback that runs only while its owner exists: once the owner is gone a call does nothing.
// Screens bind the callbacks they hand out (loads, adverts, buttons) to themselves this way, so
// none of them checks by hand whether it is still there.
//
//   方法::单例().加载<AudioClip>(名称, engine::WhileAlive(*this, [this](auto 音乐) { ... }));
template <class F>
class WhileAlive {
 public:
  WhileAlive(const Lifetime& owner, F fn) : owner_(owner.token()), fn_(std::move(fn)) {}

  template <class... Args>
  void operator()(Args&&... args) const {
    if (!owner_.expired()) fn_(std::forward<Args>(args)...);
  }
  bool alive() const { return !owner_.expired(); }

 private:
  std::weak_ptr<char> owner_;
  F fn_;
};

}  // namespace engine
