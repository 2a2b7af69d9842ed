#include "data/字段赋值.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {
bool 空白(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view 去空白(std::string_view 文本) {
  while (!文本.empty() && 空白(文本.front())) 文本.remove_prefix(1);
  while (!文本.empty() && 空白(文本.back())) 文本.remove_suffix(1);
  return 文本;
}

[[noreturn]] void 不能转换(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素,
                           const char* 应为) {
  throw 表格错误(
      "attribute \"" + std::string(属性.name()) + "\": \"" + 属性.value() + "\" is not " + 应为,
      元素);
}

bool 数字(char c) {
  return c >= '0' && c <= '9';
}

// Reads the text in place up to its end: the tables hold thousands of integers.
template <class T>
T 整数文本(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  const char* p = 属性.value();
  while (空白(*p)) ++p;
  const bool 负 = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (!数字(*p)) 不能转换(属性, 元素, "an integer");
  using 无符号 = std::make_unsigned_t<T>;
  const 无符号 上限 = static_cast<无符号>(std::numeric_limits<T>::max()) + (负 ? 1u : 0u);
  无符号 绝对值 = 0;
  for (; 数字(*p); ++p) {
    const auto 位 = static_cast<无符号>(*p - '0');
    if (绝对值 > (上限 - 位) / 10) 不能转换(属性, 元素, "an integer in range");
    绝对值 = 绝对值 * 10 + 位;
  }
  while (空白(*p)) ++p;
  if (*p != '\0') 不能转换(属性, 元素, "an integer");
  return 负 ? static_cast<T>(0 - 绝对值) : static_cast<T>(绝对值);
}

// A cheap hash of a name from its length and a few of its bytes: field names are short and few,
// and a collision only costs one more comparison.
std::uint32_t 散列(std::string_view 名) {
  const size_t 长度 = 名.size();
  if (长度 == 0) return 0;
  const auto 字节 = [&](size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(名[i]));
  };
  return (static_cast<std::uint32_t>(长度) * 0x9E3779B1u) ^ (字节(长度 - 1) * 0x85EBCA77u) ^
         (字节(长度 / 2) * 0xC2B2AE3Du) ^ (字节(长度 > 1 ? 长度 - 2 : 0) * 0x27D4EB2Fu);
}

bool 相同(const char* 甲, std::string_view 乙) {
  for (char c : 乙) {
    if (*甲++ != c) return false;
  }
  return true;
}

}  // namespace

namespace 表格文本 {

std::int32_t 整数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  return 整数文本<std::int32_t>(属性, 元素);
}

std::int64_t 长整数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  return 整数文本<std::int64_t>(属性, 元素);
}

float 小数(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  std::string_view 文本 = 去空白(属性.value());
  if (文本.size() > 1 && 文本.front() == '+' && 文本[1] != '-') 文本.remove_prefix(1);
  // Digits are required: from_chars would also take "inf" and "nan", which no table means.
  const std::string_view 数字部分 = 文本.substr(!文本.empty() && 文本.front() == '-' ? 1 : 0);
  const bool 数字开头 =
      !数字部分.empty() &&
      ((数字部分.front() >= '0' && 数字部分.front() <= '9') || 数字部分.front() == '.');
  float 值 = 0;
  const auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  if (!数字开头 || 错误 != std::errc() || 结尾 != 文本.data() + 文本.size() || !std::isfinite(值)) {
    不能转换(属性, 元素, "a decimal number");
  }
  return 值;
}

bool 布尔(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  const std::string_view 文本 = 属性.value();
  auto 等于 = [&](std::string_view 词) {
    if (文本.size() != 词.size()) return false;
    for (size_t i = 0; i < 文本.size(); ++i) {
      const char c =
          文本[i] >= 'A' && 文本[i] <= 'Z' ? static_cast<char>(文本[i] - 'A' + 'a') : 文本[i];
      if (c != 词[i]) return false;
    }
    return true;
  };
  if (等于("true")) return true;
  if (等于("false")) return false;
  不能转换(属性, 元素, "True or False");
}

}  // namespace 表格文本

void 字段名表::添加(const char* 名) {
  项 新项;
  新项.名 = 名;
  新项.长度 = std::strlen(名);
  新项.散列 = 散列(std::string_view(名, 新项.长度));
  新项.序号 = 个数_++;
  if (static_cast<size_t>(个数_) * 2 > 槽_.size()) {
    std::vector<项> 旧 = std::move(槽_);
    槽_.assign(旧.empty() ? 16 : 旧.size() * 2, 项{});
    for (const 项& 已有 : 旧) {
      if (已有.名) 放入(已有);
    }
  }
  放入(新项);
}

void 字段名表::放入(const 项& 新项) {
  size_t i = 位置(新项.散列);
  while (槽_[i].名) i = (i + 1) & (槽_.size() - 1);
  槽_[i] = 新项;
}

int 字段名表::查找(std::string_view 名) const {
  if (槽_.empty()) return -1;
  const std::uint32_t 值 = 散列(名);
  for (size_t i = 位置(值); 槽_[i].名; i = (i + 1) & (槽_.size() - 1)) {
    const 项& 候选 = 槽_[i];
    if (候选.散列 == 值 && 候选.长度 == 名.size() && 相同(候选.名, 名)) return 候选.序号;
  }
  return -1;
}
