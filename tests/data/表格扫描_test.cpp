// 表格扫描 against the XML parser: a text it takes gives the tree the parser gives (names, places,
// attributes and values), and a text the parser reads differently or refuses is declined. Then the
// tables read either way give the same rows and errors.
#include "core/表格扫描.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/方法.h"
#include "core/表格错误.h"
#include "data/字段赋值.h"
#include "data/资源.h"
#include "表格环境.h"

namespace {

// An element and everything below it as one line: name@offset, attributes, then children.
template <class 元素类>
std::string 树(const 元素类& 元素) {
  std::string 文本 = std::string(表格文本::名(元素)) + "@" + std::to_string(元素.offset_debug());
  for (auto 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
    文本 += " " + std::string(表格文本::名(属性)) + "=[" + std::string(表格文本::值(属性)) + "]";
  }
  文本 += " {";
  for (auto 子 = 元素.first_child(); 子; 子 = 子.next_sibling()) 文本 += 树(子) + ";";
  return 文本 + "}";
}

std::string 解析树(const std::string& 文本) {
  pugi::xml_document 文档;
  const auto 结果 = 文档.load_buffer(
      文本.data(), 文本.size(),
      pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_fragment,
      pugi::encoding_utf8);
  EXPECT_TRUE(结果) << 文本;
  return 树(文档.document_element());
}

// A text that may hold NUL bytes.
template <std::size_t N>
std::string 字节(const char (&文本)[N]) {
  return std::string(文本, N - 1);
}

const std::string 前言 = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- 说明 -->\n";

TEST(表格扫描, ReadsWhatItTakesAsTheParserDoesAndDeclinesTheRest) {
  struct 例 {
    bool 取;
    std::string 文本;
  };
  const std::vector<例> 例表 = {
      // Taken: the tree is the parser's.
      {true,
       前言 + "<数据>\n  <道具 索引=\"1\" 名字=\"甲\"/>\n  <道具 索引=\"2\"></道具>\n</数据>\n"},
      {true, "<数据/>"},
      {true, "<数据 版本=\"3\">\n</数据 >"},
      {true, "<数据><据点 名字='柜 \"大\"' 说明=\"it's\"><卡牌 名字=\"a<b>c\"/></据点></数据>"},
      {true, "<数据>\r\n<行\t索引 = \"1\"\r\n  名字\n=\n'x' />\r\n</数据>\r\n"},
      {true, "<数据><a.b-1:c_d 值=\"\"/><_x/></数据><!-- 尾注 -->\n\n"},
      {true, "<数据><行 文字=\"  两端空格  \" 控制=\"\x01\"/></数据>"},
      {true, "<数据><甲><乙><丙 深=\"3\"/></乙></甲><甲/></数据>"},
      // Declined: the parser converts these values.
      {false, "<数据><行 名=\"a&amp;b\"/></数据>"},
      {false, "<数据><行 名=\"&lt;&#x41;&#65;\"/></数据>"},
      {false, "<数据><行 名=\"a\tb\"/></数据>"},
      {false, "<数据><行 名=\"a\nb\"/></数据>"},
      {false, "<数据><行 名=\"a\r\nb\"/></数据>"},
      // Nodes that are not elements inside the root, and other kinds of markup.
      {false, "<数据><!-- 注释 --></数据>"},
      {false, "<数据><?pi x?></数据>"},
      {false, "<数据><![CDATA[x]]></数据>"},
      {false, "<数据>文字</数据>"},
      {false, "<数据><行/>&amp;</数据>"},
      {false, "<!DOCTYPE 数据>\n<数据/>"},
      {false, "<?pi x?>\n<数据/>"},
      {false, "<?XML version=\"1.0\"?>\n<数据/>"},
      {false, "<!-- a -- b -->\n<数据/>"},
      {false, "\xEF\xBB\xBF<数据/>"},
      // Outside the root.
      {false, ""},
      {false, "  \n"},
      {false, "文字<数据/>"},
      {false, "<数据/>文字"},
      {false, "<数据/><数据/>"},
      {false, "<数据/><![CDATA[x]]>"},
      {false, 字节("<!-- \0 -->\n<数据/>")},
      {false, 字节("<数据><行 名=\"\0\"/></数据>")},
      // Tags that are not well-formed.
      {false, "<数据><行 名=\"1 名2=\"2\"/></数据>"},
      {false, "<数据><行 名=\"1\"名2=\"2\"/></数据>"},
      {false, "<数据><行 名=1/></数据>"},
      {false, "<数据><行 名/></数据>"},
      {false, "<数据><行 =\"1\"/></数据>"},
      {false, "<数据><行/ ></数据>"},
      {false, "<数据>< 行/></数据>"},
      {false, "<数据><1行/></数据>"},
      {false, "<数据><行></行行></数据>"},
      {false, "<数据><行></数></数据>"},
      {false, "<数据><行></数据>"},
      {false, "<数据><行/>"},
      {false, "<数据><行/></数据"},
      {false, "<数据><行/></数据><"},
      // A name too near the end for eight bytes to be read from its start.
      {false, "<数据 a=\"\"/>"},
  };
  for (const 例& 例 : 例表) {
    表格扫描 扫描;
    ASSERT_EQ(扫描.扫描(例.文本), 例.取) << 例.文本;
    if (例.取) {
      EXPECT_EQ(树(扫描.根()), 解析树(例.文本)) << 例.文本;
    } else {
      EXPECT_FALSE(扫描.根());
    }
  }
}

using 两种读法 = 表格环境;

// The same table once in the shape 表格扫描 takes and once with a reference that sends it to the
// parser: the same rows, and errors on the same lines with CR LF line ends.
TEST_F(两种读法, GiveTheSameRowsAndErrors) {
  struct 例 {
    std::string 文本;
    std::string 名字;  // of zombie 1, when the table reads
    std::string 错误;  // what the message holds otherwise
  };
  const std::vector<例> 例表 = {
      {"<数据>\r\n<僵尸 索引=\"1\" 名字=\"甲乙\"/>\r\n</数据>\r\n", "甲乙", ""},
      {"<数据>\r\n<僵尸 索引=\"1\" 名字=\"甲&#x4E59;\"/>\r\n</数据>\r\n", "甲乙", ""},
      {"\xEF\xBB\xBF<数据>\r\n<僵尸 索引=\"1\" 名字=\"甲乙\"/>\r\n</数据>\r\n", "甲乙", ""},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n\r\n<僵尸 索引=\"x\"/>\r\n</数据>\r\n", "",
       "XML/僵尸 line 4, element <僵尸>: attribute \"索引\": \"x\" is not an integer"},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n\r\n<僵尸 索引=\"x\" 名字=\"&amp;\"/>\r\n</数据>\r\n", "",
       "XML/僵尸 line 4, element <僵尸>: attribute \"索引\": \"x\" is not an integer"},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n<僵尸 索引=\"1\"/>\r\n</数据>", "",
       "XML/僵尸 line 3, element <僵尸>: duplicate 索引 1 in the zombie table"},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n<僵尸 索引=\"1\" 名字=\"&lt;\"/>\r\n</数据>", "",
       "XML/僵尸 line 3, element <僵尸>: duplicate 索引 1 in the zombie table"},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n<僵尸 索引=\"2\r\n", "",
       "XML/僵尸 line 3: not well-formed XML: Error parsing element attribute"},
  };
  for (const 例& 例 : 例表) {
    启动({{"XML/僵尸.xml", 例.文本}});
    auto& r = 资源::单例();
    try {
      r.读取僵尸();
      EXPECT_TRUE(例.错误.empty()) << 例.文本;
      EXPECT_EQ(r.僵尸字典.at(1)->名字, 例.名字) << 例.文本;
    } catch (const 表格错误& 错误) {
      EXPECT_EQ(错误.what(), 例.错误) << 例.文本;
      // The rows before the bad one stay.
      EXPECT_EQ(r.僵尸字典.size(), 例.错误.find("not well-formed") == std::string::npos ? 1u : 0u);
    }
  }
}

