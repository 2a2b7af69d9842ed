/*
 * Splits a range at its hyphen and parses both halves strictly, so "3-7" gives 3 and 7 while "3-"
 * throws 数据错误.
 */
#include "world/范围.h"

#include <charconv>

#include "world/数据错误.h"

namespace {
int 整数(std::string_view 文本, const std::string& 原文) {
  int 值 = 0;
  auto [结尾, 错误] = std::from_chars(文本.data(), 文本.data() + 文本.size(), 值);
  if (文本.empty() || 错误 != std::errc() || 结尾 != 文本.data() + 文本.size()) {
    throw 数据错误("not a range \"a-b\": \"" + 原文 + "\"");
  }
  return 值;
}
}  // namespace

std::pair<int, int> 拆分范围(const std::string& 范围) {
  // The first hyphen splits: "-3-7" has an empty first half and throws.
  const size_t 横线 = 范围.find('-');
  if (横线 == std::string::npos) throw 数据错误("not a range \"a-b\": \"" + 范围 + "\"");
  const std::string_view 文本(范围);
  return {整数(文本.substr(0, 横线), 范围), 整数(文本.substr(横线 + 1), 范围)};
}
