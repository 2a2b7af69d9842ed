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
#include <utility>
#include <vector>

#include "core/表格错误.h"
#include "data/字段.h"

namespace 表格文本 {
// Each throws 表格错误 on 元素 naming the attribute and its text when the text does not convert.
std::int32_t 整数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素);
std::int64_t 长整数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素);
float 小数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素);
bool 布尔(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素);
}  // namespace 表格文本

// Field names to their place in a 字段 list. The tables are read at every start and looking a
// name up is their inner loop, so a name is known by its length and its first and last eight
// bytes: for names up to sixteen bytes (every field name of the game) that is the whole name, and
// neither hashing nor comparing walks it byte by byte.
class 字段名表 {
 public:
  void 添加(const char* 名);
  // The place of the name, or -1 when no field has it.
  int 查找(std::string_view 名) const;

 private:
  struct 键 {
    std::uint64_t 头 = 0;
    std::uint64_t 尾 = 0;
    std::size_t 长度 = 0;
    bool operator==(const 键&) const = default;
  };
  struct 项 {
    const char* 名 = nullptr;
    键 名键;
    int 序号 = -1;
  };
  static 键 键于(std::string_view 名);
  void 放入(const 项& 新项);
  std::size_t 位置(const 键& k) const;
  std::vector<项> 槽_;  // open addressing, a power of two at least twice the number of names
  int 个数_ = 0;
};

template <记录类型 R>
class 字段赋值 {
 public:
  // Sets the field of 记录 that 属性 (an attribute of 元素) names; returns the field's place in
  // the 字段 list.
  static int 设置(R& 记录, const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
    return 设置(记录, 属性, 元素, 属性.name());
  }
  // The same for a caller that has already measured the attribute's name.
  static int 设置(R& 记录, const pugi::xml_attribute& 属性, const pugi::xml_node& 元素,
                  std::string_view 名) {
    const int 位置 = 位置于(名);
    设置在(记录, 位置, 属性, 元素);
    return 位置;
  }
  // The same for a caller that has already looked the name up with 位置于.
  static void 设置在(R& 记录, int 位置, const pugi::xml_attribute& 属性,
                     const pugi::xml_node& 元素) {
    if (位置 < 0) {
      throw 表格错误("attribute \"" + std::string(属性.name()) + "\" names no field", 元素);
    }
    表().设置器[static_cast<std::size_t>(位置)](记录, 属性, 元素);
  }
  // The place in the 字段 list of the field named 名, or -1.
  static int 位置于(std::string_view 名) { return 表().名表.查找(名); }

  // Every attribute of 元素, in document order. The XML parser takes an attribute given twice,
  // which is not well-formed XML: one bit per field met catches it without a search.
  static void 设置全部(R& 记录, const pugi::xml_node& 元素) {
    std::uint64_t 已读 = 0;
    for (pugi::xml_attribute 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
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
  struct 字段表 {
    字段名表 名表;
    std::array<设置器类型, 最多字段> 设置器{};
  };

  // Built once per record type: the name of each field, and for each place a function that
  // converts into the member at that place. Each such function walks the 字段 list with the
  // place fixed at compile time, so the compiler reduces it to the one conversion.
  static const 字段表& 表() {
    static const 字段表 表 = [] {
      字段表 结果;
      R 样本;
      std::size_t 个数 = 0;
      样本.字段([&](const char* 名, auto&) {
        结果.名表.添加(名);
        ++个数;
      });
      if (个数 > 最多字段) throw std::logic_error("a record lists more fields than 字段赋值 takes");
      填入设置器(结果.设置器, std::make_index_sequence<最多字段>());
      return 结果;
    }();
    return 表;
  }

  template <std::size_t... 位置>
  static void 填入设置器(std::array<设置器类型, 最多字段>& 设置器, std::index_sequence<位置...>) {
    ((设置器[位置] = &设置第<位置>), ...);
  }

  // Flattened: inlining the 字段 list is what lets the compiler drop the other fields.
  template <std::size_t 位置>
  [[gnu::flatten]] static void 设置第(R& 记录, const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
    std::size_t 序号 = 0;
    记录.字段([&](const char*, auto& 成员) {
      if (序号++ == 位置) 转换(成员, 属性, 元素);
    });
  }

  template <class T>
  static void 转换(T& 成员, const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      成员 = 表格文本::整数(属性, 元素);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      成员 = 表格文本::长整数(属性, 元素);
    } else if constexpr (std::is_same_v<T, float>) {
      成员 = 表格文本::小数(属性, 元素);
    } else if constexpr (std::is_same_v<T, bool>) {
      成员 = 表格文本::布尔(属性, 元素);
    } else if constexpr (std::is_same_v<T, std::string>) {
      成员 = 属性.value();
    } else {
      throw 表格错误(
          "attribute \"" + std::string(属性.name()) + "\" names a field that is a map or a list",
          元素);
    }
  }
};
