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
// The conversions of an attribute's text, read in place up to its NUL: each returns null with 值
// set, or what the text should have been ("an integer") when it does not convert.
const char* 读整数(const char* 文本, std::int32_t& 值);
const char* 读长整数(const char* 文本, std::int64_t& 值);
const char* 读小数(const char* 文本, float& 值);
const char* 读布尔(const char* 文本, bool& 值);

// The message for an attribute whose text does not convert.
std::string 不能转换(const char* 名, const char* 文本, const char* 应为);

// The name and the text of an attribute of either kind of node; 表格扫描 knows their lengths.
inline std::string_view 名(const pugi::xml_attribute& 属性) {
  return 属性.name();
}
inline std::string_view 名(const 扫描属性& 属性) {
  return 属性.名();
}
inline std::string_view 值(const pugi::xml_attribute& 属性) {
  return 属性.value();
}
inline std::string_view 值(const 扫描属性& 属性) {
  return 属性.值();
}

// The attribute 属性 of 元素 through one of the conversions above; a text that does not convert
// is a 表格错误 on 元素 naming the attribute and its text.
template <class T, class 属性类, class 元素类>
T 转换(const char* (*读)(const char*, T&), const 属性类& 属性, const 元素类& 元素) {
  T 结果{};
  if (const char* 应为 = 读(属性.value(), 结果))
    throw 表格错误(不能转换(属性.name(), 属性.value(), 应为), 元素);
  return 结果;
}
template <class 属性类, class 元素类>
std::int32_t 整数(const 属性类& 属性, const 元素类& 元素) {
  return 转换(&读整数, 属性, 元素);
}
template <class 属性类, class 元素类>
float 小数(const 属性类& 属性, const 元素类& 元素) {
  return 转换(&读小数, 属性, 元素);
}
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

// Each function takes either kind of node a table is read from, the XML parser's (pugi::xml_node)
// or 表格扫描's (扫描元素), with its kind of attribute.
template <记录类型 R>
class 字段赋值 {
  template <class 元素类>
  using 属性于 = decltype(std::declval<const 元素类&>().first_attribute());

 public:
  // Sets the field of 记录 that 属性 (an attribute of 元素) names; returns the field's place in
  // the 字段 list.
  template <class 元素类>
  static int 设置(R& 记录, const 属性于<元素类>& 属性, const 元素类& 元素) {
    return 设置(记录, 属性, 元素, 表格文本::名(属性));
  }
  // The same for a caller that has already measured the attribute's name.
  template <class 元素类>
  static int 设置(R& 记录, const 属性于<元素类>& 属性, const 元素类& 元素, std::string_view 名) {
    const int 位置 = 位置于(名);
    设置在(记录, 位置, 属性, 元素);
    return 位置;
  }
  // The same for a caller that has already looked the name up with 位置于.
  template <class 元素类>
  static void 设置在(R& 记录, int 位置, const 属性于<元素类>& 属性, const 元素类& 元素) {
    if (位置 < 0) {
      throw 表格错误("attribute \"" + std::string(属性.name()) + "\" names no field", 元素);
    }
    设置器表<元素类>()[static_cast<std::size_t>(位置)](记录, 属性, 元素);
  }
  // The place in the 字段 list of the field named 名, or -1.
  static int 位置于(std::string_view 名) { return 名表().查找(名); }

  // Every attribute of 元素, in document order. The XML parser takes an attribute given twice,
  // which is not well-formed XML: one bit per field met catches it without a search.
  template <class 元素类>
  static void 设置全部(R& 记录, const 元素类& 元素) {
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
  template <class 元素类>
  using 设置器类型 = void (*)(R&, const 属性于<元素类>&, const 元素类&);
  template <class 元素类>
  using 设置器组 = std::array<设置器类型<元素类>, 最多字段>;

  // Built once per record type: the name of each field.
  static const 字段名表& 名表() {
    static const 字段名表 表 = [] {
      字段名表 结果;
      R 样本;
      std::size_t 个数 = 0;
      样本.字段([&](const char* 名, auto&) {
        结果.添加(名);
        ++个数;
      });
      if (个数 > 最多字段) throw std::logic_error("a record lists more fields than 字段赋值 takes");
      return 结果;
    }();
    return 表;
  }

  // For each place a function that converts into the member at that place. Each walks the 字段
  // list with the place fixed at compile time, so the compiler reduces it to the one conversion.
  template <class 元素类>
  static const 设置器组<元素类>& 设置器表() {
    static const 设置器组<元素类> 表 = 填入设置器<元素类>(std::make_index_sequence<最多字段>());
    return 表;
  }

  template <class 元素类, std::size_t... 位置>
  static 设置器组<元素类> 填入设置器(std::index_sequence<位置...>) {
    return {&设置第<元素类, 位置>...};
  }

  // Flattened: inlining the 字段 list is what lets the compiler drop the other fields.
  template <class 元素类, std::size_t 位置>
  [[gnu::flatten]] static void 设置第(R& 记录, const 属性于<元素类>& 属性, const 元素类& 元素) {
    std::size_t 序号 = 0;
    记录.字段([&](const char*, auto& 成员) {
      if (序号++ == 位置) 转换(成员, 属性, 元素);
    });
  }

  template <class T, class 属性类, class 元素类>
  static void 转换(T& 成员, const 属性类& 属性, const 元素类& 元素) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
      成员 = 表格文本::转换(&表格文本::读整数, 属性, 元素);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
      成员 = 表格文本::转换(&表格文本::读长整数, 属性, 元素);
    } else if constexpr (std::is_same_v<T, float>) {
      成员 = 表格文本::转换(&表格文本::读小数, 属性, 元素);
    } else if constexpr (std::is_same_v<T, bool>) {
      成员 = 表格文本::转换(&表格文本::读布尔, 属性, 元素);
    } else if constexpr (std::is_same_v<T, std::string>) {
      成员 = 表格文本::值(属性);
    } else {
      throw 表格错误(
          "attribute \"" + std::string(属性.name()) + "\" names a field that is a map or a list",
          元素);
    }
  }
};
