// The frame around a save payload refuses every damaged file before anything is decoded.
#include <gtest/gtest.h>

#include <string>

#include "world/存档编码.h"

namespace {

std::string 样本内容() {
  std::string 内容;
  for (int i = 0; i < 300; ++i) 内容 += static_cast<char>((i * 37 + 11) & 0xFF);
  return 内容;
}

}  // namespace

TEST(存档帧, 原样拆回内容) {
  const std::string 内容 = 样本内容();
  EXPECT_EQ(存档编码::拆封(存档编码::封装(内容)), 内容);
  EXPECT_EQ(存档编码::拆封(存档编码::封装("")), "");
}

TEST(存档帧, 任何截短都被拒绝) {
  const std::string 文件 = 存档编码::封装(样本内容());
  for (size_t 长度 = 0; 长度 < 文件.size(); ++长度) {
    EXPECT_THROW(存档编码::拆封(std::string_view(文件).substr(0, 长度)), 存档编码::错误) << 长度;
  }
  EXPECT_THROW(存档编码::拆封(文件 + "x"), 存档编码::错误);
}

TEST(存档帧, 任何一个字节被改都被拒绝) {
  const std::string 文件 = 存档编码::封装(样本内容());
  for (size_t 位置 = 0; 位置 < 文件.size(); ++位置) {
    for (unsigned char 掩码 : {0x01, 0x80, 0xFF}) {
      std::string 坏 = 文件;
      坏[位置] = static_cast<char>(坏[位置] ^ 掩码);
      EXPECT_THROW(存档编码::拆封(坏), 存档编码::错误) << 位置;
    }
  }
}

TEST(存档帧, 错误说明原因) {
  std::string 文件 = 存档编码::封装(样本内容());
  文件[8] = '\xFF';  // the length field claims far more than the file holds
  try {
    存档编码::拆封(文件);
    FAIL();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("长度不符"), std::string::npos) << e.what();
  }
  EXPECT_THROW(存档编码::拆封("not a save file at all, just text"), 存档编码::错误);
}
