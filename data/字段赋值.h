#pragma once
// The rule that turns a table element's attributes into record fields: the attribute names the
// field (as the record's 字段 list spells it) and its text is converted to the field's type.
//   int, long  a decimal integer, optional sign, surrounding white space allowed
//   float      a decimal number with "." as the separator, surrounding white space allowed
//   bool       "True" or "False" in any letter case
//   string     the text as it stands
// An attribute that names no field, or a map, list or record field, and a text that does not
// convert are 表格错误 on the element.
#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>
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

// Field names to their place in a 字段 list. Looking a name up reads the attribute's name once,
// hashing as it goes: the tables are read at every start, and this is their inner loop.
class 字段名表 {
 public:
  void 添加(const char* 名);
  // The place of the name, or -1 when no field has it.
  int 查找(std::string_view 名) const;

 private:
  struct 项 {
    const char* 名 = nullptr;
    size_t 长度 = 0;
    std::uint32_t 散列 = 0;
    int 序号 = -1;
  };
  void 放入(const 项& 新项);
  // The first slot to try: the high bits of the hash, which mix every byte it looked at.
  size_t 位置(std::uint32_t 散列) const { return (散列 >> 16) & (槽_.size() - 1); }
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
    const int 位置 = 名表().查找(名);
    if (位置 < 0) {
      throw 表格错误("attribute \"" + std::string(属性.name()) + "\" names no field", 元素);
    }
    int 序号 = 0;
    记录.字段([&](const char*, auto& 成员) {
      if (序号++ == 位置) 转换(成员, 属性, 元素);
    });
    return 位置;
  }

  // Every attribute of 元素, in document order.
  static void 设置全部(R& 记录, const pugi::xml_node& 元素) {
    for (const pugi::xml_attribute& 属性 : 元素.attributes()) 设置(记录, 属性, 元素);
  }

 private:
  // Built once per record type.
  static const 字段名表& 名表() {
    static const 字段名表 表 = [] {
      字段名表 结果;
      R 样本;
      样本.字段([&](const char* 名, auto&) { 结果.添加(名); });
      return 结果;
    }();
    return 表;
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
