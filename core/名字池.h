#pragma once
// The two fixed pools 方法::随机名字 draws from, one character per entry.
#include <string>
#include <string_view>
#include <vector>

class 名字池 {
 public:
  // 470 surnames of 250 different characters: common surnames repeat, so they are drawn more
  // often. The list begins 赵, 钱, 孙, 李.
  static const std::vector<std::string>& 姓氏();
  // 527 different characters for given names, beginning 震南洛栩嘉光琛潇闻鹏.
  static const std::vector<std::string>& 名字用字();
};
