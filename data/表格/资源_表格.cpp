// The nine table readers of 资源. Table reading lives in the two 表格/ folders: core/表格 reads
// a table's XML document (方法::读取xml: well-formedness, the root "数据", rows that are elements,
// the file and line of an error, 表格错误), data/表格 turns its rows into records (the readers
// here, and 字段赋值 for the attribute-to-field rule and its strict conversions).
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/方法.h"
#include "core/表格/表格错误.h"
#include "data/表格/字段赋值.h"
#include "data/资源.h"

namespace {
using 节点 = pugi::xml_node;

// Reads the table 文件名 with 读行 for each row.
void 按行读取(const char* 文件名, const std::function<void(const 节点&)>& 读行) {
  方法::单例().读取xml(文件名, 读行);
}

// Every child of 父 is an element; anything else among them stops the reading.
template <class F>
void 逐个子元素(const 节点& 父, F&& 处理) {
  for (节点 子 = 父.first_child(); 子; 子 = 子.next_sibling()) {
    if (子.type() != pugi::node_element) throw 表格错误::非元素(子);
    处理(子);
  }
}

// An attribute the reader reads by name. Given twice, it is not well-formed XML, though the parser
// takes it.
pugi::xml_attribute 必需属性(const 节点& 行, const char* 名) {
  const pugi::xml_attribute 属性 = 行.attribute(名);
  if (!属性) throw 表格错误("missing attribute \"" + std::string(名) + "\"", 行);
  for (auto 后 = 属性.next_attribute(); 后; 后 = 后.next_attribute()) {
    if (std::strcmp(后.name(), 名) == 0)
      throw 表格错误("attribute \"" + std::string(名) + "\" given twice", 行);
  }
  return 属性;
}
std::int32_t 必需整数(const 节点& 行, const char* 名) {
  return 表格文本::整数(必需属性(行, 名), 行);
}

template <class K>
std::string 键文本(const K& 键) {
  if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return "\"" + std::string(std::string_view(键)) + "\"";
  } else {
    return std::to_string(键);
  }
}

// Adds 值 under 键; a key already present is an error on 元素 naming the key and the table. The
// table's name is only worked out for the message. A string key may come as a string_view: it is
// made into a string once it is known to be new.
template <class K, class V, class 键类, class 名称>
void 加入(有序字典<K, V>& 字典, const 键类& 键, V 值, const 节点& 元素, const char* 键名,
          名称&& 表名) {
  if (字典.contains(键)) {
    throw 表格错误(
        "duplicate " + std::string(键名) + " " + 键文本(键) + " in " + std::string(表名()), 元素);
  }
  字典.追加新键(键, std::move(值));
}

template <class R>
std::shared_ptr<R> 按名读取(const 节点& 元素) {
  auto 记录 = std::make_shared<R>();
  字段赋值<R>::设置全部(*记录, 元素);
  return 记录;
}

// A card rule; a container (type 0) also takes its category probabilities from its children.
std::shared_ptr<地图据点内卡牌刷新规则> 读取卡牌规则(const 节点& 元素) {
  auto 规则 = 按名读取<地图据点内卡牌刷新规则>(元素);
  if (规则->类型 != 0) return 规则;
  逐个子元素(元素, [&](const 节点& 类别) {
    const float 概率 = 表格文本::小数(必需属性(类别, "概率"), 类别);
    加入(*规则->道具概率, std::string_view(类别.name()), 概率, 类别, "category",
         [&] { return "the item probabilities of card rule \"" + 规则->名字 + "\""; });
  });
  return 规则;
}

// A location rule with its card rules, as in the home file and under a map.
std::shared_ptr<地图据点刷新规则> 读取据点规则(const 节点& 元素) {
  auto 规则 = 按名读取<地图据点刷新规则>(元素);
  逐个子元素(元素, [&](const 节点& 卡牌) {
    auto 卡牌规则 = 读取卡牌规则(卡牌);
    const std::string_view 名字 = 卡牌规则->名字;  // the record keeps its place when moved in
    加入(规则->据点规则字典, 名字, std::move(卡牌规则), 卡牌, "card rule 名字",
         [&] { return "location rule \"" + 规则->名字 + "\""; });
  });
  return 规则;
}
}  // namespace

void 资源::初始化资源() {
  if (!读取存档)
    throw std::logic_error("资源::读取存档 is not installed: nothing can load the save file");
  读取表格();
  // An empty home file reads, but a new game has no home to give the player.
  if (!家) throw 表格错误("XML/家: the table holds no location rule; the player's home needs one");
  cd = 读取存档();
}

void 资源::读取表格() {
  读取家();
  读取地图();
  读取道具();
  读取开局礼包();
  读取尸潮级别();
  读取僵尸();
  读取npc();
  读取工作台等级();
  读取主角等级();
}

void 资源::读取家() {
  按行读取("家", [&](const 节点& 元素) { 家 = 读取据点规则(元素); });
}

void 资源::读取地图() {
  按行读取("据点", [&](const 节点& 元素) {
    auto 图 = 按名读取<地图>(元素);
    逐个子元素(元素, [&](const 节点& 子) {
      if (std::strcmp(子.name(), "领主") == 0) {
        图->领主索引列表.push_back(必需整数(子, "怪物索引"));
        return;
      }
      auto 规则 = 读取据点规则(子);
      const std::string_view 名字 = 规则->名字;
      加入(图->据点字典, 名字, std::move(规则), 子, "location rule 名字",
           [&] { return "map " + std::to_string(图->索引); });
    });
    const std::int32_t 索引 = 图->索引;
    加入(地图字典, 索引, std::move(图), 元素, "索引", [&] { return "the map table"; });
  });
}