// A table read from inside the rows of another, as the shared scanner of 方法::读取xml must
// allow: the outer table's rows are still its own afterwards.
TEST_F(两种读法, ATableReadInsideAnotherKeepsBothIntact) {
  启动({{"XML/外.xml", "<数据>\n<行 名=\"甲\"/>\n<行 名=\"乙\"/>\n</数据>\n"},
        {"XML/内.xml", "<数据>\n<格 值=\"一\"/>\n<格 值=\"二\"/>\n<格 值=\"三\"/>\n</数据>\n"}});
  std::vector<std::string> 读到;
  auto 按名 = [&](const auto& 元素, const char* 名) {
    std::string 值;
    for (auto 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
      if (表格文本::名(属性) == 名) 值 = 表格文本::值(属性);
    }
    return 值;
  };
  auto 内行 = [&](const auto& 元素) { 读到.push_back(按名(元素, "值")); };
  auto 外行 = [&](const auto& 元素) {
    读到.push_back(按名(元素, "名"));
    方法::单例().读取xml("内", 内行, 内行);
    读到.push_back(按名(元素, "名"));
  };
  方法::单例().读取xml("外", 外行, 外行);
  EXPECT_EQ(读到,
            (std::vector<std::string>{"甲", "一", "二", "三", "甲", "乙", "一", "二", "三", "乙"}));
}

}  // namespace
