#pragma once
// The rule that turns a table element's attributes into record fields: the attribute names the
// field (as the record's 字段 list spells it) and its text is converted to the field's type.
//   int, long  a decimal integer, optional sign, surrounding white space allowed
//   float      a decimal number with "." as the separator, surrounding white space allowed
//   bool       "True" or "False" in any letter case
//   string     the text as it stands
// An attribute that names no field, or a map, list or record field, and a text that does not
// convert are 表格错误 on the element.
#include <array>
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/表格/表格错误.h"
#include "data/字段.h"

namespace 表格文本 {
// The conversions of an attribute's text: each returns null with 值 set, or what the text should
// have been ("an integer") when it does not convert.
const char* 读整数(std::string_view 文本, std::int32_t& 值);
const char* 读长整数(std::string_view 文本, std::int64_t& 值);
const char* 读小数(std::string_view 文本, float& 值);
const char* 读布尔(std::string_view 文本, bool& 值);

// The message for an attribute whose text does not convert.
std::string 不能转换(std::string_view 名, std::string_view 文本, const char* 应为);

// The attribute 属性 of 元素 through one of the conversions above; a text that does not convert
// is a 表格错误 on 元素 naming the attribute and its text.
template <class T>
T 转换(const char* (*读)(std::string_view, T&), const pugi::xml_attribute& 属性,
       const pugi::xml_node& 元素) {
  T 结果{};
  if (const char* 应为 = 读(属性.value(), 结果))
    throw 表格错误(不能转换(属性.name(), 属性.value(), 应为), 元素);
  return 结果;
}
inline std::int32_t 整数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  return 转换(&读整数, 属性, 元素);
}
inline float 小数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  return 转换(&读小数, 属性, 元素);
}
}  // namespace 表格文本

template <记录类型 R>
class 字段赋值 {
 public:
  // Sets the field of 记录 that 属性 (an attribute of 元素) names; returns the field's place in
  // the 字段 list.
  static int 设置(R& 记录, const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
    const int 位置 = 位置于(属性.name());
    设置在(记录, 位置, 属性, 元素);
    return 位置;
  }
  // The same for a caller that has already looked the name up with 位置于.
  static void 设置在(R& 记录, int 位置, const pugi::xml_attribute& 属性,
                     const pugi::xml_node& 元素) {
    if (位置 < 0) {
      throw 表格错误("attribute \"" + std::string(属性.name()) + "\" names no field", 元素);
    }
    设置器表()[static_cast<std::size_t>(位置)](记录, 属性, 元素);
  }
  // The place in the 字段 list of the field named 名, or -1.
  static int 位置于(std::string_view 名) {
    const auto& 表 = 名表();
    const auto 项 = 表.find(名);
    return 项 == 表.end() ? -1 : 项->second;
  }

  // Every attribute of 元素, in document order. The XML parser takes an attribute given twice,
  // which is not well-formed XML: one bit per field met catches it without a search.
  static void 设置全部(R& 记录, const pugi::xml_node& 元素) {
    std::uint64_t 已读 = 0;
    for (auto 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
      const std::uint64_t 位 = std::uint64_t{1} << 设置(记录, 属性, 元素);
      if (已读 & 位) {
        throw 表格错误("attribute \"" + std::string(属性.name()) + "\" given twice", 元素);
      }
      已读 |= 位;
    }
  }

  // The most fields a record may list: a bit mask of the fields met fits one word with one bit to
  // spare for an attribute a reader handles itself.
  static constexpr std::size_t 最多字段 = 63;

 private:
  using 设置器类型 = void (*)(R&, const pugi::xml_attribute&, const pugi::xml_node&);
  using 设置器组 = std::array<设置器类型, 最多字段>;

  // Built once per record type: the place of each field by its name (a string literal, which
  // lives for the whole run).
  static const std::unordered_map<std::string_view, int>& 名表() {
    static const std::unordered_map<std::string_view, int> 表 = [] {
      std::unordered_map<std::string_view, int> 结果;
      R 样本;
      int 个数 = 0;
      样本.字段([&](const char* 名, auto&) { 结果.emplace(名, 个数++); });
      if (static_cast<std::size_t>(个数) > 最多字段)
        throw std::logic_error("a record lists more fields than 字段赋值 takes");
      return 结果;
    }();
    return 表;
  }

  // For each place a function that converts into the member at that place. Each walks the 字段
  // list with the place fixed at compile time, so the compiler reduces it to the one conversion.
  static const 设置器组& 设置器表() {
    static const 设置器组 表 = 填入设置器(std::make_index_sequence<最多字段>());
    return 表;
  }

  template <std::size_t... 位置>
  static 设置器组 填入设置器(std::index_sequence<位置...>) {
    return {&设置第<位置>...};
  }

  // Flattened: inlining the 字段 list is what lets the compiler drop the other fields.
  template <std::size_t 位置>
  [[gnu::flatten]] static void 设置第(R& 记录, const pugi::xml_attribute& 属性,
                                      const pugi::xml_node& 元素) {
    std::size_t 序号 = 0;
    记录.字段([&](const char*, auto& 成员) {
      if (序号++ == 位置) 转换(成员, 属性, 元素);
    });
  }

  template <class T>
  static void 转换(T& 成员, const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      成员 = 表格文本::转换(&表格文本::读整数, 属性, 元素);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      成员 = 表格文本::转换(&表格文本::读长整数, 属性, 元素);
    } else if constexpr (std::is_same_v<T, float>) {
      成员 = 表格文本::转换(&表格文本::读小数, 属性, 元素);
    } else if constexpr (std::is_same_v<T, bool>) {
      成员 = 表格文本::转换(&表格文本::读布尔, 属性, 元素);
    } else if constexpr (std::is_same_v<T, std::string>) {
      成员 = 属性.value();
    } else {
      throw 表格错误(
          "attribute \"" + std::string(属性.name()) + "\" names a field that is a map or a list",
          元素);
    }
  }
};
