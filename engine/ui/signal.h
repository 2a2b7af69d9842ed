#pragma once
// Listeners of a UI event (a click, a value change). Listeners run in the order added; one
// added during a call waits for the next call, one removed during a call is not called again.
// A listener added with an owner is skipped once the owner is gone, and dropped at the next
// call, so a screen that binds its buttons to itself needs no check of its own.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine::ui {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({next_id_, std::move(listener), {}, false});
    return next_id_++;
  }
  // Called only while owner exists.
  int AddListener(const Lifetime& owner, Listener listener) {
    listeners_.push_back({next_id_, std::move(listener), owner.token(), true});
    return next_id_++;
  }
  void RemoveListener(int id) {
    for (auto& entry : listeners_) {
      if (entry.id == id) entry.fn = nullptr;
    }
    if (depth_ == 0) Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : listeners_) entry.fn = nullptr;
    if (depth_ == 0) Compact();
  }
  void Invoke(Args... args) {
    const size_t count = listeners_.size();
    ++depth_;
    struct Leave {
      Signal* s;
      ~Leave() {
        if (--s->depth_ == 0) s->Compact();
      }
    } leave{this};
    for (size_t i = 0; i < count; ++i) {
      if (listeners_[i].bound && listeners_[i].owner.expired()) listeners_[i].fn = nullptr;
      if (listeners_[i].fn) {
        Listener fn = listeners_[i].fn;  // a copy: the listener may remove itself
        fn(args...);
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
    std::weak_ptr<char> owner;
    bool bound;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  }
  std::vector<Entry> listeners_;
  int next_id_ = 1;
  int depth_ = 0;
};

}  // namespace engine::ui
