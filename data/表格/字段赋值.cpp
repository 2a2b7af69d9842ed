/*
 * Converts attribute text to integers, floats and booleans. Each reader returns null on success or
 * a phrase for what was expected, which 不能转换 puts into the error message. Both integer widths
 * share one hand-written parser, while floats go through from_chars after trimming.
 */
#include "data/表格/字段赋值.h"

#include <charconv>
#include <cmath>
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

// A decimal integer with an optional sign and white space around it (from_chars takes neither),
// read in one pass.
template <class T>
const char* 整数文本(std::string_view 文本, T& 值) {
  const char* p = 文本.data();
  const char* const 终 = p + 文本.size();
  while (p < 终 && 空白(*p)) ++p;
  const bool 负 = p < 终 && *p == '-';
  if (p < 终 && (*p == '+' || *p == '-')) ++p;
  if (p == 终 || !数字(*p)) return "an integer";
  using 无符号 = std::make_unsigned_t<T>;
  // The negative side reaches one further: for 32 bits, 2147483648 against 2147483647.
  const 无符号 上限 = static_cast<无符号>(std::numeric_limits<T>::max()) + (负 ? 1u : 0u);
  无符号 绝对值 = 0;
  for (; p < 终 && 数字(*p); ++p) {
    const auto 位 = static_cast<无符号>(*p - '0');
    // Tested before multiplying, so 绝对值 cannot wrap: with limit 2147483647 and digit 8, 214748364
    // exceeds 214748363 and is refused.
    if (绝对值 > (上限 - 位) / 10) return "an integer in range";
    绝对值 = 绝对值 * 10 + 位;
  }
  while (p < 终 && 空白(*p)) ++p;
  if (p != 终) return "an integer";
  // Negating while unsigned lets the minimum through, whose magnitude does not fit T.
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
  std::string_view 文本 = 去空白(原文);
  // from_chars takes no plus sign, so one is dropped; "+-5" keeps it and fails below.
  if (文本.size() > 1 && 文本.front() == '+' && 文本[1] != '-') 文本.remove_prefix(1);
  // Digits are required: from_chars would also take "inf" and "nan", which no table means.
  const std::string_view 数字部分 = 文本.substr(!文本.empty() && 文本.front() == '-' ? 1 : 0);
  const bool 数字开头 =
      !数字部分.empty() &&
      ((数字部分.front() >= '0' && 数字部分.front() <= '9') || 数字部分.front() == '.');
  const auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  // from_chars stops at the first character it cannot use, so "1.5x" fails on 结尾, with 值 already
  // written.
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
    // Only the two accepted words get here, and their lengths differ.
    值 = 文本.size() == 4;
    return nullptr;
  }
  return "True or False";
}

std::string 不能转换(std::string_view 名, std::string_view 文本, const char* 应为) {
  return "attribute \"" + std::string(名) + "\": \"" + std::string(文本) + "\" is not " + 应为;
}

}  // namespace 表格文本
