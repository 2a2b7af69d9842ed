#pragma once
// Numbers the objects met while writing a save, in the order they are first met (1, 2, ...).
// An open-addressing table of addresses: one allocation for the whole write, where a node-based
// map would allocate once per object and spend most of a save's time in the allocator.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class 指针编号表 {
 public:
  // Room for 预计个数 objects without growing.
  explicit 指针编号表(std::size_t 预计个数 = 0) { 重建(std::bit_ceil(预计个数 * 2 + 16)); }

  struct 结果 {
    std::uint32_t 编号;
    bool 新的;
  };
  // The number of 地址 (not null), given the next one when it is met for the first time.
  结果 编号(const void* 地址) {
    std::size_t 位置 = 槽位(地址);
    while (地址_[位置]) {
      if (地址_[位置] == 地址) return {编号_[位置], false};
      位置 = (位置 + 1) & 掩码_;
    }
    const auto 新编号 = static_cast<std::uint32_t>(++个数_);
    地址_[位置] = 地址;
    编号_[位置] = 新编号;
    if (个数_ * 2 > 地址_.size()) 重建(地址_.size() * 2);
    return {新编号, true};
  }
  std::size_t 个数() const { return 个数_; }
  // Asks for the slot where the probe for 地址 starts (a hint: nothing waits for it).
  void 预取(const void* 地址) const {
    const std::size_t 位置 = 槽位(地址);
    __builtin_prefetch(&地址_[位置]);
    __builtin_prefetch(&编号_[位置], 1);
  }

 private:
  std::size_t 槽位(const void* 地址) const {
    // Objects are aligned, so the low bits carry nothing; a multiplication spreads the rest.
    const auto 值 = reinterpret_cast<std::uintptr_t>(地址) >> 4;
    return static_cast<std::size_t>((值 * 0x9E3779B97F4A7C15ull) >> 位移_);
  }

  void 重建(std::size_t 容量) {
    std::vector<const void*> 旧地址(容量);
    std::vector<std::uint32_t> 旧编号(容量);
    旧地址.swap(地址_);
    旧编号.swap(编号_);
    掩码_ = 容量 - 1;
    位移_ = 64 - std::countr_zero(容量);
    for (std::size_t i = 0; i < 旧地址.size(); ++i) {
      if (!旧地址[i]) continue;
      std::size_t 位置 = 槽位(旧地址[i]);
      while (地址_[位置]) 位置 = (位置 + 1) & 掩码_;
      地址_[位置] = 旧地址[i];
      编号_[位置] = 旧编号[i];
    }
  }

  // Addresses and their numbers in two arrays: a probe reads addresses only, and most objects
  // are met once, so their number is written and never read back.
  std::vector<const void*> 地址_;
  std::vector<std::uint32_t> 编号_;
  std::size_t 掩码_ = 0;
  int 位移_ = 64;
  std::size_t 个数_ = 0;
};
