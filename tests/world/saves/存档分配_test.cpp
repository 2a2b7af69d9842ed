// Memory asked for while decoding hostile bytes: a list's count may be as large as the bytes left,
// but what is allocated follows the elements actually read, not the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "world/saves/存档数据.h"
#include "world/saves/存档编码.h"
#include "world/saves/深拷贝.h"

namespace {

// The largest single allocation since the last reset, while watching.
std::atomic<bool> 观察中{false};
std::atomic<std::size_t> 最大请求{0};

}  // namespace

void* operator new(std::size_t 大小) {
  if (观察中.load(std::memory_order_relaxed)) {
    std::size_t 旧 = 最大请求.load(std::memory_order_relaxed);
    while (大小 > 旧 && !最大请求.compare_exchange_weak(旧, 大小)) {
    }
  }
  if (void* 地址 = std::malloc(大小 ? 大小 : 1)) return 地址;
  throw std::bad_alloc();
}
void operator delete(void* 地址) noexcept {
  std::free(地址);
}
void operator delete(void* 地址, std::size_t) noexcept {
  std::free(地址);
}

TEST(存档分配, 列表的个数大而元素不足时只分配读到的) {
  // A cooking list of one entry ("灵米", 2, 0.5): its 8-byte count sits just before the
  // 8-byte length of the entry's name.
  auto 台 = std::make_shared<工作台等级>();
  台->烹饪列表.emplace_back("灵米", 2, 0.5f);
  std::string 字节 = 序列化(台);
  const std::size_t 名 = 字节.find("灵米");
  ASSERT_NE(名, std::string::npos);
  const std::size_t 个数位置 = 名 - 16;
  std::uint64_t 个数 = 0;
  std::memcpy(&个数, 字节.data() + 个数位置, sizeof 个数);
  ASSERT_EQ(个数, 1u);

  // Zeros read as empty entries, 16 bytes each; the count claims one entry per byte left.
  字节.append(1u << 20, '\0');
  个数 = 字节.size() - 个数位置 - sizeof 个数;
  std::memcpy(字节.data() + 个数位置, &个数, sizeof 个数);

  最大请求 = 0;
  观察中 = true;
  EXPECT_THROW(反序列化<工作台等级>(字节), 存档编码::错误);
  观察中 = false;
  // Reserving from the count would ask for about 40 times the bytes at once.
  EXPECT_LT(最大请求.load(), 8 * 字节.size());
}

TEST(存档分配, 数值列表的个数超过剩余字节时被拒绝) {
  auto 图 = std::make_shared<地图>();
  图->领主索引列表 = {99, 98};
  std::string 字节 = 序列化(图);
  const std::string 元素("\x63\0\0\0\x62\0\0\0", 8);
  const std::size_t 列表 = 字节.find(元素);
  ASSERT_NE(列表, std::string::npos);
  // Two numbers claimed per byte left: the count fits the bytes, the numbers do not.
  const std::uint64_t 个数 = 字节.size() - 列表;
  std::memcpy(字节.data() + 列表 - 8, &个数, sizeof 个数);
  最大请求 = 0;
  观察中 = true;
  try {
    反序列化<地图>(字节);
    ADD_FAILURE();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("超过剩余"), std::string::npos) << e.what();
  }
  观察中 = false;
  EXPECT_LT(最大请求.load(), 4 * 字节.size());
}
