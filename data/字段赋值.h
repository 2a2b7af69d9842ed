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
#include <cstring>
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
// The conversions of an attribute's text: each returns null with 值 set, or what the text should
// have been ("an integer") when it does not convert.
const char* 读整数(std::string_view 文本, std::int32_t& 值);
const char* 读长整数(std::string_view 文本, std::int64_t& 值);
const char* 读小数(std::string_view 文本, float& 值);
const char* 读布尔(std::string_view 文本, bool& 值);

// The message for an attribute whose text does not convert.
std::string 不能转换(std::string_view 名, std::string_view 文本, const char* 应为);

// The name and the text of an attribute, and the name of an element, of either kind of node.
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
inline std::string_view 名(const pugi::xml_node& 元素) {
  return 元素.name();
}
inline std::string_view 名(const 扫描元素& 元素) {
  return 元素.名();
}

// The attribute 属性 of 元素 through one of the conversions above; a text that does not convert
// is a 表格错误 on 元素 naming the attribute and its text.
template <class T, class 属性类, class 元素类>
T 转换(const char* (*读)(std::string_view, T&), const 属性类& 属性, const 元素类& 元素) {
  T 结果{};
  if (const char* 应为 = 读(值(属性), 结果))
    throw 表格错误(不能转换(名(属性), 值(属性), 应为), 元素);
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
// bytes: for names up to sixteen bytes (every field name of the game but a few) that is the whole
// name, and neither hashing nor comparing walks it byte by byte. The table is made so that no two
// names share a slot: a lookup reads one slot and compares once.
class 字段名表 {
 public:
  // Names are string literals: they are kept, not copied.
  void 添加(const char* 名);
  // The place of the name, or -1 when no field has it.
  int 查找(std::string_view 名) const { return 查找键(键于(名), 名); }
  // The same for a name followed by at least eight readable bytes (as every attribute name that
  // 表格扫描 gives is): the key is read without a branch on the length, which varies from one
  // attribute to the next and would be guessed wrong half the time.
  int 查找随后可读(std::string_view 名) const { return 查找键(随后可读键于(名), 名); }

 private:
  struct 键 {
    std::uint64_t 头 = 0;  // the first eight bytes, zero past the end of a shorter name
    std::uint64_t 尾 = 0;  // the last eight bytes of a name of eight or more, else zero
    std::uint64_t 长度 = 0;
    bool operator==(const 键&) const = default;
  };
  struct 项 {
    键 名键;
    const char* 名 = nullptr;
    int 序号 = -1;
  };
  static 键 键于(std::string_view 名);
  static 键 随后可读键于(std::string_view 名) {
    const std::size_t n = 名.size();
    const bool 长 = n >= 8;
    std::uint64_t 头;
    std::uint64_t 尾;
    std::memcpy(&头, 名.data(), 8);
    std::memcpy(&尾, 名.data() + (长 ? n - 8 : 0), 8);
    const std::uint64_t 短掩码 = (std::uint64_t{1} << ((n & 7) * 8)) - 1;
    return {头 & (长 ? ~std::uint64_t{0} : 短掩码), 长 ? 尾 : 0, n};
  }
  std::size_t 槽位(const 键& k) const {
    return static_cast<std::size_t>((k.头 * 乘数_ + (k.尾 ^ k.长度) * 0x9E3779B97F4A7C15ull) >>
                                    位移_);
  }
  int 查找键(const 键& k, std::string_view 名) const {
    if (槽_.empty()) return -1;
    const 项& 候选 = 槽_[槽位(k)];
    if (!(候选.名键 == k)) return -1;
    if (名.size() <= 16 || 中段相同(候选, 名)) return 候选.序号;
    for (const 项& 同 : 同键_) {
      if (同.名键 == k && 中段相同(同, 名)) return 同.序号;
    }
    return -1;
  }
  // Past sixteen bytes the key leaves the middle out.
  static bool 中段相同(const 项& 候选, std::string_view 名) {
    return std::memcmp(候选.名 + 8, 名.data() + 8, 名.size() - 16) == 0;
  }
  // Lays the names out again with a multiplier that gives each its own slot.
  void 排列();

  std::vector<项> 名单_;  // in the order they were added, each with a key of its own
  // Long names whose key an earlier name already has (the same length, first and last eight
  // bytes): looked for when the slot of that key holds another name.
  std::vector<项> 同键_;
  std::vector<项> 槽_;  // a power of two, at least four times the number of names
  std::uint64_t 乘数_ = 1;
  int 位移_ = 63;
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
    const int 位置 = 位置于(属性);
    设置在(记录, 位置, 属性, 元素);
    return 位置;
  }
  // The same for a caller that has already looked the name up with 位置于.
  template <class 元素类>
  static void 设置在(R& 记录, int 位置, const 属性于<元素类>& 属性, const 元素类& 元素) {
    if (位置 < 0) {
      throw 表格错误("attribute \"" + std::string(表格文本::名(属性)) + "\" names no field", 元素);
    }
    设置器表<元素类>()[static_cast<std::size_t>(位置)](记录, 属性, 元素);
  }
  // The place in the 字段 list of the field named 名, or -1.
  static int 位置于(std::string_view 名) { return 名表().查找(名); }
  static int 位置于(const 扫描属性& 属性) { return 名表().查找随后可读(属性.名()); }
  static int 位置于(const pugi::xml_attribute& 属性) { return 名表().查找(属性.name()); }

  // Every attribute of 元素, in document order. The XML parser takes an attribute given twice,
  // which is not well-formed XML: one bit per field met catches it without a search.
  template <class 元素类>
  static void 设置全部(R& 记录, const 元素类& 元素) {
    std::uint64_t 已读 = 0;
    for (auto 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
      const std::uint64_t 位 = std::uint64_t{1} << 设置(记录, 属性, 元素);
      if (已读 & 位) {
        throw 表格错误("attribute \"" + std::string(表格文本::名(属性)) + "\" given twice", 元素);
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
      throw 表格错误("attribute \"" + std::string(表格文本::名(属性)) +
                         "\" names a field that is a map or a list",
                     元素);
    }
  }
};
