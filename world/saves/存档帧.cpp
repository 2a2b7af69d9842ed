// The frame around an encoded save: magic, length, checksum.
#include <cstring>

#include "world/saves/存档编码.h"

namespace 存档编码 {
namespace {

constexpr uint64_t 乘数1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t 乘数2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t 乘数3 = 0x165667B19E3779F9ull;

// r has to stay within 1 to 63: at 0 the right shift would be by 64, which is undefined for a
// 64-bit value.
inline uint64_t 左旋(uint64_t x, int r) {
  return (x << r) | (x >> (64 - r));
}
// Copies through memcpy because p can stand at any offset in the data, where a direct 8-byte load
// would need alignment.
inline uint64_t 读64(const char* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;  // the game runs on little-endian machines only
}
inline uint64_t 轮(uint64_t 累计, uint64_t 输入) {
  return 左旋(累计 + 输入 * 乘数2, 31) * 乘数1;
}

void 写64(char* p, uint64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint64_t 取64(const char* p) {
  uint64_t v = 0;
  // The cast to unsigned char comes first so that a byte such as 0xFF widens to 255; as a signed
  // char it would be -1 and set every higher bit.
  for (int i = 0; i < 8; ++i)
    v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

}  // namespace

// Four independent lanes of 8 bytes each, so the loop runs at memory speed; every bit of the
// input reaches every bit of the result through the final mix.
校验和计算::校验和计算() : a_(乘数1 + 乘数2), b_(乘数2), c_(0), d_(0 - 乘数1) {}

// Takes whole blocks only and returns how many bytes that was; the caller has to present the rest
// again. With a 块长 of 32, 100 bytes return 96 and leave 4.
std::size_t 校验和计算::加入(std::string_view 数据) {
  const char* p = 数据.data();
  const std::size_t 取 = 数据.size() / 块长 * 块长;
  const char* 末 = p + 取;
  uint64_t a = a_, b = b_, c = c_, d = d_;
  for (; p != 末; p += 块长) {
    a = 轮(a, 读64(p));
    b = 轮(b, 读64(p + 8));
    c = 轮(c, 读64(p + 16));
    d = 轮(d, 读64(p + 24));
  }
  a_ = a, b_ = b, c_ = c, d_ = d;
  长度_ += 取;
  return 取;
}

uint64_t 校验和计算::结果(std::string_view 尾) const {
  // Works on a copy, so the running state is unchanged and more data can still be added
  // afterwards.
  校验和计算 全 = *this;
  const std::string_view 余 = 尾.substr(全.加入(尾));
  const char* p = 余.data();
  const char* 末 = p + 余.size();
  uint64_t h =
      左旋(全.a_, 1) + 左旋(全.b_, 7) + 左旋(全.c_, 12) + 左旋(全.d_, 18) + 全.长度_ + 余.size();
  while (末 - p >= 8) {
    h = 左旋(h ^ 轮(0, 读64(p)), 27) * 乘数1 + 乘数3;
    p += 8;
  }
  while (p < 末) {
    h = 左旋(h ^ (static_cast<unsigned char>(*p) * 乘数3), 11) * 乘数1;
    ++p;
  }
  h ^= h >> 33;
  h *= 乘数2;
  h ^= h >> 29;
  h *= 乘数3;
  h ^= h >> 32;
  return h;
}

uint64_t 校验和(std::string_view 数据) {
  return 校验和计算().结果(数据);
}

void 补帧头(char* 帧头, std::size_t 内容长度, uint64_t 校验) {
  补帧头(帧头, 内容长度, 校验, 格式版本);
}

void 补帧头(char* 帧头, std::size_t 内容长度, uint64_t 校验, int 版本) {
  const std::string_view 这版 = 各版魔数[版本 - 1];
  std::memcpy(帧头, 这版.data(), 这版.size());
  写64(帧头 + 8, 内容长度);
  写64(帧头 + 16, 校验);
}

std::string 封装(std::string_view 内容) {
  std::string 结果(帧头长度, '\0');
  结果.reserve(帧头长度 + 内容.size());
  结果.append(内容);
  补帧头(结果.data(), 内容.size(), 校验和(内容));
  return 结果;
}

std::string_view 拆封(std::string_view 文件) {
  int 版本 = 0;
  return 拆封(文件, 版本);
}

// The size test comes first because the reads at offsets 8 and 16, and the subtraction below, rely
// on a full header. The returned view points into 文件, so it is valid only as long as those bytes
// are.
std::string_view 拆封(std::string_view 文件, int& 版本) {
  if (文件.size() < 帧头长度) throw 错误("文件过短（" + std::to_string(文件.size()) + " 字节）");
  版本 = 0;
  for (int 版 = 1; 版 <= 格式版本; ++版) {
    if (文件.substr(0, 魔数.size()) == 各版魔数[版 - 1]) 版本 = 版;
  }
  if (版本 == 0) throw 错误("不是存档文件");
  const uint64_t 长度 = 取64(文件.data() + 8);
  if (长度 != 文件.size() - 帧头长度) {
    throw 错误("长度不符：记录 " + std::to_string(长度) + " 字节，实有 " +
               std::to_string(文件.size() - 帧头长度) + " 字节");
  }
  const std::string_view 内容 = 文件.substr(帧头长度);
  if (取64(文件.data() + 16) != 校验和(内容)) throw 错误("校验和不符");
  return 内容;
}

}  // namespace 存档编码
