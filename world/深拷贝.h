#pragma once
// Deep copies of records: the game copies table templates before changing them (an item into a
// backpack, a zombie into a location, the map the player moves to). The copy is independent of
// the original: every record reachable through shared pointers is copied too, walking each
// record's field list, and two pointers to one record inside the original stay one record in
// the copy.
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace 深拷贝细节 {

template <class T>
struct 是共享指针 : std::false_type {};
template <class T>
struct 是共享指针<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept 有字段 = requires(T& t) { t.字段([](const char*, auto&) {}); };
template <class T>
concept 成对 = requires(T& t) {
  t.first;
  t.second;
};
template <class T>
concept 可遍历 = !std::is_same_v<std::remove_cvref_t<T>, std::string> && requires(T& t) {
  t.begin();
  t.end();
};

class 复制器 {
 public:
  template <class T>
  std::shared_ptr<T> 复制(const std::shared_ptr<T>& 原件) {
    if (!原件) return nullptr;
    if (auto it = 已复制_.find(原件.get()); it != 已复制_.end()) {
      return std::static_pointer_cast<T>(it->second);
    }
    auto 副本 = std::make_shared<std::remove_const_t<T>>(*原件);
    已复制_.emplace(原件.get(), 副本);
    深入(*副本);
    return 副本;
  }

  // Replaces every shared pointer reachable from 值 by its copy.
  template <class F>
  void 深入(F& 值) {
    using 类型 = std::remove_cvref_t<F>;
    if constexpr (std::is_const_v<F>) {
      return;  // keys of maps hold no records
    } else if constexpr (是共享指针<类型>::value) {
      值 = 复制(值);
    } else if constexpr (有字段<类型>) {
      值.字段([this](const char*, auto& 成员) { this->深入(成员); });
    } else if constexpr (成对<类型>) {
      深入(值.first);
      深入(值.second);
    } else if constexpr (可遍历<类型>) {
      for (auto&& 元素 : 值) 深入(元素);
    }
  }

 private:
  std::unordered_map<const void*, std::shared_ptr<void>> 已复制_;
};

}  // namespace 深拷贝细节

// A new, independent copy of the record and of everything it holds; null gives null.
template <class T>
std::shared_ptr<T> 深拷贝(const std::shared_ptr<T>& 原件) {
  深拷贝细节::复制器 复制器;
  return 复制器.复制(原件);
}
