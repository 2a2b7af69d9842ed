/*
 * Turns the current player into text for automation in two ways. 状态 writes the whole record as
 * JSON through JSON写, and 字段 follows a dotted path through 查找 to one scalar. Both choose their
 * branch by type at compile time and recurse through pointers, dictionaries and records; 标量文本
 * gives both the same spelling of numbers and bools.
 */
#include "app/game/玩家状态.h"

#include <cstdio>
#include <memory>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/字段.h"
#include "data/资源.h"
#include "engine/automation/path.h"
#include "world/玩家.h"

namespace 玩家状态 {
namespace {

template <class T>
inline constexpr bool 是标量 =
    std::is_same_v<T, int> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
    std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

template <class T>
inline constexpr bool 是对 = false;
template <class A, class B>
inline constexpr bool 是对<std::pair<A, B>> = true;
template <class T>
inline constexpr bool 是可选 = false;
template <class X>
inline constexpr bool 是可选<std::optional<X>> = true;
template <class T>
inline constexpr bool 是数组 = false;
template <class X, std::size_t N>
inline constexpr bool 是数组<std::array<X, N>> = true;

std::string 引号(const std::string& 文本) {
  std::string 结果 = "\"";
  for (const char c : 文本) {
    switch (c) {
      case '"':
        结果 += "\\\"";
        break;
      case '\\':
        结果 += "\\\\";
        break;
      case '\n':
        结果 += "\\n";
        break;
      case '\t':
        结果 += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char 转义[8];
          std::snprintf(转义, sizeof 转义, "\\u%04x", c);
          结果 += 转义;
        } else {
          结果 += c;
        }
    }
  }
  return 结果 + "\"";
}

template <class T>
std::string 标量文本(const T& 值) {
  if constexpr (std::is_same_v<T, std::string>) {
    return 值;
  } else if constexpr (std::is_same_v<T, bool>) {
    return 值 ? "true" : "false";
  } else if constexpr (std::is_same_v<T, float>) {
    // A stream writes 0.5 as 0.5, where std::to_string would give 0.500000.
    std::ostringstream 流;
    流 << 值;
    return 流.str();
  } else {
    return std::to_string(值);
  }
}

class JSON写 {
 public:
  std::ostringstream 流;

  template <class T>
  void 值(const T& 值) {
    // Strings are tested before 是标量, which also holds for them, because only they need quotes;
    // what no branch takes must be a record.
    if constexpr (std::is_same_v<T, std::string>) {
      流 << 引号(值);
    } else if constexpr (是标量<T>) {
      流 << 标量文本(值);
    } else if constexpr (是共享指针<T>) {
      if (值) {
        this->值(*值);
      } else {
        流 << "null";
      }
    } else if constexpr (是可选<T>) {
      if (值) {
        this->值(*值);
      } else {
        流 << "null";
      }
    } else if constexpr (是有序字典<T>) {
      流 << '{';
      bool 首 = true;
      for (const auto& [键, 项] : 值) {
        if (!首) 流 << ',';
        首 = false;
        // JSON keys must be strings, so a key of 704 is written as "704".
        流 << 引号(标量文本(键)) << ':';
        this->值(项);
      }
      流 << '}';
    } else if constexpr (是列表<T> || 是数组<T>) {
      流 << '[';
      bool 首 = true;
      for (const auto& 项 : 值) {
        if (!首) 流 << ',';
        首 = false;
        this->值(项);
      }
      流 << ']';
    } else if constexpr (是对<T>) {
      流 << '[';
      this->值(值.first);
      流 << ',';
      this->值(值.second);
      流 << ']';
    } else if constexpr (是元组<T>) {
      流 << '[';
      bool 首 = true;
      // The comma fold visits the elements left to right; the first gets no comma, so (1, true)
      // gives [1,true].
      std::apply(
          [&](const auto&... 各项) { ((流 << (首 ? "" : ","), 首 = false, this->值(各项)), ...); },
          值);
      流 << ']';
    } else {
      对象(值);
    }
  }

  template <记录类型 R>
  void 对象(const R& 记录) {
    流 << '{';
    bool 首 = true;
    逐字段(记录, [&](const char* 名, const auto& 成员) {
      if (!首) 流 << ',';
      首 = false;
      流 << 引号(名) << ':';
      值(成员);
    });
    流 << '}';
  }
};

// The scalar at the end of a dotted path: a field of a record (the part behind a property may
// be named without its "_"), through shared pointers, a key of a dictionary.
template <class T>
std::optional<std::string> 查找(const T& 值, std::string_view 路径) {
  // "背包.704.数量" splits into 背包 and 704.数量; the last segment has no dot and leaves 余下 empty.
  const std::size_t 点 = 路径.find('.');
  const std::string_view 首段 = 路径.substr(0, 点);
  const std::string_view 余下 = 点 == std::string_view::npos ? "" : 路径.substr(点 + 1);
  if constexpr (是标量<T>) {
    // A scalar answers only when the path is used up; segments left over give nothing.
    if (路径.empty()) return 标量文本(值);
  } else if constexpr (是共享指针<T>) {
    // A pointer takes no segment of the path.
    if (值) return 查找(*值, 路径);
  } else if constexpr (是有序字典<T>) {
    for (const auto& [键, 项] : 值) {
      if (标量文本(键) == 首段) return 查找(项, 余下);
    }
  } else if constexpr (记录类型<T>) {
    std::optional<std::string> 结果;
    // The exact name is tried first, so 时间 reaches _时间 only when 时间 itself gave no result.
    for (const std::string& 名 : {std::string(首段), "_" + std::string(首段)}) {
      逐字段(值, [&](const char* 字段名, const auto& 成员) {
        if (!结果 && 名 == 字段名) 结果 = 查找(成员, 余下);
      });
      if (结果) break;
    }
    return 结果;
  }
  return std::nullopt;
}

}  // namespace

std::string 状态() {
  const auto 角色 = 资源::单例().玩家();
  if (!角色) return "null";
  JSON写 写;
  写.对象(*角色);
  return 写.流.str();
}

std::optional<std::string> 字段(const std::string& 名) {
  const auto 角色 = 资源::单例().玩家();
  if (!角色) throw engine::automation::StepFailed("there is no current player");
  return 查找(*角色, 名);
}

}  // namespace 玩家状态
