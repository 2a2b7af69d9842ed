// The world on the shipped tables: over many seeds, exploring every map to its capacity and making
// every kind of location, card and survivor the tables describe meets every data condition the
// generators rely on, and no two identities are ever equal.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/单例.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"
#include "world/saves/存档数据.h"
#include "world/saves/深拷贝.h"
#include "world/据点类型.h"
#include "world/玩家.h"

namespace {

// Each seed runs with its own engine, its own temporary directory and an empty 已见_, so repeats are
// looked for within one seed and not across seeds.
class ShippedContentTest : public ::testing::TestWithParam<uint64_t> {
 protected:
  void SetUp() override {
    目录_ = std::filesystem::temp_directory_path() /
            ("lingxu-content-" + std::to_string(GetParam()) + "-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(目录_);
    auto 服务 = engine::MakeHeadlessServices(目录_, GetParam());
    服务.log->set_echo(false);
    引擎_ = std::make_unique<engine::Engine>(std::move(服务));
    for (auto& 根 : engine::DefaultResourceRoots()) 引擎_->resources().AddRoot(根);
    资源::单例().读取表格();
  }
  void TearDown() override {
    // The engine, which was built on services using 目录_, goes before the singletons are reset and
    // the directory is removed. The error_code form keeps a failed removal from throwing out of
    // the teardown.
    引擎_.reset();
    单例重置::全部();
    std::error_code 错误;
    std::filesystem::remove_all(目录_, 错误);
  }

  // Records the identity of a location and of everything on its floors.
  void 登记(const 据点& 地点) {
    登记号(地点.索引);
    for (auto& [层号, 层] : 地点.据点内卡牌) {
      for (auto& [卡号, 卡] : 层) 登记(*卡);
    }
  }
  void 登记(const 据点2& 卡) {
    登记号(卡.索引);
    if (卡.npc) 登记号(卡.npc->索引);
  }
  void 登记号(int 索引) {
    EXPECT_TRUE(已见_.insert(索引).second) << "identity " << 索引 << " repeats";
  }

 private:
  std::filesystem::path 目录_;
  std::unique_ptr<engine::Engine> 引擎_;
  std::set<int> 已见_;
};

TEST_P(ShippedContentTest, EveryMapExploresToCapacityAndEveryKindCanBeMade) {
  auto& 资 = 资源::单例();
  ASSERT_FALSE(资.地图字典.empty());
  auto 角色 = std::make_shared<玩家>();
  角色->初始化();
  资.cd = std::make_shared<存档数据>();
  资.cd->添加存档(角色, "2026-01-01 00:00:00");
  for (auto& [索引, 地点] : 角色->据点列表) 登记(*地点);

  for (auto& [图号, 图] : 资.地图字典) {
    // Exploring raises 当前探索度 on this copy, so the table's 图 stays as the figure to compare with.
    角色->所在地图 = 深拷贝(图);
    角色->据点列表.clear();
    // The bound of 200000 turns a map that stops advancing into a failed check below instead of an
    // endless loop.
    for (int 次 = 0; 次 < 200000 && 角色->所在地图->当前探索度 < 角色->所在地图->探索度; ++次) {
      角色->更新地图据点数据();
    }
    EXPECT_EQ(角色->所在地图->当前探索度, 图->探索度) << "map " << 图号;
    // Each point of exploration must have added one location, which is why the list is emptied
    // before each map.
    EXPECT_EQ(static_cast<int>(角色->据点列表.size()), 图->探索度) << "map " << 图号;
    for (auto& [索引, 地点] : 角色->据点列表) {
      登记(*地点);
      (void)地点->介绍(*角色);
      for (auto& [层号, 层] : 地点->据点内卡牌) {
        for (auto& [卡号, 卡] : 层) {
          if (卡->类型 == 卡牌类型::柜子) {
            EXPECT_TRUE(角色->选择道具(*卡));
          }
        }
      }
    }

    for (auto& [名字, 规则] : 图->据点字典) {
      登记(据点(规则, 据点类型::建筑));
      for (auto& [卡名, 卡牌规则] : 规则->据点规则字典) 登记(据点2(卡牌规则));
      // "1-3" gives 低 1 and 高 3. Without a dash, find returns npos and npos + 1 wraps to 0, so "2"
      // gives 2 for both.
      const auto 横线 = 规则->npc等级.find('-');
      const int 低 = std::stoi(规则->npc等级.substr(0, 横线));
      const int 高 = std::stoi(规则->npc等级.substr(横线 + 1));
      for (int 级 = 低; 级 <= 高; ++级) 登记(据点2(级));
    }
    for (int 领主 : 图->领主索引列表) {
      for (auto& [号, 尸潮规则] : 资.尸潮字典) 登记(据点(尸潮规则, 领主));
    }
  }
  // The first argument is the horde's level, so table entry 0 makes a horde of level 1.
  for (auto& [号, 尸潮规则] : 资.尸潮字典) 登记(据点(号 + 1, 尸潮规则));
  登记(据点(资.家, 据点类型::家));
  for (auto& [号, 物品] : 资.道具字典) {
    if (物品->类别 == "载具") 登记(据点(物品));
  }
}

// Range leaves out its end, so the seeds are 1 to 10.
INSTANTIATE_TEST_SUITE_P(Seeds, ShippedContentTest, ::testing::Range<uint64_t>(1, 11));

}  // namespace
