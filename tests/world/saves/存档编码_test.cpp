// The save encoding: every field comes back, shared records stay shared, records of the tables
// come back as private copies, and damaged bytes are refused without a crash.
#include "world/saves/存档编码.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "tests/support/存档样本.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"

namespace {

std::string 内容(const 存档数据& 数据) {
  return std::string(存档编码::拆封(存档编码::编码(数据)));
}

}  // namespace

TEST(存档编码, 往返后每个字段都在) {
  const 存档样本 样本;
  const auto 原 = 样本.数据();
  const std::string 字节 = 存档编码::编码(*原);
  const auto 读回 = 存档编码::解码(字节);
  // The encoding covers every field, so equal bytes mean equal graphs.
  EXPECT_EQ(存档编码::编码(*读回), 字节);

  EXPECT_EQ(读回->存档权重, 7);
  EXPECT_EQ(读回->存档索引, 原->存档索引);
  EXPECT_FALSE(读回->存档key列表.has_value());
  EXPECT_FALSE(读回->每日礼包可领取);
  EXPECT_EQ(读回->下次可领取每日礼包时间, 1'772'000'000);
  EXPECT_EQ(读回->广告通用点, 5);
  ASSERT_EQ(读回->开局礼包列表.size(), 1u);
  EXPECT_TRUE(读回->开局礼包列表[0]->已激活);
  EXPECT_EQ(读回->开局礼包列表[0]->道具索引_道具数量_字典.at(50), 1);
  EXPECT_EQ(读回->开局属性.at("阵法"), 7);
  ASSERT_EQ(读回->存档字典.size(), 2u);
  auto 角 = 读回->玩家();
  ASSERT_TRUE(角);
  EXPECT_EQ(角->_生命, 77);
  EXPECT_EQ(角->等级->最大强化点, 900);
  EXPECT_EQ(角->载具->属性字典.at("载重"), "120");
  EXPECT_EQ(std::get<0>(角->生长据点.at(5)), 1);
  EXPECT_EQ(std::get<1>(角->生长据点.at(5)), 2);
  EXPECT_EQ(角->所在地图->领主索引列表, (std::vector<int>{99, 98}));
  EXPECT_EQ(角->礼包列表, std::vector<std::string>{"码一"});
  // Keys keep their insertion order.
  std::vector<int> 键;
  for (const auto& [索引, 地] : 角->据点列表) 键.push_back(索引);
  std::vector<int> 原键;
  for (const auto& [索引, 地] : 原->玩家()->据点列表) 原键.push_back(索引);
  EXPECT_EQ(键, 原键);
}

// A file of the first format, written by the game before slots kept when they were last played
// and which first-time hints they had seen: 存档样本().数据(2, 1, 3, 2) as it encoded it then.
TEST(存档编码, 第一版的存档读入后新字段取默认值) {
  std::ifstream 流(std::string(LINGXU_SAVE_FIXTURES) + "/第一版存档.bin", std::ios::binary);
  const std::string 文件{std::istreambuf_iterator<char>(流), {}};
  ASSERT_EQ(文件.substr(0, 8), "LXSAVE\r\n");
  int 版本 = 0;
  存档编码::拆封(文件, &版本);
  EXPECT_EQ(版本, 1);
  const auto 读回 = 存档编码::解码(文件);
  // Every field of the first format came back: the sample, whose new fields are at their
  // defaults, encodes to the same bytes.
  EXPECT_EQ(内容(*读回), 内容(*存档样本().数据(2, 1, 3, 2)));
  for (const auto& [键, 角] : 读回->存档字典) {
    EXPECT_EQ(角->上次游玩时间, 0) << 键;
    EXPECT_TRUE(角->已看提示.empty()) << 键;
    for (const auto& [索引, 地] : 角->据点列表) EXPECT_FALSE(地->新发现) << 键;
  }
}

TEST(存档编码, 写出当前格式且不读较新的格式) {
  const auto 数据 = 存档样本().数据(1);
  数据->玩家()->上次游玩时间 = 1'766'000'000;
  数据->玩家()->已看提示 = {"背包", "地图"};
  for (auto& [索引, 地] : 数据->玩家()->据点列表) 地->新发现 = true;
  const std::string 文件 = 存档编码::编码(*数据);
  EXPECT_EQ(文件.substr(0, 8), 存档编码::魔数());
  EXPECT_EQ(存档编码::魔数(), "LXSAV2\r\n");
  const auto 读回 = 存档编码::解码(文件);
  EXPECT_EQ(读回->玩家()->上次游玩时间, 1'766'000'000);
  EXPECT_EQ(读回->玩家()->已看提示, (std::vector<std::string>{"背包", "地图"}));
  ASSERT_FALSE(读回->玩家()->据点列表.empty());
  for (const auto& [索引, 地] : 读回->玩家()->据点列表) EXPECT_TRUE(地->新发现);

  // A file of a later build (the same frame, a higher version) is refused, not misread.
  std::string 较新 = 存档编码::封装(存档编码::拆封(文件));
  较新.replace(0, 8, 存档编码::魔数(存档编码::格式版本 + 1));
  try {
    存档编码::解码(较新);
    FAIL();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("较新"), std::string::npos) << e.what();
  }
}

TEST(存档编码, 共享的对象读回后仍是同一个) {
  const 存档样本 样本;
  const auto 读回 = 存档编码::解码(存档编码::编码(*样本.数据()));
  const auto 角 = 读回->玩家();

  ASSERT_FALSE(角->参战npc.empty());
  for (const auto& [索引, 人] : 角->参战npc) EXPECT_EQ(人, 角->npc列表.at(索引));
  // Lowering the countdown through one map changes it in the other.
  const int 键 = 角->参战npc.begin()->first;
  角->参战npc.at(键)->离队倒计时 -= 5;
  EXPECT_EQ(角->npc列表.at(键)->离队倒计时, 7);
  EXPECT_EQ(角->npc列表.at(键)->武器, 角->npc列表.at(键)->背包.at(0));

  EXPECT_EQ(角->遭遇尸潮, 角->据点列表.at(角->遭遇尸潮->索引));
  bool 找到丧尸 = false;
  for (const auto& [索引, 地] : 角->据点列表) {
    for (const auto& [层, 卡牌] : 地->据点内卡牌) {
      for (const auto& [卡索引, 卡] : 卡牌) {
        找到丧尸 = 找到丧尸 || 卡 == 角->遭遇丧尸;
        if (卡->类型 == 0) {
          EXPECT_EQ(卡->道具_概率,
                    角->所在地图->据点字典.at("楼阁")->据点规则字典.at("柜子")->道具概率);
          EXPECT_EQ(卡->道具字典预处理字典.at("消耗品")[0], 角->背包.at(0));
        }
      }
    }
  }
  EXPECT_TRUE(找到丧尸);
}

TEST(存档编码, 与表共享的记录读回后是私有副本) {
  const 存档样本 样本;
  const auto 读回 = 存档编码::解码(存档编码::编码(*样本.数据()));
  const auto 角 = 读回->玩家();
  EXPECT_NE(角->等级, 样本.等级);
  EXPECT_NE(角->载具, 样本.车);
  EXPECT_EQ(角->载具->名字, "飞剑");
  角->等级->最大强化点 = 1;
  EXPECT_EQ(样本.等级->最大强化点, 900);
  EXPECT_NE(角->遭遇尸潮->尸潮领主, 样本.领主);
  EXPECT_EQ(角->遭遇尸潮->尸潮领主->名字, "尸王");
}

// The writer sums the bytes a few kilobytes at a time as it goes, and copies a long string in one
// piece: a string longer than several of those stretches must leave a file whose checksum holds.
TEST(存档编码, 长内容跨过多段校验仍读得回) {
  const 存档样本 样本;
  auto 数据 = 样本.数据();
  std::string 长(50'000, '\0');
  for (size_t i = 0; i < 长.size(); ++i) 长[i] = static_cast<char>((i * 131 + (i >> 7)) & 0xFF);
  数据->玩家()->礼包列表.push_back(长);
  数据->玩家()->礼包列表.push_back("后");
  const std::string 字节 = 存档编码::编码(*数据);
  const auto 读回 = 存档编码::解码(字节);
  EXPECT_EQ(读回->玩家()->礼包列表, 数据->玩家()->礼包列表);
  // Written again with buffers sized from the previous save: the same bytes.
  EXPECT_EQ(存档编码::编码(*读回), 字节);
}

TEST(存档编码, 截短或改动的内容被拒绝而不崩溃) {
  const 存档样本 样本;
  const std::string 正文 = 内容(*样本.数据(1, 1, 2, 1));
  for (size_t 长度 = 0; 长度 < 正文.size(); 长度 += 7) {
    EXPECT_THROW(存档编码::解码内容(std::string_view(正文).substr(0, 长度)), 存档编码::错误)
        << 长度;
  }
  EXPECT_THROW(存档编码::解码内容(正文 + '\0'), 存档编码::错误);
  // Past the frame's checksum (a hostile file): any outcome but a crash or a runaway allocation.
  const unsigned char 值[] = {0x00, 0x7F, 0xFF, 0x80};
  for (size_t 位置 = 0; 位置 < 正文.size(); 位置 += 2) {
    std::string 坏 = 正文;
    坏[位置] = static_cast<char>(值[位置 / 2 % 4]);
    try {
      存档编码::解码内容(坏);
    } catch (const 存档编码::错误&) {
    }
  }
}

TEST(存档编码, 巨大的个数被拒绝而不分配) {
  存档数据 空;
  std::string 正文 = 内容(空);
  // The first field is an int, the second a string whose 8-byte length follows.
  for (size_t i = 4; i < 12; ++i) 正文[i] = '\x7F';
  try {
    存档编码::解码内容(正文);
    FAIL();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("超过剩余"), std::string::npos) << e.what();
  }
}

TEST(存档编码, 游戏用不了的内容被拒绝) {
  // Bytes the encoder writes for data the game never makes: an empty entry or a missing record
  // that the game would follow, or a number its arithmetic could not take.
  struct 情形 {
    const char* 名;
    void (*改)(存档数据&);
  };
  const 情形 情形们[] = {
      {"存档字典", [](存档数据& 数) { 数.存档字典.insert("空", nullptr); }},
      {"据点列表", [](存档数据& 数) { 数.玩家()->据点列表.insert(1, nullptr); }},
      {"npc列表", [](存档数据& 数) { 数.玩家()->npc列表.insert(1, nullptr); }},
      {"参战npc", [](存档数据& 数) { 数.玩家()->参战npc.insert(1, nullptr); }},
      {"据点内卡牌",
       [](存档数据& 数) { 数.玩家()->据点列表.begin()->second->据点内卡牌[0].insert(1, nullptr); }},
      {"上限",
       [](存档数据& 数) {
         数.玩家()->生长据点.insert(1, {1, std::numeric_limits<int>::max()});
       }},
      // What the game follows: a map, stacks under their own item index, the vehicle of a
      // vehicle location, the zombies and the lord of a horde, party members among the friends.
      {"不在任何地图上", [](存档数据& 数) { 数.玩家()->所在地图.reset(); }},
      {"没有等级", [](存档数据& 数) { 数.玩家()->等级.reset(); }},
      {"背包 中有空项", [](存档数据& 数) { 数.玩家()->背包.begin()->second.reset(); }},
      {"不是其项的索引", [](存档数据& 数) { 数.玩家()->背包.begin()->second->索引 = 3; }},
      {"载具据点没有载具",
       [](存档数据& 数) {
         auto 地 = 数.玩家()->据点列表.begin()->second;
         地->类型 = 2;
         地->d.reset();
       }},
      {"尸潮没有僵尸", [](存档数据& 数) { 数.玩家()->遭遇尸潮->僵尸列表.clear(); }},
      {"尸潮没有领主", [](存档数据& 数) { 数.玩家()->遭遇尸潮->尸潮领主.reset(); }},
      {"丧尸卡牌没有僵尸", [](存档数据& 数) { 数.玩家()->遭遇丧尸->僵尸列表.clear(); }},
      {"不在好友中",
       [](存档数据& 数) { 数.玩家()->npc列表.erase(数.玩家()->参战npc.begin()->first); }},
      // Numbers the game's arithmetic could not take.
      {"时间", [](存档数据& 数) { 数.玩家()->_时间 = std::numeric_limits<int>::max() - 5; }},
      {"属性", [](存档数据& 数) { 数.玩家()->手工 = -100; }},
      {"速度",
       [](存档数据& 数) {
         auto 车 = std::make_shared<道具>(*数.玩家()->载具);  // the stand-in table's own stays
         车->速度(0);
         数.玩家()->载具 = 车;
       }},
      {"冷却", [](存档数据& 数) { 数.玩家()->背包.begin()->second->冷却 = NAN; }},
      {"_强化点",
       [](存档数据& 数) { 数.玩家()->_强化点 = std::numeric_limits<std::int64_t>::max(); }},
      {"地图当前探索度", [](存档数据& 数) { 数.玩家()->所在地图->当前探索度 = 11; }},
  };
  const 存档样本 样本;
  for (const auto& 例 : 情形们) {
    SCOPED_TRACE(例.名);
    const auto 数据 = 样本.数据();
    例.改(*数据);
    try {
      存档编码::解码(存档编码::编码(*数据));
      ADD_FAILURE();
    } catch (const 存档编码::错误& e) {
      EXPECT_NE(std::string(e.what()).find(例.名), std::string::npos) << e.what();
    }
  }
}

TEST(存档编码, 引用别种记录的内容被拒绝) {
  存档数据 数据;
  auto 角 = std::make_shared<玩家>();
  角->等级 = std::make_shared<主角等级>();  // the second object of the file, after the slot
  auto 车 = std::make_shared<道具>();
  车->索引 = 1;
  车->速度(1);
  角->背包.insert(1, 车);
  角->所在地图 = std::make_shared<地图>();
  角->所在地图->探索度 = 1;
  角->生命上限 = 角->疲劳上限 = 角->饥饿上限 = 角->水分上限 = 1;
  数据.存档字典.insert("键", 角);
  数据.存档索引 = "键";
  const std::string 无车 = 内容(数据);
  角->载具 = 车;  // written as a reference to the backpack's item: same length, other bytes
  std::string 有车 = 内容(数据);
  ASSERT_EQ(无车.size(), 有车.size());
  size_t 位置 = 0;
  while (无车[位置] == 有车[位置]) ++位置;
  const auto 读回 = 存档编码::解码内容(有车);
  EXPECT_EQ(读回->玩家()->载具, 读回->玩家()->背包.at(1));

  有车[位置] = 2;  // the vehicle now names the hero-level record
  try {
    存档编码::解码内容(有车);
    FAIL();
  } catch (const 存档编码::错误& e) {
    EXPECT_NE(std::string(e.what()).find("类型不符"), std::string::npos) << e.what();
  }
  有车[位置] = 9;  // an object not read yet
  EXPECT_THROW(存档编码::解码内容(有车), 存档编码::错误);
}

TEST(深拷贝, 改动副本不影响原件) {
  const 存档样本 样本;
  auto 副本 = 深拷贝(样本.车);
  ASSERT_NE(副本, 样本.车);
  副本->数量 = 9;
  副本->属性字典.at("载重") = "1";
  EXPECT_EQ(样本.车->数量, 0);
  EXPECT_EQ(样本.车->属性字典.at("载重"), "120");
  EXPECT_EQ(深拷贝(std::shared_ptr<道具>()), nullptr);
}

TEST(深拷贝, 图内的共享仍共享且不指回原件) {
  const 存档样本 样本;
  const auto 原 = 样本.角色("键");
  const auto 副本 = 深拷贝(原);
  EXPECT_NE(副本->遭遇尸潮, 原->遭遇尸潮);
  EXPECT_EQ(副本->遭遇尸潮, 副本->据点列表.at(副本->遭遇尸潮->索引));
  const int 键 = 副本->参战npc.begin()->first;
  EXPECT_EQ(副本->参战npc.at(键), 副本->npc列表.at(键));
  EXPECT_NE(副本->npc列表.at(键), 原->npc列表.at(键));
  EXPECT_NE(副本->等级, 样本.等级);

  // A map copied with its rules: the card rule keeps one category map of its own.
  const auto 图 = 深拷贝(原->所在地图);
  const auto& 柜 = 图->据点字典.at("楼阁")->据点规则字典.at("柜子");
  EXPECT_NE(柜, 样本.柜规则);
  EXPECT_NE(柜->道具概率, 样本.柜规则->道具概率);
  EXPECT_EQ(柜->道具概率->at("材料"), 0.9f);
}

TEST(序列化, 字节读回同样的记录) {
  const 存档样本 样本;
  const std::string 字节 = 序列化(样本.台);
  const auto 台 = 反序列化<工作台等级>(字节);
  ASSERT_EQ(台->烹饪列表.size(), 1u);
  EXPECT_EQ(std::get<0>(台->烹饪列表[0]), "灵米");
  EXPECT_EQ(std::get<2>(台->烹饪列表[0]), 0.5f);
  EXPECT_THROW(反序列化<工作台等级>(字节.substr(0, 字节.size() - 1)), 存档编码::错误);
}

TEST(存档编码, 分段拼成的文件每个存档各有表记录的副本而存档内的共享不变) {
  const 存档样本 样本;  // its slots share the records of its stand-in tables
  const auto 原 = 样本.数据(2);
  const auto 头尾 = 存档编码::编码头尾(*原);
  std::vector<存档编码::存档片段> 存档们;
  for (const auto& [键, 角] : 原->存档字典) 存档们.push_back(存档编码::编码存档项(键, 角));
  std::vector<const 存档编码::存档片段*> 次序{&头尾.头};
  for (const auto& 片 : 存档们) 次序.push_back(&片);
  次序.push_back(&头尾.尾);
  const auto 读回 = 存档编码::解码(存档编码::拼接(次序));

  ASSERT_EQ(读回->存档字典.size(), 2u);
  const auto& 甲 = 读回->存档字典.begin()->second;
  const auto& 乙 = std::next(读回->存档字典.begin())->second;
  EXPECT_NE(甲->等级, 乙->等级);
  EXPECT_EQ(甲->等级->最大强化点, 900);
  EXPECT_EQ(乙->载具->名字, "飞剑");
  for (const auto& 角 : {甲, 乙}) {
    EXPECT_EQ(角->参战npc.begin()->second, 角->npc列表.at(角->参战npc.begin()->first));
    EXPECT_EQ(角->遭遇尸潮, 角->据点列表.at(角->遭遇尸潮->索引));
  }
  ASSERT_EQ(读回->开局礼包列表.size(), 1u);
  EXPECT_EQ(读回->开局礼包列表[0]->名称, "新手包");
  EXPECT_EQ(读回->开局属性.at("阵法"), 7);
}
