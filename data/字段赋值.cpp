#include "data/字段赋值.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
bool 空白(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view 去空白(std::string_view 文本) {
  while (!文本.empty() && 空白(文本.front())) 文本.remove_prefix(1);
  while (!文本.empty() && 空白(文本.back())) 文本.remove_suffix(1);
  return 文本;
}

[[noreturn]] void 不能转换(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素, const char* 应为) {
  throw 表格错误("attribute \"" + std::string(属性.name()) + "\": \"" + 属性.value() + "\" is not " + 应为, 元素);
}

template <class T>
T 整数文本(const pugi::xml_attribute& 属性, const pugi::xml_node& 元素) {
  std::string_view 文本 = 去空白(属性.value());
  // from_chars takes a "-" but not a "+".
  if (文本.size() > 1 && 文本.front() == '+' && 文本[1] != '-') 文本.remove_prefix(1);
  T 值{};
  const auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  if (文本.empty() || 错误 != std::errc() || 结尾 != 文本.data() + 文本.size()) {
    不能转换(属性, 元素, 错误 == std::errc::result_out_of_range ? "an integer in range" : "an integer");
  }
  return 值;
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
  const bool 数字开头 = !数字部分.empty() && ((数字部分.front() >= '0' && 数字部分.front() <= '9') || 数字部分.front() == '.');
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
      const char c = 文本[i] >= 'A' && 文本[i] <= 'Z' ? static_cast<char>(文本[i] - 'A' + 'a') : 文本[i];
      if (c != 词[i]) return false;
    }
    return true;
  };
  if (等于("true")) return true;
  if (等于("false")) return false;
  不能转换(属性, 元素, "True or False");
}

}  // namespace 表格文本
