// The frame around a save payload refuses every damaged file before anything is decoded.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "world/saves/存档编码.h"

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

// Files written by earlier versions must still load: the checksum of known bytes never changes.
TEST(存档帧, 校验和的值固定) {
  EXPECT_EQ(存档编码::校验和(""), 0x9090306c6e91ed59ull);
  EXPECT_EQ(存档编码::校验和(样本内容()), 0x835a6622b6ad4c2aull);
}

// A save is summed piece by piece as it is written: any way of cutting the bytes gives the
// checksum of the whole.
TEST(存档帧, 分段求校验和与整体相同) {
  const std::string 内容 = 样本内容() + 样本内容() + 样本内容();
  const uint64_t 整体 = 存档编码::校验和(内容);
  for (const std::size_t 段长 : {std::size_t{1}, std::size_t{31}, std::size_t{32}, std::size_t{33},
                                 std::size_t{100}, std::size_t{900}}) {
    // Pieces of 段长 bytes arrive; what 加入 leaves (less than a block) is offered again with the
    // next piece.
    存档编码::校验和计算 计算;
    std::size_t 到达 = 0, 已取 = 0;
    while (到达 + 段长 < 内容.size()) {
      到达 += 段长;
      已取 += 计算.加入(std::string_view(内容).substr(已取, 到达 - 已取));
    }
    EXPECT_EQ(计算.结果(std::string_view(内容).substr(已取)), 整体) << 段长;
  }
}
