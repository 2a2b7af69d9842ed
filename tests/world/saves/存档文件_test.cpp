// Writing, replacing and setting aside the two save files.
#include "world/saves/存档文件.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/engine_fixture.h"
#include "world/saves/存档编码.h"

namespace {

// Exercises saving on real files: a new save replaces the formal one by way of a temporary file,
// failed steps leave the formal name as it was, and unreadable or oversized files raise an error.
// The object under test is built anew for each call, so no member state links one call to the
// next; the tests judge by files left in the data directory.
class 存档文件测试 : public EngineFixture {
 protected:
  engine::Files& 文件() { return *eng().services().files; }
  存档文件 存档() { return 存档文件(文件(), logs(), *eng().services().clock); }
  void 放入(const std::string& 名, const std::string& 字节) {
    // A failed ASSERT returns only from this helper; the calling test carries on.
    ASSERT_TRUE(文件().Write(名, 字节, false));
  }
  // The marker keeps a missing file distinct from an empty one.
  std::string 内容(const std::string& 名) { return 文件().Read(名).value_or("<无>"); }
};

}  // namespace

TEST_F(存档文件测试, 写入经临时文件替换正式文件) {
  放入(存档文件::正式存档名, "旧");
  存档().写入("新");
  EXPECT_EQ(内容(存档文件::正式存档名), "新");
  EXPECT_FALSE(文件().Exists(存档文件::临时存档名));
  EXPECT_EQ(存档().读取(存档().路径(存档文件::正式存档名)), "新");
  EXPECT_EQ(存档().读取(存档文件::正式存档名), "新");
}

TEST_F(存档文件测试, 写不成时正式文件不变) {
  放入(存档文件::正式存档名, "旧");
  // A non-empty directory holding the temporary name makes the first step fail.
  std::filesystem::create_directories(dataDir() / 存档文件::临时存档名 / "占位");
  EXPECT_THROW(存档().写入("新"), 存档编码::错误);
  EXPECT_EQ(内容(存档文件::正式存档名), "旧");
}

TEST_F(存档文件测试, 换不成时正式文件不变且临时文件完整) {
  // Here the temporary file can be written, but a non-empty directory blocks the replacement.
  std::filesystem::create_directories(dataDir() / 存档文件::正式存档名 / "占位");
  EXPECT_THROW(存档().写入("新"), 存档编码::错误);
  EXPECT_EQ(内容(存档文件::临时存档名), "新");
  EXPECT_TRUE(std::filesystem::is_directory(dataDir() / 存档文件::正式存档名));
}

TEST_F(存档文件测试, 读不到的文件说明路径) {
  try {
    存档().读取(存档文件::正式存档名);
    FAIL();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("cd.txt"), std::string::npos);
  }
  EXPECT_THROW(存档().读取("/etc/passwd"), 存档编码::错误);
}

TEST_F(存档文件测试, 过大的文件不读) {
  放入(存档文件::正式存档名, "");
  std::filesystem::resize_file(dataDir() / 存档文件::正式存档名, 存档文件::最大字节 + 1);  // sparse
  try {
    存档().读取(存档文件::正式存档名);
    FAIL();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("文件过大"), std::string::npos) << e.what();
  }
}

TEST_F(存档文件测试, 搁置改为带日期的名字且不覆盖先前搁置的文件) {
  放入(存档文件::正式存档名, "坏一");
  const std::string 第一 = 存档().搁置(存档文件::正式存档名);
  放入(存档文件::正式存档名, "坏二");
  // Same clock second as the first call, so the name gains "-2".
  const std::string 第二 = 存档().搁置(存档文件::正式存档名);
  EXPECT_EQ(第一, "cd.损坏-20260301-090000.txt");
  EXPECT_EQ(第二, "cd.损坏-20260301-090000-2.txt");
  EXPECT_EQ(内容(第一), "坏一");
  EXPECT_EQ(内容(第二), "坏二");
  EXPECT_FALSE(文件().Exists(存档文件::正式存档名));
  EXPECT_TRUE(logs().Contains("读不出的存档已移至 " + 存档().路径(第一)));
}

TEST_F(存档文件测试, 提升临时存档) {
  放入(存档文件::临时存档名, "好");
  EXPECT_TRUE(存档().提升临时存档());
  EXPECT_EQ(内容(存档文件::正式存档名), "好");
  EXPECT_FALSE(文件().Exists(存档文件::临时存档名));
}