void 资源::读取道具() {
  // "索引" and "名字" are the two attributes 属性字典 leaves out.
  static const int 索引位置 = 字段赋值<道具>::位置于("索引");
  static const int 名字位置 = 字段赋值<道具>::位置于("名字");
  // "速度" goes through the property and takes the spare bit of the fields met.
  constexpr int 速度位 = 字段赋值<道具>::最多字段;
  按行读取("道具", [&](const 节点& 组) {
    const std::string 类别(组.name());
    逐个子元素(组, [&](const 节点& 元素) {
      auto 物品 = std::make_shared<道具>();
      物品->类别 = 类别;
      // One bit per field met, so that an attribute given twice is caught without a search.
      std::uint64_t 已读 = 0;
      for (auto 属性 = 元素.first_attribute(); 属性; 属性 = 属性.next_attribute()) {
        const std::string_view 名 = 属性.name();
        int 位 = 字段赋值<道具>::位置于(名);
        if (位 < 0 && 名 == "速度") {
          物品->速度(表格文本::小数(属性, 元素));
          位 = 速度位;
        } else {
          字段赋值<道具>::设置在(*物品, 位, 属性, 元素);
        }
        if (已读 & (std::uint64_t{1} << 位)) {
          throw 表格错误("attribute \"" + std::string(名) + "\" given twice", 元素);
        }
        已读 |= std::uint64_t{1} << 位;
        if (位 != 索引位置 && 位 != 名字位置)
          物品->属性字典.追加新键(名, std::string_view(属性.value()));
      }
      物品->耐久上限 = 物品->耐久;
      const std::int32_t 索引 = 物品->索引;
      加入(道具字典, 索引, std::move(物品), 元素, "索引", [&] { return "the item table"; });
    });
  });
}

void 资源::读取开局礼包() {
  按行读取("开局", [&](const 节点& 元素) {
    auto 礼包 = std::make_shared<开局礼包>();
    礼包->名称 = 必需属性(元素, "礼包名称").value();
    礼包->免费 = std::string_view(必需属性(元素, "免费").value()) == "1";
    逐个子元素(元素, [&](const 节点& 子) {
      const std::int32_t 索引 = 必需整数(子, "索引");
      加入(礼包->道具索引_道具数量_字典, 索引, 必需整数(子, "数量"), 子, "item 索引",
           [&] { return "gift pack \"" + 礼包->名称 + "\""; });
    });
    try {
      礼包->更新礼包介绍();
    } catch (const std::out_of_range& 错误) {
      throw 表格错误("gift pack \"" + 礼包->名称 + "\" holds an item the item table lacks (" +
                         错误.what() + ")",
                     元素);
    }
    开局礼包列表.push_back(std::move(礼包));
  });
}

void 资源::读取尸潮级别() {
  按行读取("尸潮分级", [&](const 节点& 元素) {
    auto 规则 = std::make_shared<尸潮生成规则>();
    规则->索引 = 必需整数(元素, "索引");
    规则->名字 = 必需属性(元素, "名字").value();
    规则->绕路 = 必需整数(元素, "绕路");
    逐个子元素(元素, [&](const 节点& 子) {
      const std::int32_t 等级 = 必需整数(子, "僵尸等级");
      加入(规则->僵尸等级_僵尸数量_字典, 等级, std::string(必需属性(子, "数量").value()), 子,
           "僵尸等级", [&] { return "horde rule " + std::to_string(规则->索引); });
    });
    const std::int32_t 索引 = 规则->索引;
    加入(尸潮字典, 索引, std::move(规则), 元素, "索引", [&] { return "the horde table"; });
  });
}

void 资源::读取僵尸() {
  按行读取("僵尸", [&](const 节点& 元素) {
    auto 怪 = 按名读取<僵尸>(元素);
    怪->血量上限 = 怪->血量;
    加入(僵尸字典, 怪->索引, 怪, 元素, "索引", [&] { return "the zombie table"; });
    等级_索引_僵尸[怪->等级].insert(怪->索引, 怪);
  });
}

void 资源::读取npc() {
  按行读取("npc", [&](const 节点& 元素) {
    auto 规则 = 按名读取<npc生成规则>(元素);
    const std::int32_t 索引 = 规则->索引;
    加入(npc生成规则字典, 索引, std::move(规则), 元素, "索引",
         [&] { return "the survivor rule table"; });
  });
}

void 资源::读取工作台等级() {
  按行读取("工作台等级", [&](const 节点& 类型元素) {
    const std::int32_t 类型 = 必需整数(类型元素, "类型");
    加入(工作台类型_等级_字典, 类型, {}, 类型元素, "类型", [&] { return "the workbench table"; });
    auto& 等级表 = 工作台类型_等级_字典.at(类型);
    逐个子元素(类型元素, [&](const 节点& 元素) {
      auto 行 = 按名读取<工作台等级>(元素);
      const std::int32_t 等级 = 行->等级;
      加入(等级表, 等级, std::move(行), 元素, "等级",
           [&] { return "workbench type " + std::to_string(类型); });
    });
  });
}

void 资源::读取主角等级() {
  按行读取("等级", [&](const 节点& 元素) {
    auto 行 = 按名读取<主角等级>(元素);
    const std::int32_t 索引 = 行->索引;
    加入(主角等级字典, 索引, std::move(行), 元素, "索引", [&] { return "the hero level table"; });
  });
}
