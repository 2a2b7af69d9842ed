// Every kind of malformed table stops the reading with a message naming the file, the line, the
// element and the attribute or key at fault.
#include "core/表格/表格错误.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/方法.h"
#include "data/资源.h"
#include "表格环境.h"

namespace {

using 表格错误测试 = 表格环境;

// One malformed table and what the reader must say about it. 表 serves twice: with ".xml" added it
// names the file to replace, and without it the name the error must report. 行 counts from 1 within
// 文本, so changing the line breaks of a case changes the number expected.
struct 错例 {
  const char* 表;  // the table replaced, by its file name
  std::string 文本;
  int 行;                         // line reported, 0 for none
  std::vector<std::string> 片段;  // what else the message must say
};

std::string 数据(const std::string& 行) {
  return "<数据>\n" + 行 + "\n</数据>\n";
}

const std::vector<错例> 错例表 = {
    // Not text, not XML, not a table.
    {"道具", std::string("\xff\xfe<\0数\0", 8), 0, {"not text"}},
    {"道具", "<数据>\n<消耗品>\n</数据>", 3, {"not well-formed XML"}},
    {"道具", "<表格/>", 1, {"root element is not <数据>"}},
    {"道具", "<数据/>\n<数据/>", 2, {"second root element"}},
    {"道具", "", 0, {"not well-formed XML: no root element"}},
    {"道具", "<!-- 注释 -->\n文字", 0, {"no root element"}},
    {"道具", "<数据/>\n多余", 2, {"text outside <数据>"}},
    {"道具", "文字\n<数据/>", 1, {"text outside <数据>"}},
    {"道具", "<数据/>\n<![CDATA[x]]>", 2, {"text outside <数据>"}},
    // Nodes that are not elements where rows are walked.
    {"僵尸", 数据("<!-- 注释 -->"), 2, {"a comment where an element was expected"}},
    {"等级", 数据("文字"), 2, {"text where an element was expected"}},
    {"道具", 数据("<武器>\n<!-- 注释 -->\n</武器>"), 3, {"a comment", "inside <武器>"}},
    {"家",
     数据("<据点 名字=\"家\">\n<卡牌 名字=\"柜\" 类型=\"0\">\n<?pi x?>\n</卡牌>\n</据点>"),
     4,
     {"a processing instruction", "inside <卡牌>"}},
    // The attribute-to-field rule.
    {"道具",
     数据("<武器>\n<道具 索引=\"1\" 颜色=\"红\"/>\n</武器>"),
     3,
     {"element <道具>", "\"颜色\" names no field"}},
    {"据点",
     数据("<地图 索引=\"3\" 据点字典=\"x\"/>"),
     2,
     {"element <地图>", "\"据点字典\"", "map or a list"}},
    {"道具", 数据("<材料>\n<道具 属性字典=\"x\"/>\n</材料>"), 3, {"\"属性字典\"", "map or a list"}},
    {"僵尸",
     数据("<僵尸 索引=\"abc\"/>"),
     2,
     {"element <僵尸>", "\"索引\": \"abc\" is not an integer"}},
    {"僵尸",
     数据("<僵尸 索引=\"1\" 伤害=\"99999999999\"/>"),
     2,
     {"\"伤害\"", "not an integer in range"}},
    {"等级", 数据("<等级 索引=\"1.5\"/>"), 2, {"\"索引\": \"1.5\" is not an integer"}},
    {"家",
     数据("<据点 名字=\"家\">\n<卡牌 名字=\"柜\" 出现概率=\"0,5\"/>\n</据点>"),
     3,
     {"element <卡牌>", "\"出现概率\": \"0,5\" is not a decimal number"}},
    {"道具",
     数据("<武器>\n<道具 索引=\"1\" 耐久=\"1\" 耐久=\"2\"/>\n</武器>"),
     3,
     {"\"耐久\" given twice"}},
    {"僵尸", 数据("<妖兽 索引=\"1\" 伤害=\"5\" 伤害=\"6\"/>"), 2, {"\"伤害\" given twice"}},
    {"开局",
     数据("<礼包 礼包名称=\"新手\" 免费=\"0\" 免费=\"1\"/>"),
     2,
     {"element <礼包>", "\"免费\" given twice"}},
    {"道具",
     数据("<武器>\n<道具 索引=\"1\" 速度=\"快\"/>\n</武器>"),
     3,
     {"\"速度\": \"快\" is not a decimal number"}},
    // Attributes read by name.
    {"开局",
     数据("<礼包 礼包名称=\"新手\"/>"),
     2,
     {"element <礼包>", "missing attribute \"免费\""}},
    {"开局", 数据("<礼包 免费=\"1\"/>"), 2, {"missing attribute \"礼包名称\""}},
    {"开局",
     数据("<礼包 礼包名称=\"新手\" 免费=\"1\">\n<道具 索引=\"12\"/>\n</礼包>"),
     3,
     {"element <道具>", "missing attribute \"数量\""}},
    {"工作台等级",
     数据("<工作台>\n<等级 等级=\"1\"/>\n</工作台>"),
     2,
     {"element <工作台>", "missing attribute \"类型\""}},
    {"尸潮分级", 数据("<尸潮 索引=\"0\" 名字=\"小\"/>"), 2, {"missing attribute \"绕路\""}},
    {"尸潮分级", 数据("<尸潮 索引=\"0\" 绕路=\"1\"/>"), 2, {"missing attribute \"名字\""}},
    {"尸潮分级",
     数据("<尸潮 索引=\"0\" 名字=\"小\" 绕路=\"1\">\n<僵尸 数量=\"1-2\"/>\n</尸潮>"),
     3,
     {"missing attribute \"僵尸等级\""}},
    {"据点",
     数据("<地图 索引=\"0\">\n<领主/>\n</地图>"),
     3,
     {"element <领主>", "missing attribute \"怪物索引\""}},
    {"家",
     数据("<据点 名字=\"家\">\n<卡牌 名字=\"柜\" 类型=\"0\">\n<消耗品/>\n</卡牌>\n</据点>"),
     4,
     {"element <消耗品>", "missing attribute \"概率\""}},
    // Duplicate keys.
    {"道具",
     数据("<武器>\n<道具 索引=\"1\"/>\n</武器>\n<防具>\n<道具 索引=\"1\"/>\n</防具>"),
     6,
     {"duplicate 索引 1 in the item table"}},
    {"据点",
     数据("<地图 索引=\"0\"/>\n<地图 索引=\"0\"/>"),
     3,
     {"duplicate 索引 0 in the map table"}},
    {"据点",
     数据("<地图 索引=\"0\">\n<据点 名字=\"民居\"/>\n<据点 名字=\"民居\"/>\n</地图>"),
     4,
     {"element <据点>", "duplicate location rule 名字 \"民居\" in map 0"}},
    {"家",
     数据("<据点 名字=\"家\">\n<卡牌 名字=\"床\" 类型=\"2\"/>\n<卡牌 名字=\"床\" "
          "类型=\"2\"/>\n</据点>"),
     4,
     {"duplicate card rule 名字 \"床\" in location rule \"家\""}},
    {"家",
     数据("<据点 名字=\"家\">\n<卡牌 名字=\"柜\">\n<材料 概率=\"1\"/>\n<材料 "
          "概率=\"2\"/>\n</卡牌>\n</据点>"),
     5,
     {"duplicate category \"材料\""}},
    {"僵尸",
     数据("<僵尸 索引=\"4\"/>\n<僵尸 索引=\"4\" 等级=\"2\"/>"),
     3,
     {"duplicate 索引 4 in the zombie table"}},
    {"npc",
     数据("<npc 索引=\"4\"/>\n<npc 索引=\"4\"/>"),
     3,
     {"duplicate 索引 4 in the survivor rule table"}},
    {"尸潮分级",
     数据("<尸潮 索引=\"0\" 名字=\"a\" 绕路=\"1\"/>\n<尸潮 索引=\"0\" 名字=\"b\" 绕路=\"1\"/>"),
     3,
     {"duplicate 索引 0 in the horde table"}},
    {"尸潮分级",
     数据("<尸潮 索引=\"0\" 名字=\"a\" 绕路=\"1\">\n<僵尸 僵尸等级=\"1\" 数量=\"1-2\"/>\n<僵尸 "
          "僵尸等级=\"1\" 数量=\"1-2\"/>\n</尸潮>"),
     4,
     {"duplicate 僵尸等级 1"}},
    {"等级",
     数据("<等级 索引=\"0\"/>\n<等级 索引=\"0\"/>"),
     3,
     {"duplicate 索引 0 in the hero level table"}},
    {"工作台等级",
     数据("<工作台 类型=\"6\"/>\n<工作台 类型=\"6\"/>"),
     3,
     {"duplicate 类型 6 in the workbench table"}},
    {"工作台等级",
     数据("<工作台 类型=\"6\">\n<等级 等级=\"1\"/>\n<等级 等级=\"1\"/>\n</工作台>"),
     4,
     {"duplicate 等级 1 in workbench type 6"}},
    {"开局",
     数据("<礼包 礼包名称=\"新手\" 免费=\"1\">\n<道具 索引=\"12\" 数量=\"1\"/>\n<道具 索引=\"12\" "
          "数量=\"2\"/>\n</礼包>"),
     4,
     {"duplicate item 索引 12 in gift pack \"新手\""}},
    // A gift pack naming an item the item table does not hold.
    {"开局",
     数据("<礼包 礼包名称=\"新手\" 免费=\"1\">\n<道具 索引=\"999\" 数量=\"1\"/>\n</礼包>"),
     2,
     {"element <礼包>", "gift pack \"新手\" holds an item the item table lacks", "999"}},
};

// Each case replaces a single table and then reads the whole set, so the other tables come from
// the fixtures and must read without error up to the one at fault. A new case for a table
// therefore also relies on the fixtures of the tables read before it.
TEST_F(表格错误测试, EachMalformedTableNamesFileLineElementAndAttribute) {
  for (const 错例& 例 : 错例表) {
    // Starting afresh also resets the singletons. Without that, the rows left in 资源 by the
    // previous case would meet the same keys again and raise a duplicate error in place of the one
    // under test.
    启动({{std::string("XML/") + 例.表 + ".xml", 例.文本}});
    std::string 消息;
    try {
      资源::单例().读取表格();
      // ADD_FAILURE records the failure without leaving the function, so one case that reads
      // without error does not hide the results of those after it. The continue skips the message
      // checks, which would only fail again on an empty string.
      ADD_FAILURE() << "no error for " << 例.表 << ":\n" << 例.文本;
      continue;
    } catch (const 表格错误& 错误) {
      消息 = 错误.what();
      // The reported name is the resource path without its extension: "XML/道具", though the file
      // replaced is "XML/道具.xml".
      EXPECT_EQ(错误.文件(), std::string("XML/") + 例.表);
      EXPECT_EQ(错误.行(), 例.行) << 消息;
    }
    const std::string 位置 =
        std::string("XML/") + 例.表 + (例.行 > 0 ? " line " + std::to_string(例.行) : ":");
    EXPECT_EQ(消息.rfind(位置, 0), 0u) << 消息;
    // The fragments are looked for separately and in no set order, which leaves the wording
    // between them free to change.
    for (const std::string& 片段 : 例.片段)
      EXPECT_NE(消息.find(片段), std::string::npos) << 消息 << "\nlacks: " << 片段;
  }
}

// Texts as editors write them: CR LF line ends, a byte-order mark, character references in values.
// The rows read as the XML says, and an error names the line it is on.
TEST_F(表格错误测试, CrLfTextsReadWithTheirReferencesAndErrorsOnTheirLine) {
  // 错误 decides which way a case goes: empty means the table must read and 名字 is compared,
  // otherwise the reading must fail with exactly that message.
  struct 例 {
    std::string 文本;
    std::string 名字;  // of zombie 1, when the table reads
    std::string 错误;  // the message otherwise
  };
  const std::vector<例> 例表 = {
      {"<数据>\r\n<僵尸 索引=\"1\" 名字=\"甲乙\"/>\r\n</数据>\r\n", "甲乙", ""},
      {"<数据>\r\n<僵尸 索引=\"1\" 名字=\"甲&#x4E59;&amp;\"/>\r\n</数据>\r\n", "甲乙&", ""},
      {"\xEF\xBB\xBF<数据>\r\n<僵尸 索引=\"1\" 名字=\"甲乙\"/>\r\n</数据>\r\n", "甲乙", ""},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n\r\n<僵尸 索引=\"x\" 名字=\"&amp;\"/>\r\n</数据>\r\n", "",
       "XML/僵尸 line 4, element <僵尸>: attribute \"索引\": \"x\" is not an integer"},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n<僵尸 索引=\"1\" 名字=\"&lt;\"/>\r\n</数据>", "",
       "XML/僵尸 line 3, element <僵尸>: duplicate 索引 1 in the zombie table"},
      {"<数据>\r\n<僵尸 索引=\"1\"/>\r\n<僵尸 索引=\"2\r\n", "",
       "XML/僵尸 line 3: not well-formed XML: Error parsing element attribute"},
  };
  for (const 例& 例 : 例表) {
    启动({{"XML/僵尸.xml", 例.文本}});
    auto& r = 资源::单例();
    try {
      // Reads the zombie table alone, so the result depends on no other fixture.
      r.读取僵尸();
      EXPECT_TRUE(例.错误.empty()) << 例.文本;
      EXPECT_EQ(r.僵尸字典.at(1)->名字, 例.名字) << 例.文本;
    } catch (const 表格错误& 错误) {
      // Compares the whole message, not fragments. It also catches a good table that is refused,
      // because 错误 is empty there and no message equals it.
      EXPECT_EQ(错误.what(), 例.错误) << 例.文本;
    }
  }
}

