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

bool 数字(char c) {
  return c >= '0' && c <= '9';
}

// A plain decimal "[-]digits[.digits]" (white space around it allowed) whose digits make an
// integer up to 2^24 and whose fraction has at most ten digits is that integer divided by a power
// of ten, both exact as float, and one IEEE division rounds their quotient correctly: the value
// from_chars gives, without its cost. The text is read in place up to its end; every other text
// takes from_chars.
bool 简单小数(const char* p, float& 值) {
  while (空白(*p)) ++p;
  const bool 负 = *p == '-';
  if (负) ++p;
  std::uint32_t 尾数 = 0;
  int 位数 = 0;
  int 小数位 = -1;
  for (;; ++p) {
    if (*p == '.' && 小数位 < 0) {
      小数位 = 0;
      continue;
    }
    if (!数字(*p)) break;
    尾数 = 尾数 * 10 + static_cast<std::uint32_t>(*p - '0');
    if (尾数 > (1u << 24) || ++位数 > 9) return false;
    if (小数位 >= 0) ++小数位;
  }
  while (空白(*p)) ++p;
  if (*p != '\0' || 位数 == 0 || 小数位 > 10) return false;
  static constexpr float 十的幂[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  值 = static_cast<float>(尾数) / 十的幂[小数位 < 0 ? 0 : 小数位];
  if (负) 值 = -值;
  return true;
}

// Reads the text in place up to its end: the tables hold thousands of integers.
template <class T>
const char* 整数文本(const char* p, T& 值) {
  while (空白(*p)) ++p;
  const bool 负 = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (!数字(*p)) return "an integer";
  using 无符号 = std::make_unsigned_t<T>;
  const 无符号 上限 = static_cast<无符号>(std::numeric_limits<T>::max()) + (负 ? 1u : 0u);
  无符号 绝对值 = 0;
  for (; 数字(*p); ++p) {
    const auto 位 = static_cast<无符号>(*p - '0');
    if (绝对值 > (上限 - 位) / 10) return "an integer in range";
    绝对值 = 绝对值 * 10 + 位;
  }
  while (空白(*p)) ++p;
  if (*p != '\0') return "an integer";
  值 = 负 ? static_cast<T>(0 - 绝对值) : static_cast<T>(绝对值);
  return nullptr;
}

}  // namespace

namespace 表格文本 {

const char* 读整数(const char* 文本, std::int32_t& 值) {
  return 整数文本(文本, 值);
}

const char* 读长整数(const char* 文本, std::int64_t& 值) {
  return 整数文本(文本, 值);
}

const char* 读小数(const char* 原文, float& 值) {
  if (简单小数(原文, 值)) return nullptr;
  std::string_view 文本 = 去空白(原文);
  if (文本.size() > 1 && 文本.front() == '+' && 文本[1] != '-') 文本.remove_prefix(1);
  // Digits are required: from_chars would also take "inf" and "nan", which no table means.
  const std::string_view 数字部分 = 文本.substr(!文本.empty() && 文本.front() == '-' ? 1 : 0);
  const bool 数字开头 =
      !数字部分.empty() &&
      ((数字部分.front() >= '0' && 数字部分.front() <= '9') || 数字部分.front() == '.');
  const auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  if (!数字开头 || 错误 != std::errc() || 结尾 != 文本.data() + 文本.size() || !std::isfinite(值)) {
    return "a decimal number";
  }
  return nullptr;
}

const char* 读布尔(const char* 原文, bool& 值) {
  const std::string_view 文本 = 原文;
  auto 等于 = [&](std::string_view 词) {
    if (文本.size() != 词.size()) return false;
    for (size_t i = 0; i < 文本.size(); ++i) {
      const char c =
          文本[i] >= 'A' && 文本[i] <= 'Z' ? static_cast<char>(文本[i] - 'A' + 'a') : 文本[i];
      if (c != 词[i]) return false;
    }
    return true;
  };
  if (等于("true") || 等于("false")) {
    值 = 文本.size() == 4;
    return nullptr;
  }
  return "True or False";
}

std::string 不能转换(const char* 名, const char* 文本, const char* 应为) {
  return "attribute \"" + std::string(名) + "\": \"" + 文本 + "\" is not " + 应为;
}

}  // namespace 表格文本

字段名表::键 字段名表::键于(std::string_view 名) {
  键 结果;
  结果.长度 = 名.size();
  const char* p = 名.data();
  const size_t n = 名.size();
  if (n >= 8) {
    std::memcpy(&结果.头, p, 8);
    std::memcpy(&结果.尾, p + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t 头 = 0;
    std::uint32_t 尾 = 0;
    std::memcpy(&头, p, 4);
    std::memcpy(&尾, p + n - 4, 4);
    结果.头 = 头;
    结果.尾 = 尾;
  } else {
    for (size_t i = 0; i < n; ++i)
      结果.头 |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  }
  return 结果;
}

size_t 字段名表::位置(const 键& k) const {
  const std::uint64_t 散列 =
      (k.头 * 0x9E3779B97F4A7C15ull) ^ (k.尾 * 0xC2B2AE3D27D4EB4Full) ^ (k.长度 * 0x165667B1ull);
  return static_cast<size_t>((散列 ^ (散列 >> 29)) >> 32) & (槽_.size() - 1);
}

void 字段名表::添加(const char* 名) {
  项 新项;
  新项.名 = 名;
  新项.名键 = 键于(名);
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
  size_t i = 位置(新项.名键);
  while (槽_[i].名) i = (i + 1) & (槽_.size() - 1);
  槽_[i] = 新项;
}

int 字段名表::查找(std::string_view 名) const {
  if (槽_.empty()) return -1;
  const 键 k = 键于(名);
  for (size_t i = 位置(k); 槽_[i].名; i = (i + 1) & (槽_.size() - 1)) {
    const 项& 候选 = 槽_[i];
    // Past sixteen bytes the key leaves the middle out.
    if (候选.名键 == k &&
        (名.size() <= 16 || std::memcmp(候选.名 + 8, 名.data() + 8, 名.size() - 16) == 0))
      return 候选.序号;
  }
  return -1;
}
