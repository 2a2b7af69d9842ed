// Everything written in the shipped tables is read: every attribute names a field of the record
// its element becomes (or is one the reader takes by name), and no element sits where the readers
// pass it by. The readers refuse an attribute that names no field, but they skip the attributes of
// the elements they read by name (a gift pack, a horde rule, a workbench type, a lord) and the
// children of the elements they do not walk; a misspelt attribute there would be lost silently.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <type_traits>

#include "data/字段.h"
#include "data/资源.h"
#include "tests/support/engine_fixture.h"

namespace {

using 名集 = std::set<std::string>;

// The names of the fields of R that a table attribute can set (scalars and strings).
template <class R>
const 名集& 可设字段() {
  static const 名集 名 = [] {
    名集 结果;
    R 记录;
    记录.字段([&](const char* n, auto& 成员) {
      using T = std::remove_cvref_t<decltype(成员)>;
      if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) 结果.insert(n);
    });
    return 结果;
  }();
  return 名;
}

名集 并(名集 甲, const 名集& 乙) {
  甲.insert(乙.begin(), 乙.end());
  return 甲;
}

// What the readers make of an element: the attributes it may carry and the reading of its
// children. No 子 means its children are not read.
struct 读法 {
  名集 属性;
  std::function<读法(const pugi::xml_node&)> 子;
};

读法 类别概率() {
  return {{"概率"}, {}};
}
读法 卡牌规则(const pugi::xml_node& 元素) {
  // Only a container (type 0) reads its children, as its category probabilities.
  const bool 容器 = std::string_view(元素.attribute("类型").as_string("0")) == "0";
  return {可设字段<地图据点内卡牌刷新规则>(), 容器
                                                  ? [](const pugi::xml_node&) { return 类别概率(); }
                                                  : std::function<读法(const pugi::xml_node&)>()};
}
读法 据点规则() {
  return {可设字段<地图据点刷新规则>(), 卡牌规则};
}
template <class R>
读法 按名() {
  return {可设字段<R>(), {}};
}

// The reading of each table's rows, the children of "数据".
读法 行读法(const std::string& 表) {
  if (表 == "家") return {{}, [](const pugi::xml_node&) { return 据点规则(); }};
  if (表 == "据点") {
    return {{}, [](const pugi::xml_node&) {
              return 读法{可设字段<地图>(), [](const pugi::xml_node& 子) {
                            if (std::string_view(子.name()) == "领主")
                              return 读法{{"怪物索引"}, {}};
                            return 据点规则();
                          }};
            }};
  }
  if (表 == "道具") {
    // A group's own attributes are not read; "速度" goes through the property.
    return {{}, [](const pugi::xml_node&) {
              return 读法{{}, [](const pugi::xml_node&) {
                            return 读法{并(可设字段<道具>(), {"速度"}), {}};
                          }};
            }};
  }
  if (表 == "开局") {
    return {{}, [](const pugi::xml_node&) {
              return 读法{{"礼包名称", "免费"}, [](const pugi::xml_node&) {
                            return 读法{{"索引", "数量"}, {}};
                          }};
            }};
  }
  if (表 == "尸潮分级") {
    return {{}, [](const pugi::xml_node&) {
              return 读法{{"索引", "名字", "绕路"}, [](const pugi::xml_node&) {
                            return 读法{{"僵尸等级", "数量"}, {}};
                          }};
            }};
  }
  if (表 == "工作台等级") {
    return {{}, [](const pugi::xml_node&) {
              return 读法{{"类型"}, [](const pugi::xml_node&) { return 按名<工作台等级>(); }};
            }};
  }
  if (表 == "僵尸") return {{}, [](const pugi::xml_node&) { return 按名<僵尸>(); }};
  if (表 == "npc") return {{}, [](const pugi::xml_node&) { return 按名<npc生成规则>(); }};
  if (表 == "等级") return {{}, [](const pugi::xml_node&) { return 按名<主角等级>(); }};
  ADD_FAILURE() << "no reading known for table " << 表;
  return {};
}

// Walks 元素 (of the table text 文本) with its reading; 位置 names it in a failure.
void 检查(const pugi::xml_node& 元素, const 读法& 法, const std::string& 文本,
          const std::string& 位置) {
  for (auto 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
    EXPECT_TRUE(法.属性.count(属性.name()))
        << 位置 << ": attribute \"" << 属性.name() << "\" names no field the reader sets";
  }
  for (auto 子 = 元素.first_child(); 子; 子 = 子.next_sibling()) {
    if (子.type() != pugi::node_element) continue;  // the readers refuse those themselves
    const auto 行 = 1 + std::count(文本.begin(), 文本.begin() + 子.offset_debug(), '\n');
    const std::string 子位置 = 位置 + " line " + std::to_string(行) + " <" + 子.name() + ">";
    if (!法.子) {
      ADD_FAILURE() << 子位置 << ": the reader never reads this element";
      continue;
    }
    检查(子, 法.子(子), 文本, 子位置);
  }
}

using 表格属性 = EngineFixture;

TEST_F(表格属性, EveryAttributeOfTheShippedTablesIsReadIntoAField) {
  for (const std::string 表 :
       {"家", "据点", "道具", "开局", "尸潮分级", "僵尸", "npc", "工作台等级", "等级"}) {
    const auto 文本 = eng().resources().Load<engine::TextAsset>("XML/" + 表);
    ASSERT_TRUE(文本) << 表;
    pugi::xml_document 文档;
    ASSERT_TRUE(文档.load_buffer(文本->text.data(), 文本->text.size())) << 表;
    const pugi::xml_node 根 = 文档.child("数据");
    ASSERT_TRUE(根) << 表;
    检查(根, 行读法(表), 文本->text, "XML/" + 表);
  }
}

// The test itself: an attribute no field has, and a child where none is read, are both found.
TEST_F(表格属性, FindsAStrayAttributeAndAnUnreadElement) {
  const std::string 尸潮 = "<数据><尸潮 索引=\"0\" 名字=\"a\" 绕路=\"1\" 绕道=\"2\"/></数据>";
  const std::string 僵尸 = "<数据><僵尸 索引=\"1\"><掉落 索引=\"3\"/></僵尸></数据>";
  pugi::xml_document 尸潮表, 僵尸表;
  ASSERT_TRUE(尸潮表.load_string(尸潮.c_str()));
  ASSERT_TRUE(僵尸表.load_string(僵尸.c_str()));
  ::testing::TestPartResultArray 结果;
  {
    ::testing::ScopedFakeTestPartResultReporter 收集(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &结果);
    检查(尸潮表.child("数据"), 行读法("尸潮分级"), 尸潮, "XML/尸潮分级");
    检查(僵尸表.child("数据"), 行读法("僵尸"), 僵尸, "XML/僵尸");
  }
  ASSERT_EQ(结果.size(), 2);
  EXPECT_NE(std::string(结果.GetTestPartResult(0).message()).find("\"绕道\""), std::string::npos);
  EXPECT_NE(std::string(结果.GetTestPartResult(1).message()).find("<掉落>: the reader never reads"),
            std::string::npos);
}

}  // namespace
