#pragma once
// How a record lists its fields, and how code that walks records (the XML tables, the save
// encoding, the state dump, deep copies) sees them.
//
// Every record of the game is a plain struct with one member template
//
//   template <class V> void 字段(V&& v) { v("索引", 索引); v("名字", 名字); ... }
//
// that calls the visitor once per field, in declaration order, with the field's name (a string
// literal, so a `const char*` that lives for the whole run) and a reference to the member. That
// list is the only place a field is named; a field added there reaches every visitor.
//
// A visitor is any callable `v(const char* 名, T& 成员)`. The member types it meets are:
//   - scalars: std::int32_t (int), std::int64_t (long), float, bool;
//   - std::string (possibly empty; range strings such as "2-5" are strings too);
//   - 有序字典<K, X> (core/有序字典.h): walk it with begin()/end() in insertion order, rebuild it
//     with clear() then insert(k, x) in the same order;
//   - std::vector<X>;
//   - std::tuple<...> (only the (string, int, float) triples of 工作台等级::烹饪列表);
//   - std::shared_ptr<R> with R another record (never null in a table; a visitor that keeps object
//     identity, like the save encoding, must keep one object for two pointers to it);
// where X is again one of these types. Records are never nested by value: a record inside another
// is always a std::shared_ptr, and a shared_ptr member may be shared with another record (a card
// rule's 道具概率 is also held by the cards made from it).
//
// To read the fields of a const record, use 逐字段(记录, v): the visitor then gets const
// references.
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/有序字典.h"

// A type whose fields can be walked.
template <class R>
concept 记录类型 = requires(R& 记录) {
  记录.字段([](const char*, auto&) {});
};

// Walks the fields of a const record; the visitor gets `const T&` for each member.
template <记录类型 R, class V>
void 逐字段(const R& 记录, V&& v) {
  const_cast<R&>(记录).字段([&v](const char* 名, auto& 成员) { v(名, std::as_const(成员)); });
}

// Which of the member kinds above a type is, for visitors that branch with `if constexpr`.
template <class T>
inline constexpr bool 是有序字典 = false;
template <class K, class X, class H>
inline constexpr bool 是有序字典<有序字典<K, X, H>> = true;

template <class T>
inline constexpr bool 是列表 = false;
template <class X, class A>
inline constexpr bool 是列表<std::vector<X, A>> = true;

template <class T>
inline constexpr bool 是元组 = false;
template <class... X>
inline constexpr bool 是元组<std::tuple<X...>> = true;

template <class T>
inline constexpr bool 是共享指针 = false;
template <class X>
inline constexpr bool 是共享指针<std::shared_ptr<X>> = true;
