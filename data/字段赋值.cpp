#include "data/字段赋值.h"

#include <algorithm>
#include <bit>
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
// from_chars gives, without its cost. Every other text takes from_chars.
bool 简单小数(std::string_view 文本, float& 值) {
  const char* p = 文本.data();
  const char* const 终 = p + 文本.size();
  while (p < 终 && 空白(*p)) ++p;
  const bool 负 = p < 终 && *p == '-';
  if (负) ++p;
  std::uint32_t 尾数 = 0;
  int 位数 = 0;
  int 小数位 = -1;
  for (; p < 终; ++p) {
    if (*p == '.' && 小数位 < 0) {
      小数位 = 0;
      continue;
    }
    if (!数字(*p)) break;
    尾数 = 尾数 * 10 + static_cast<std::uint32_t>(*p - '0');
    if (尾数 > (1u << 24) || ++位数 > 9) return false;
    if (小数位 >= 0) ++小数位;
  }
  while (p < 终 && 空白(*p)) ++p;
  if (p != 终 || 位数 == 0 || 小数位 > 10) return false;
  static constexpr float 十的幂[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  值 = static_cast<float>(尾数) / 十的幂[小数位 < 0 ? 0 : 小数位];
  if (负) 值 = -值;
  return true;
}

// The tables hold thousands of integers: read in one pass, without from_chars.
template <class T>
const char* 整数文本(std::string_view 文本, T& 值) {
  const char* p = 文本.data();
  const char* const 终 = p + 文本.size();
  while (p < 终 && 空白(*p)) ++p;
  const bool 负 = p < 终 && *p == '-';
  if (p < 终 && (*p == '+' || *p == '-')) ++p;
  if (p == 终 || !数字(*p)) return "an integer";
  using 无符号 = std::make_unsigned_t<T>;
  const 无符号 上限 = static_cast<无符号>(std::numeric_limits<T>::max()) + (负 ? 1u : 0u);
  无符号 绝对值 = 0;
  for (; p < 终 && 数字(*p); ++p) {
    const auto 位 = static_cast<无符号>(*p - '0');
    if (绝对值 > (上限 - 位) / 10) return "an integer in range";
    绝对值 = 绝对值 * 10 + 位;
  }
  while (p < 终 && 空白(*p)) ++p;
  if (p != 终) return "an integer";
  值 = 负 ? static_cast<T>(0 - 绝对值) : static_cast<T>(绝对值);
  return nullptr;
}

}  // namespace

namespace 表格文本 {

const char* 读整数(std::string_view 文本, std::int32_t& 值) {
  return 整数文本(文本, 值);
}

const char* 读长整数(std::string_view 文本, std::int64_t& 值) {
  return 整数文本(文本, 值);
}

const char* 读小数(std::string_view 原文, float& 值) {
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

const char* 读布尔(std::string_view 文本, bool& 值) {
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

std::string 不能转换(std::string_view 名, std::string_view 文本, const char* 应为) {
  return "attribute \"" + std::string(名) + "\": \"" + std::string(文本) + "\" is not " + 应为;
}

}  // namespace 表格文本

字段名表::键 字段名表::键于(std::string_view 名) {
  键 结果;
  结果.长度 = 名.size();
  std::memcpy(&结果.头, 名.data(), std::min<std::size_t>(名.size(), 8));
  if (名.size() >= 8) std::memcpy(&结果.尾, 名.data() + 名.size() - 8, 8);
  return 结果;
}

void 字段名表::添加(const char* 名) {
  项 新项;
  新项.名键 = 键于(名);
  新项.名 = 名;
  新项.序号 = 个数_++;
  for (const 项& 已有 : 名单_) {
    if (已有.名键 == 新项.名键) {
      同键_.push_back(新项);
      return;
    }
  }
  名单_.push_back(新项);
  排列();
}

void 字段名表::排列() {
  // Multipliers from a fixed sequence, so that every run lays the names out alike; with four
  // slots a name, the thirty-odd fields of the largest record need a few dozen tries.
  std::size_t 大小 = std::max<std::size_t>(16, std::bit_ceil(名单_.size() * 4));
  std::uint64_t 种子 = 0x2545F4914F6CDD1Dull;
  while (true) {
    位移_ = 64 - std::countr_zero(大小);
    for (int 次 = 0; 次 < 256; ++次) {
      种子 += 0x9E3779B97F4A7C15ull;
      乘数_ = (种子 ^ (种子 >> 31)) | 1;
      槽_.assign(大小, 项{});
      bool 各得一槽 = true;
      for (const 项& 名 : 名单_) {
        项& 槽 = 槽_[槽位(名.名键)];
        if (槽.名) {
          各得一槽 = false;
          break;
        }
        槽 = 名;
      }
      if (各得一槽) return;
    }
    大小 *= 2;
  }
}
