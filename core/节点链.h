#pragma once
// The list under 有序字典: a doubly linked list whose nodes come from blocks the list owns, so
// that a list of n entries costs a few allocations rather than n. It earns its keep on large save
// decodes: a save file of several megabytes decodes into many thousands of dictionary entries
// (backpacks, locations, cards), and one allocation each would be much of the cost of loading
// it. The tables build a few thousand small dictionaries at every start and gain the same way.
//
// As with std::list, references and iterators stay valid until their own entry is erased, and a
// move keeps them valid too (the nodes change owner, not place). A copy builds its own blocks.
// An erased node goes on a free list that the next insertion takes first; the blocks are given
// back when the list is cleared or destroyed. Blocks grow geometrically: the first holds
// 首块个数 nodes, or what 预留 asked for.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Free and not yet used nodes are poisoned, so that a use after erase is still reported.
#define 节点链_毒化(地址, 大小) ASAN_POISON_MEMORY_REGION(地址, 大小)
#define 节点链_解毒(地址, 大小) ASAN_UNPOISON_MEMORY_REGION(地址, 大小)
#else
#define 节点链_毒化(地址, 大小) ((void)(地址), (void)(大小))
#define 节点链_解毒(地址, 大小) ((void)(地址), (void)(大小))
#endif

template <class T>
class 节点链 {
  struct 链 {
    链* 前;
    链* 后;
  };
  struct 节点 : 链 {
    union {
      T 值;
    };
    节点() {}
    ~节点() {}
  };
  // A block: this header, then its nodes.
  struct 块头 {
    块头* 下一块;
    std::size_t 个数;
  };
  static constexpr std::size_t 对齐 = std::max(alignof(块头), alignof(节点));
  static constexpr std::size_t 头长 = (sizeof(块头) + 对齐 - 1) / 对齐 * 对齐;
  static_assert(对齐 <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks come from plain operator new");

  template <bool 常>
  class 迭代器模板 {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = std::conditional_t<常, const T*, T*>;
    using reference = std::conditional_t<常, const T&, T&>;

    迭代器模板() = default;
    // An iterator converts to a const_iterator.
    迭代器模板(const 迭代器模板<!常>& 别的)
    requires 常 : 位置_(别的.位置_) {}

    reference operator*() const { return static_cast<节点*>(位置_)->值; }
    pointer operator->() const { return &static_cast<节点*>(位置_)->值; }
    迭代器模板& operator++() {
      位置_ = 位置_->后;
      return *this;
    }
    迭代器模板 operator++(int) {
      迭代器模板 原 = *this;
      位置_ = 位置_->后;
      return 原;
    }
    迭代器模板& operator--() {
      位置_ = 位置_->前;
      return *this;
    }
    迭代器模板 operator--(int) {
      迭代器模板 原 = *this;
      位置_ = 位置_->前;
      return 原;
    }
    friend bool operator==(const 迭代器模板& 甲, const 迭代器模板& 乙) {
      return 甲.位置_ == 乙.位置_;
    }

   private:
    friend class 节点链;
    friend class 迭代器模板<!常>;
    explicit 迭代器模板(链* 位置) : 位置_(位置) {}
    链* 位置_ = nullptr;
  };

 public:
  using iterator = 迭代器模板<false>;
  using const_iterator = 迭代器模板<true>;
  static constexpr std::size_t 首块个数 = 4;

  节点链() { 首尾_.前 = 首尾_.后 = &首尾_; }
  节点链(const 节点链& 别的) : 节点链() {
    预留(别的.个数_);
    for (const T& 项 : 别的) emplace_back(项);
  }
  节点链(节点链&& 别的) noexcept : 节点链() { 接管(别的); }
  节点链& operator=(const 节点链& 别的) {
    if (this != &别的) *this = 节点链(别的);
    return *this;
  }
  节点链& operator=(节点链&& 别的) noexcept {
    if (this != &别的) {
      clear();
      接管(别的);
    }
    return *this;
  }
  ~节点链() { clear(); }

  iterator begin() { return iterator(首尾_.后); }
  iterator end() { return iterator(&首尾_); }
  const_iterator begin() const { return const_iterator(首尾_.后); }
  const_iterator end() const { return const_iterator(const_cast<链*>(&首尾_)); }
  std::size_t size() const { return 个数_; }
  bool empty() const { return 个数_ == 0; }
  T& back() { return static_cast<节点*>(首尾_.前)->值; }

  // Room for 个数 entries in all before the next block is needed.
  void 预留(std::size_t 个数) {
    const std::size_t 已有 = 个数_ + 空闲个数_ + 未用个数_;
    if (个数 > 已有) 新块(个数 - 已有);
  }

  template <class... 参数>
  iterator emplace_back(参数&&... 参) {
    节点* 新 = 取节点();
    try {
      ::new (static_cast<void*>(&新->值)) T(std::forward<参数>(参)...);
    } catch (...) {
      还节点(新);
      throw;
    }
    新->前 = 首尾_.前;
    新->后 = &首尾_;
    首尾_.前->后 = 新;
    首尾_.前 = 新;
    ++个数_;
    return iterator(新);
  }

  iterator erase(const_iterator 位置) {
    链* 项 = 位置.位置_;
    链* 后 = 项->后;
    项->前->后 = 后;
    后->前 = 项->前;
    --个数_;
    节点* 旧 = static_cast<节点*>(项);
    旧->值.~T();
    还节点(旧);
    return iterator(后);
  }

  void clear() {
    for (链* 项 = 首尾_.后; 项 != &首尾_;) {
      链* 后 = 项->后;
      static_cast<节点*>(项)->值.~T();
      项 = 后;
    }
    while (块_) {
      块头* 下一块 = 块_->下一块;
      const std::size_t 长度 = 头长 + 块_->个数 * sizeof(节点);
      节点链_解毒(块_, 长度);
      ::operator delete(块_);
      块_ = 下一块;
    }
    首尾_.前 = 首尾_.后 = &首尾_;
    个数_ = 0;
    空闲_ = nullptr;
    空闲个数_ = 0;
    未用_ = nullptr;
    未用个数_ = 0;
  }

 private:
  // Takes the nodes, blocks and free list of 别的, which is left empty.
  void 接管(节点链& 别的) noexcept {
    if (别的.个数_ > 0) {
      首尾_.后 = 别的.首尾_.后;
      首尾_.前 = 别的.首尾_.前;
      首尾_.后->前 = &首尾_;
      首尾_.前->后 = &首尾_;
    }
    个数_ = std::exchange(别的.个数_, 0);
    块_ = std::exchange(别的.块_, nullptr);
    空闲_ = std::exchange(别的.空闲_, nullptr);
    空闲个数_ = std::exchange(别的.空闲个数_, 0);
    未用_ = std::exchange(别的.未用_, nullptr);
    未用个数_ = std::exchange(别的.未用个数_, 0);
    别的.首尾_.前 = 别的.首尾_.后 = &别的.首尾_;
  }

  // A block of 个数 nodes, which become the unused ones: those left in the block before are
  // put on the free list first.
  void 新块(std::size_t 个数) {
    const std::size_t 长度 = 头长 + 个数 * sizeof(节点);
    auto* 块 = static_cast<块头*>(::operator new(长度));
    块->下一块 = 块_;
    块->个数 = 个数;
    块_ = 块;
    while (未用个数_ > 0) {
      节点链_解毒(未用_, sizeof(节点));
      节点* 余 = ::new (static_cast<void*>(未用_)) 节点;
      ++未用_;
      --未用个数_;
      还节点(余);
    }
    未用_ = reinterpret_cast<节点*>(reinterpret_cast<unsigned char*>(块) + 头长);
    未用个数_ = 个数;
    节点链_毒化(未用_, 个数 * sizeof(节点));
  }

  节点* 取节点() {
    if (空闲_) {
      节点* 项 = 空闲_;
      节点链_解毒(项, sizeof(节点));
      空闲_ = static_cast<节点*>(项->后);
      --空闲个数_;
      return 项;
    }
    if (未用个数_ == 0) 新块(std::max(首块个数, 个数_));
    节点链_解毒(未用_, sizeof(节点));
    节点* 项 = ::new (static_cast<void*>(未用_)) 节点;
    ++未用_;
    --未用个数_;
    return 项;
  }

  // 项 holds no value.
  void 还节点(节点* 项) {
    项->后 = 空闲_;
    空闲_ = 项;
    ++空闲个数_;
    节点链_毒化(项, sizeof(节点));
  }

  链 首尾_;  // before the first node and after the last
  std::size_t 个数_ = 0;
  块头* 块_ = nullptr;    // the newest block, which links to the older ones
  节点* 空闲_ = nullptr;  // erased nodes, linked through 后
  std::size_t 空闲个数_ = 0;
  节点* 未用_ = nullptr;  // the nodes of the newest block not yet handed out
  std::size_t 未用个数_ = 0;
};

#undef 节点链_毒化
#undef 节点链_解毒
