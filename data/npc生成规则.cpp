/*
 * Parses a bound out of its range string at each request, so a changed string counts at once and
 * malformed text throws only then.
 */
#include "data/npc生成规则.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {
// Part 部分 (0 or 1) of the text split at every "-".
std::int32_t 范围部分(const std::string& 文本, int 部分) {
  const size_t 横线 = 文本.find('-');
  if (横线 == std::string::npos) throw std::out_of_range("no \"-\" in the range \"" + 文本 + "\"");
  std::string_view 片段 = std::string_view(文本).substr(部分 == 0 ? 0 : 横线 + 1);
  // Cutting at the next "-" ignores a third part: "2-5-9" gives 2 and 5. A leading "-" leaves part
  // 0 empty, which throws below.
  片段 = 片段.substr(0, 片段.find('-'));
  std::int32_t 值 = 0;
  const auto [结尾, 错误] = std::from_chars(片段.data(), 片段.data() + 片段.size(), 值);
  if (片段.empty() || 错误 != std::errc() || 结尾 != 片段.data() + 片段.size()) {
    throw std::invalid_argument("\"" + std::string(片段) + "\" of the range \"" + 文本 +
                                "\" is not a decimal integer");
  }
  return 值;
}
}  // namespace

std::int32_t npc生成规则::最小价值() const {
  return 范围部分(价值范围, 0);
}
std::int32_t npc生成规则::最大价值() const {
  return 范围部分(价值范围, 1);
}
std::int32_t npc生成规则::最小等级() const {
  return 范围部分(等级, 0);
}
std::int32_t npc生成规则::最大等级() const {
  return 范围部分(等级, 1);
}
