#pragma once
// Serialisation of every record through its field list: a record that declares
//   template <class V> void 字段(V&& v) { v("名", 名); ... }
// is saved and loaded field by field in that order, so a field added to the list is saved
// without further code. Shared pointers keep their identity within one archive.
// Included by world/saves/存档编码.cpp only (cereal compiles slowly).
#include <algorithm>
#include <cereal/types/array.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/tuple.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/有序字典.h"
#include "data/字段.h"
#include "world/saves/存档归档.h"

template <class Archive, 记录类型 T>
void serialize(Archive& ar, T& 记录);

struct 玩家;
struct 据点;

namespace 存档编码 {

// Fields added to a record after the first format: the format version that added each (1 for
// the fields of the first format), and the newest such version of the record. A file of an older
// version lacks those fields; they keep their defaults when it is read. A field added to a record
// later is named here with the new 格式版本.
template <class T>
inline constexpr int 最新字段版本 = 1;
template <class T>
int 字段版本(std::string_view) {
  return 1;
}
template <>
inline constexpr int 最新字段版本<玩家> = 2;
template <>
inline int 字段版本<玩家>(std::string_view 名) {
  return 名 == "上次游玩时间" || 名 == "已看提示" ? 2 : 1;
}
template <>
inline constexpr int 最新字段版本<据点> = 2;
template <>
inline int 字段版本<据点>(std::string_view 名) {
  return 名 == "新发现" ? 2 : 1;
}

template <class T>
inline constexpr bool 是共享指针 = false;
template <class X>
inline constexpr bool 是共享指针<std::shared_ptr<X>> = !std::is_polymorphic_v<X>;

template <class T>
inline constexpr bool 是向量 = false;
template <class X, class A>
inline constexpr bool 是向量<std::vector<X, A>> = !std::is_same_v<X, bool>;

// Asks for the first cache lines of a record about to be written (a hint: nothing waits for it).
template <class T>
[[gnu::always_inline]] inline void 预取(const T* 记录) {
  const char* 字节 = reinterpret_cast<const char*>(记录);
  for (std::size_t 偏移 = 0; 偏移 < std::min<std::size_t>(sizeof(T), 256); 偏移 += 64) {
    __builtin_prefetch(字节 + 偏移);
  }
}

// Numbers and strings are most of the fields: they go straight to the archive's bytes, the same
// bytes cereal writes for them (a string is its 8-byte length, then its bytes), without its
// dispatch. When writing, shared objects and vectors do too, with cereal's bytes: a shared object
// is its 4-byte number (the top bit set on its first occurrence, 0 for null), followed the first
// time by the object; a vector is its 8-byte count, then its elements. Everything else, and all
// reading of shared objects and vectors (whose checks live in the input archive), goes through
// cereal.
template <class Archive, class T>
[[gnu::always_inline]] inline void 存取(Archive& ar, T& 值) {
  using 类型 = std::remove_const_t<T>;
  constexpr bool 写 = std::is_same_v<Archive, cereal::存档输出>;
  if constexpr (写 && 是共享指针<类型>) {
    const std::uint32_t 编号 = ar.registerSharedPointer(值);
    ar.写数(编号);
    if (编号 & cereal::detail::msb_32bit) {
      if constexpr (记录类型<typename 类型::element_type>) {
        serialize(ar, *值);
      } else {
        ar(*值);
      }
    }
  } else if constexpr (写 && 是向量<类型>) {
    ar.写数(static_cast<std::uint64_t>(值.size()));
    for (const auto& 元素 : 值) 存取(ar, 元素);
  } else if constexpr (std::is_arithmetic_v<类型> && !std::is_same_v<类型, bool>) {
    if constexpr (写) {
      ar.写数(值);
    } else {
      ar.loadBinary(&值, sizeof 值);
    }
  } else if constexpr (std::is_same_v<类型, std::string>) {
    if constexpr (写) {
      ar.写数(static_cast<std::uint64_t>(值.size()));
      ar.saveBinary(值.data(), 值.size());
    } else {
      值.resize(static_cast<std::size_t>(ar.读个数()));
      ar.loadBinary(值.data(), 值.size());
    }
  } else {
    ar(值);
  }
}

}  // namespace 存档编码

// Found by argument-dependent lookup: the records and 有序字典 live in the global namespace.
template <class Archive, 记录类型 T>
void serialize(Archive& ar, T& 记录) {
  if constexpr (std::is_same_v<Archive, cereal::存档输入> && 存档编码::最新字段版本 < T >> 1) {
    if (ar.版本() < 存档编码::最新字段版本<T>) {
      记录.字段([&ar](const char* 名, auto& 值) {
        if (存档编码::字段版本<T>(名) <= ar.版本()) 存档编码::存取(ar, 值);
      });
      return;
    }
  }
  记录.字段([&ar](const char*, auto& 值) { 存档编码::存取(ar, 值); });
}

// The entries of a dictionary are list nodes, and a record is behind its pointer: walked one by
// one, each step waits for memory. While one entry is written, the node after next and the
// record of the next one with its entry in the object table (its node is by then in the cache)
// are fetched ahead.
template <class K, class V, class H>
void save(cereal::存档输出& ar, const 有序字典<K, V, H>& 字典) {
  ar(cereal::make_size_tag(static_cast<cereal::size_type>(字典.size())));
  const auto 末 = 字典.end();
  if (字典.size() > 1) __builtin_prefetch(&*std::next(字典.begin()));
  for (auto 项 = 字典.begin(); 项 != 末;) {
    const auto 下个 = std::next(项);
    if (下个 != 末) {
      const auto 再下个 = std::next(下个);
      if (再下个 != 末) __builtin_prefetch(&*再下个);
      if constexpr (存档编码::是共享指针<V>) {
        if (下个->second) {
          存档编码::预取(下个->second.get());
          ar.预取编号(下个->second.get());
        }
      }
    }
    存档编码::存取(ar, 项->first);
    存档编码::存取(ar, 项->second);
    项 = 下个;
  }
}

template <class K, class V, class H>
void load(cereal::存档输入& ar, 有序字典<K, V, H>& 字典) {
  const std::uint64_t 个数 = ar.读个数();
  字典.clear();
  for (std::uint64_t i = 0; i < 个数; ++i) {
    K 键{};
    V 值{};
    存档编码::存取(ar, 键);
    存档编码::存取(ar, 值);
    字典.insert(键, std::move(值));  // a key met twice throws, and the file is refused
  }
}

namespace 存档编码 {

// Appends the encoding of 值 to 目标.
template <class T>
void 写出(存档字节& 目标, const T& 值) {
  cereal::存档输出 ar(目标);
  ar(值);
  ar.完成();
}

// Reads 值 from the whole of 来源, written in format 版本; bytes left over mean the data is not
// what was written.
template <class T>
void 读入(std::string_view 来源, T& 值, int 版本 = 格式版本) {
  try {
    cereal::存档输入 ar(来源, 版本);
    ar(值);
    if (!ar.读完()) throw 错误("存档内容末尾有多余的 " + std::to_string(ar.剩余()) + " 字节");
  } catch (const 错误&) {
    throw;
  } catch (const std::exception& e) {
    throw 错误(std::string("存档内容损坏：") + e.what());
  }
}

}  // namespace 存档编码