TEST_F(表格错误测试, AMissingTableIsAnError) {
  try {
    // The callback does nothing because it must not matter: the error comes from looking up the
    // resource, before there is a document to walk.
    方法::单例().读取xml("无此表", [](const pugi::xml_node&) {});
    FAIL() << "no error";
  } catch (const 表格错误& 错误) {
    EXPECT_EQ(std::string(错误.what()), "XML/无此表: there is no such text resource");
  }
}

// Reading is not rolled back on an error: what was stored before the bad entry stays in 资源, both
// earlier rows of the same table and whole tables read earlier.
TEST_F(表格错误测试, RowsBeforeTheBadEntryStay) {
  启动({{"XML/道具.xml",
         数据("<武器>\n<道具 索引=\"1\"/>\n<道具 索引=\"2\"/>\n</武器>\n<防具>\n<道具 "
              "索引=\"x\"/>\n<道具 索引=\"3\"/>\n</防具>")}});
  auto& r = 资源::单例();
  EXPECT_THROW(r.读取表格(), 表格错误);
  // Items 1 and 2 precede the bad row; item 3 follows it in the same group and is never reached.
  EXPECT_EQ(r.道具字典.size(), 2u);
  // These checks fix the reading order around the item table: the home and the maps come before
  // it, the gift packs after it.
  EXPECT_TRUE(r.家);
  EXPECT_EQ(r.地图字典.size(), 2u);
  EXPECT_TRUE(r.开局礼包列表.empty());
}

}  // namespace
