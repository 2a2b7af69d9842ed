#include "core/名字池.h"
#include "core/方法.h"

std::string 方法::随机名字() {
  const auto& 姓 = 名字池::姓氏();
  const auto& 字 = 名字池::名字用字();
  const int 姓数 = static_cast<int>(姓.size()), 字数 = static_cast<int>(字.size());
  // A three-character name never ends in the pool's last character.
  std::string 三字 = 姓[随机数(0, 姓数 - 1)];
  三字 += 字[随机数(0, 字数 - 1)];
  三字 += 字[随机数(0, 字数 - 2)];
  std::string 两字 = 姓[随机数(0, 姓数 - 1)];
  两字 += 字[随机数(0, 字数 - 1)];
  return 随机数(0.f, 1.f) <= 0.5f ? 三字 : 两字;
}
