// The attribute-to-field conversions, on a record with one field of each kind.
#include "data/表格/字段赋值.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

struct 样例 {
  std::int32_t 整数 = 0;
  std::int64_t 长整数 = 0;
  float 小数 = 0;
  bool 开关 = false;
  std::string 文字 = "默认";
  有序字典<std::string, std::string> 字典;
  std::vector<std::int32_t> 列表;

  template <class V>
  void 字段(V&& v) {
    v("整数", 整数);
    v("长整数", 长整数);
    v("小数", 小数);
    v("开关", 开关);
    v("文字", 文字);
    v("字典", 字典);
    v("列表", 列表);
  }
};

// The record read from one element written as attribute text, e.g. `整数="3"`.
样例 读(const std::string& 属性) {
  pugi::xml_document 文档;
  EXPECT_TRUE(文档.load_string(("<行 " + 属性 + "/>").c_str()));
  样例 记录;
  字段赋值<样例>::设置全部(记录, 文档.first_child());
  return 记录;
}

TEST(字段赋值, ConvertsEachScalarKind) {
  EXPECT_EQ(读("整数=\" 42 \"").整数, 42);
  EXPECT_EQ(读("整数=\"+7\"").整数, 7);
  EXPECT_EQ(读("整数=\"-2147483648\"").整数, -2147483648LL);
  EXPECT_EQ(读("长整数=\"-9000000000\"").长整数, -9000000000LL);
  EXPECT_EQ(读("小数=\"1.5\"").小数, 1.5f);
  EXPECT_EQ(读("小数=\" -.25 \"").小数, -0.25f);
  EXPECT_EQ(读("小数=\"3\"").小数, 3.f);
  for (const char* 真 : {"True", "true", "TRUE", "tRuE"})
    EXPECT_TRUE(读(std::string("开关=\"") + 真 + "\"").开关) << 真;
  const 样例 两项 = 读("开关=\"True\" 整数=\"2\"");  // several attributes each set their field
  EXPECT_TRUE(两项.开关);
  EXPECT_EQ(两项.整数, 2);
  EXPECT_EQ(读("文字=\" 原样 \"").文字, " 原样 ");
  EXPECT_EQ(读("文字=\"\"").文字, "");
  EXPECT_EQ(读("整数=\"1\"").文字, "默认");  // absent attributes keep the default
}

TEST(字段赋值, RefusesTextsThatDoNotConvertAndFieldsThatAreNotScalars) {
  const std::vector<std::string> 坏例 = {
      "整数=\"\"",
      "整数=\"1.0\"",
      "整数=\"0x10\"",
      "整数=\"2147483648\"",
      "整数=\"+-1\"",
      "整数=\"1 2\"",
      "长整数=\"abc\"",
      "小数=\"1,5\"",
      "小数=\"inf\"",
      "小数=\"nan\"",
      "小数=\"\"",
      "小数=\"1e40\"",
      "开关=\"1\"",
      "开关=\"yes\"",
      "开关=\"\"",
      "字典=\"x\"",
      "列表=\"1\"",
      "未知=\"1\"",
      "开关=\"True\" 开关=\"False\"",  // an attribute given twice is not well-formed XML
  };
  for (const std::string& 例 : 坏例) EXPECT_THROW(读(例), 表格错误) << 例;
}

// Decimals are read the way std::from_chars reads them, to the bit, whatever the number of digits
// and wherever the point, with or without white space around them.
TEST(字段赋值, DecimalsReadToTheSameBitsAsFromChars) {
  std::mt19937 随机(11);
  std::vector<std::string> 文本 = {
      "0",         "-0",           "0.1",          "0.35",      "16777216", "16777217",
      "1.0000001", "3.4028235e38", "0.0000000001", "123456789", ".5",       "5."};
  for (int i = 0; i < 20000; ++i) {
    std::string 数 = std::to_string(随机() % (i % 2 ? 100000000u : 20000000u));
    const size_t 点 = 随机() % (数.size() + 1);
    if (点 < 数.size()) 数.insert(点, ".");
    文本.push_back(i % 3 ? 数 : "-" + 数);
  }
  for (size_t i = 0; i < 文本.size(); ++i) {
    const std::string& 数 = 文本[i];
    float 应为 = 0;
    std::from_chars(数.data(), 数.data() + 数.size(), 应为);
    const std::string 属性文本 = i % 5 ? 数 : " " + 数 + "\t";
    const float 读到 = 读("小数=\"" + 属性文本 + "\"").小数;
    EXPECT_EQ(std::memcmp(&读到, &应为, sizeof 应为), 0) << 数 << ": " << 读到 << " for " << 应为;
  }
}

}  // namespace
