#pragma once
// A map that remembers the order in which its keys were inserted and walks them in that order,
// with constant-time lookup. The game's tables and much of its state are dictionaries whose order
// is part of their meaning (item lists, the kinds of a map tried in turn, survivors in the order
// they were met), so they use this in place of std::map.
//
// Entries live in a list: references and iterators stay valid until their own entry is erased,
// whatever else is inserted or removed. Small dictionaries are searched by a linear scan; from
// 索引门槛 entries on, a hash index is kept.
#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <class K, class V, class Hash = std::hash<K>>
class 有序字典 {
  using 存储 = std::list<std::pair<const K, V>>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename 存储::iterator;
  using const_iterator = typename 存储::const_iterator;
  using size_type = std::size_t;

  static constexpr size_type 索引门槛 = 12;

  有序字典() = default;
  有序字典(std::initializer_list<std::pair<K, V>> 初值) {
    for (const auto& [键, 值] : 初值) insert(键, 值);
  }
  有序字典(const 有序字典& 别的) : 项_(别的.项_) { 重建索引(); }
  有序字典(有序字典&& 别的) noexcept : 项_(std::move(别的.项_)), 索引_(std::move(别的.索引_)) {
    别的.项_.clear();
    别的.索引_.clear();
  }
  有序字典& operator=(const 有序字典& 别的) {
    if (this != &别的) {
      项_ = 存储(别的.项_);  // a fresh list: the keys are const, so entries cannot be assigned
      重建索引();
    }
    return *this;
  }
  有序字典& operator=(有序字典&& 别的) noexcept {
    if (this != &别的) {
      项_ = std::move(别的.项_);
      索引_ = std::move(别的.索引_);
      别的.项_.clear();
      别的.索引_.clear();
    }
    return *this;
  }

  iterator begin() { return 项_.begin(); }
  iterator end() { return 项_.end(); }
  const_iterator begin() const { return 项_.begin(); }
  const_iterator end() const { return 项_.end(); }
  size_type size() const { return 项_.size(); }
  bool empty() const { return 项_.empty(); }

  iterator find(const K& 键) {
    if (项_.size() < 索引门槛) {
      for (auto it = 项_.begin(); it != 项_.end(); ++it) {
        if (it->first == 键) return it;
      }
      return 项_.end();
    }
    auto 位置 = 索引_.find(键);
    return 位置 == 索引_.end() ? 项_.end() : 位置->second;
  }
  const_iterator find(const K& 键) const { return const_cast<有序字典*>(this)->find(键); }
  bool contains(const K& 键) const { return find(键) != end(); }

  // The value under 键; std::out_of_range naming the key when there is none.
  V& at(const K& 键) {
    auto it = find(键);
    if (it == end()) throw std::out_of_range("no entry for key " + 键文本(键));
    return it->second;
  }
  const V& at(const K& 键) const { return const_cast<有序字典*>(this)->at(键); }

  // Appends a new entry; std::invalid_argument naming the key when it is already present.
  V& insert(const K& 键, V 值) {
    if (contains(键)) throw std::invalid_argument("duplicate key " + 键文本(键));
    return 追加(键, std::move(值));
  }
  // Appends an entry whose key the caller knows to be new, without looking for it: a reader that
  // has already ruled duplicates out saves a scan of a small dictionary per entry.
  V& 追加新键(const K& 键, V 值) { return 追加(键, std::move(值)); }
  // The value under 键, appended default-constructed at the end when missing.
  V& operator[](const K& 键) {
    auto it = find(键);
    return it != end() ? it->second : 追加(键, V{});
  }

  // Removes the entry; returns how many were removed (0 or 1).
  size_type erase(const K& 键) {
    auto it = find(键);
    if (it == end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(const_iterator 位置) {
    if (!索引_.empty()) 索引_.erase(位置->first);
    auto 下一个 = 项_.erase(位置);
    if (项_.size() < 索引门槛) 索引_.clear();
    return 下一个;
  }
  void clear() {
    项_.clear();
    索引_.clear();
  }

  bool operator==(const 有序字典& 别的) const { return 项_ == 别的.项_; }

 private:
  V& 追加(const K& 键, V 值) {
    项_.emplace_back(键, std::move(值));
    if (项_.size() == 索引门槛) {
      重建索引();
    } else if (项_.size() > 索引门槛) {
      索引_.emplace(键, std::prev(项_.end()));
    }
    return 项_.back().second;
  }
  void 重建索引() {
    索引_.clear();
    if (项_.size() < 索引门槛) return;
    索引_.reserve(项_.size());
    for (auto it = 项_.begin(); it != 项_.end(); ++it) 索引_.emplace(it->first, it);
  }
  static std::string 键文本(const K& 键) {
    if constexpr (std::is_convertible_v<const K&, std::string>) {
      return "\"" + std::string(键) + "\"";
    } else if constexpr (requires(std::ostream & 流) { 流 << 键; }) {
      std::ostringstream 流;
      流 << 键;
      return 流.str();
    } else {
      return "(unprintable)";
    }
  }

  存储 项_;
  std::unordered_map<K, iterator, Hash> 索引_;
};
