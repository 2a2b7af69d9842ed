#pragma once
// A map that remembers the order in which its keys were inserted and walks them in that order,
// with constant-time lookup. The game's tables and much of its state are dictionaries whose order
// is part of their meaning (item lists, the kinds of a map tried in turn, survivors in the order
// they were met), so they use this in place of std::map.
//
// Entries live in a list (节点链, whose nodes come from blocks of its own): references and
// iterators stay valid until their own entry is erased, whatever else is inserted or removed. Small
// dictionaries are searched by a linear scan; from 索引门槛 entries on, a hash index is kept. The
// index is one array of slots probed in turn (no allocation per entry: the game's tables are built
// at every start).
#include <algorithm>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/节点链.h"

template <class K, class V, class Hash = std::hash<K>>
class 有序字典 {
  using 存储 = 节点链<std::pair<const K, V>>;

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
  有序字典(有序字典&& 别的)
  noexcept : 项_(std::move(别的.项_)), 索引_(std::move(别的.索引_)), 位移_(别的.位移_) {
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
      位移_ = 别的.位移_;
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
    return 查找(键, [&] { return Hash{}(键); });
  }
  const_iterator find(const K& 键) const { return const_cast<有序字典*>(this)->find(键); }
  bool contains(const K& 键) const { return find(键) != end(); }
  // For string keys, the same by a string_view (which hashes as the string with its characters
  // does), so that a reader checks a key before it makes the string.
  template <class 视图>
  requires std::same_as<视图, std::string_view> && std::same_as<K, std::string> &&
      std::same_as<Hash, std::hash<std::string>>
  bool contains(const 视图& 键) const {
    auto* 自身 = const_cast<有序字典*>(this);
    return 自身->查找(键, [&] { return std::hash<std::string_view>{}(键); }) != 自身->end();
  }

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
  // Key and value are built in place from what is passed (a string_view, a char pointer...).
  template <class 键类, class 值类>
  V& 追加新键(键类&& 键, 值类&& 值) {
    return 追加(std::forward<键类>(键), std::forward<值类>(值));
  }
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
    if (!索引_.empty()) 移出索引(位置);
    auto 下一个 = 项_.erase(位置);
    if (项_.size() < 索引门槛) 索引_.clear();
    return 下一个;
  }
  void clear() {
    项_.clear();
    索引_.clear();
  }

  bool operator==(const 有序字典& 别的) const {
    return 项_.size() == 别的.项_.size() && std::equal(项_.begin(), 项_.end(), 别的.项_.begin());
  }

 private:
  // 散列 is only worked out when the index is searched.
  template <class 键类, class 散列类>
  iterator 查找(const 键类& 键, const 散列类& 散列于) {
    if (项_.size() < 索引门槛) {
      for (auto it = 项_.begin(); it != 项_.end(); ++it) {
        if (it->first == 键) return it;
      }
      return 项_.end();
    }
    const std::size_t 散列 = 散列于();
    for (std::size_t i = 起点(散列);; i = (i + 1) & (索引_.size() - 1)) {
      const 槽& 当前 = 索引_[i];
      if (!当前.占用) return 项_.end();
      if (当前.散列 == 散列 && 当前.项->first == 键) return 当前.项;
    }
  }
  template <class 键类, class 值类>
  V& 追加(键类&& 键, 值类&& 值) {
    项_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<键类>(键)),
                     std::forward_as_tuple(std::forward<值类>(值)));
    if (项_.size() < 索引门槛) return 项_.back().second;
    if (项_.size() == 索引门槛 || 项_.size() * 2 > 索引_.size()) {
      重建索引();
    } else {
      放入(std::prev(项_.end()));
    }
    return 项_.back().second;
  }
  // A table of a power of two slots, at most half full.
  void 重建索引() {
    索引_.clear();
    if (项_.size() < 索引门槛) return;
    索引_.resize(std::bit_ceil(项_.size() * 2));
    位移_ = 64 - std::countr_zero(索引_.size());
    for (auto it = 项_.begin(); it != 项_.end(); ++it) 放入(it);
  }
  // The slot where the probe for a hash starts: the high bits of the hash times a constant, so
  // that keys that differ only in their high bits still spread.
  std::size_t 起点(std::size_t 散列) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(散列) * 0x9E3779B97F4A7C15ull) >>
                                    位移_);
  }
  void 放入(iterator 位置) {
    const std::size_t 散列 = Hash{}(位置->first);
    std::size_t i = 起点(散列);
    while (索引_[i].占用) i = (i + 1) & (索引_.size() - 1);
    索引_[i] = 槽{位置, 散列, true};
  }
  // Empties the slot of 位置 and moves back the entries probed past it, so that every entry stays
  // reachable from its starting slot without a gap.
  void 移出索引(const_iterator 位置) {
    const std::size_t 掩码 = 索引_.size() - 1;
    std::size_t 空 = 起点(Hash{}(位置->first));
    while (const_iterator(索引_[空].项) != 位置) 空 = (空 + 1) & 掩码;
    for (std::size_t j = (空 + 1) & 掩码; 索引_[j].占用; j = (j + 1) & 掩码) {
      // An entry may fill the gap when its starting slot is not between the gap and itself.
      const std::size_t 开始 = 起点(索引_[j].散列);
      if (((j - 开始) & 掩码) >= ((j - 空) & 掩码)) {
        索引_[空] = 索引_[j];
        空 = j;
      }
    }
    索引_[空] = 槽{};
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

  struct 槽 {
    iterator 项{};
    std::size_t 散列 = 0;
    bool 占用 = false;
  };
  存储 项_;
  std::vector<槽> 索引_;  // empty below 索引门槛 entries
  int 位移_ = 64;         // 64 minus the base-2 logarithm of the number of slots
};
