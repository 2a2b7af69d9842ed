// The save manager: which file is loaded, writes taken at the end of the frame, weights, and what
// happens to files that cannot be read or written.
#include "world/saves/存档.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <string_view>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "data/资源.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/存档样本.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档文件.h"
#include "world/saves/存档编码.h"
#include "world/世界钩子.h"
#include "world/索引分配.h"

namespace {

class 存档测试 : public EngineFixture {
 protected:
  engine::Files& 文件() { return *eng().services().files; }
  存档& 管理() { return 存档::单例(); }
  std::shared_ptr<存档数据>& cd() { return 资源::单例().cd; }
  std::shared_ptr<存档数据> 正式文件() {
    return 存档编码::解码(文件().Read(存档文件::正式存档名).value_or(""));
  }
  void 放入(const char* 名, const std::string& 字节) { ASSERT_TRUE(文件().Write(名, 字节, false)); }
  // A request, the end of its frame, and the file work that frame started.
  void 存下() {
    管理().保存存档();
    eng().Tick();
    管理().等待写完();
  }
  std::string 正式字节() { return 文件().Read(存档文件::正式存档名).value_or(""); }
  std::vector<std::string> 搁置的文件() {
    std::vector<std::string> 名;
    for (const auto& 项 : std::filesystem::directory_iterator(dataDir())) {
      const std::string 文件名 = 项.path().filename().string();
      if (文件名.find(".损坏-") != std::string::npos) 名.push_back(文件名);
    }
    return 名;
  }
  存档样本 样本;
};

}  // namespace

TEST_F(存档测试, 首次启动新建数据) {
  for (bool 免费 : {true, false, true}) {
    auto 包 = std::make_shared<开局礼包>();
    包->免费 = 免费;
    资源::单例().开局礼包列表.push_back(包);
  }
  const auto 数据 = 管理().读取存档();
  EXPECT_TRUE(logs().Contains("存档文件不存在或已损坏，新建存档数据"));
  EXPECT_TRUE(数据->存档字典.empty());
  EXPECT_EQ(数据->通用点, 20);
  EXPECT_EQ(数据->基础通用点, 20);
  EXPECT_EQ(数据->广告通用点, 0);
  EXPECT_TRUE(数据->每日礼包可领取);
  ASSERT_EQ(数据->开局属性.size(), 10u);
  auto 名 = 数据->属性名称.begin();
  for (const auto& [属性, 值] : 数据->开局属性) {
    EXPECT_EQ(属性, *名++);
    EXPECT_GE(值, 0);
    EXPECT_LE(值, 50);
  }
  EXPECT_EQ(数据->属性名称[0], "战法");
  EXPECT_EQ(数据->属性名称[9], "阵法");
  ASSERT_EQ(数据->开局礼包列表.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(数据->开局礼包列表[i]->已激活, 资源::单例().开局礼包列表[i]->免费);
    EXPECT_NE(数据->开局礼包列表[i], 资源::单例().开局礼包列表[i]);
  }
  EXPECT_TRUE(搁置的文件().empty());
}

TEST_F(存档测试, 开局默认值在用过的数据上重新生效) {
  for (bool 免费 : {false, true}) {
    auto 包 = std::make_shared<开局礼包>();
    包->免费 = 免费;
    资源::单例().开局礼包列表.push_back(包);
  }
  const auto 数据 = 样本.数据();
  数据->广告通用点 = 30;
  数据->更新通用点();
  EXPECT_EQ(数据->通用点, 数据->基础通用点 + 30);
  数据->开局属性.clear();
  数据->开局属性.insert("旧属性", 99);

  数据->初始化开局数据();
  EXPECT_EQ(数据->广告通用点, 0);
  EXPECT_EQ(数据->通用点, 20);
  EXPECT_EQ(数据->基础通用点, 20);
  ASSERT_EQ(数据->开局礼包列表.size(), 2u);
  EXPECT_FALSE(数据->开局礼包列表[0]->已激活);
  EXPECT_TRUE(数据->开局礼包列表[1]->已激活);
  ASSERT_EQ(数据->开局属性.size(), 10u);
  EXPECT_FALSE(数据->开局属性.contains("旧属性"));
  数据->初始化开局属性(4, 4);
  for (const auto& [属性, 值] : 数据->开局属性) EXPECT_EQ(值, 4) << 属性;
}

TEST_F(存档测试, 正式存档坏而临时存档好时读临时存档并保住两份) {
  放入(存档文件::正式存档名, "损坏的正式存档");
  放入(存档文件::临时存档名, 存档编码::编码(*样本.数据()));
  const auto 数据 = 管理().读取存档();
  ASSERT_TRUE(数据);
  EXPECT_EQ(数据->存档字典.size(), 2u);
  EXPECT_TRUE(logs().Contains("读取存档文件失败："));
  EXPECT_TRUE(logs().Contains("成功读取临时存档文件"));
  EXPECT_FALSE(logs().Contains("成功读取正式存档文件"));
  // The bad formal file is kept aside; the good temporary one became the formal one, so the
  // next write cannot truncate the only good copy.
  ASSERT_EQ(搁置的文件().size(), 1u);
  EXPECT_EQ(文件().Read(搁置的文件()[0]), "损坏的正式存档");
  EXPECT_EQ(正式文件()->存档字典.size(), 2u);
  EXPECT_FALSE(文件().Exists(存档文件::临时存档名));
}

TEST_F(存档测试, 正式存档好时读正式存档且新身份高于读到的) {
  const auto 原 = 样本.数据(1);
  原->玩家()->生长据点.insert(1, {1, 5'000'000});
  放入(存档文件::正式存档名, 存档编码::编码(*原));
  放入(存档文件::临时存档名, "半截");
  const auto 数据 = 管理().读取存档();
  EXPECT_EQ(数据->存档字典.size(), 1u);
  EXPECT_TRUE(logs().Contains("成功读取正式存档文件"));
  EXPECT_TRUE(搁置的文件().empty());
  EXPECT_EQ(数据->最大索引(), 5'000'000);
  EXPECT_GT(索引分配::新索引(), 5'000'000);
}

TEST_F(存档测试, 身份已到上限的存档被搁置而不溢出) {
  const auto 原 = 样本.数据(1);
  原->玩家()->生长据点.insert(1, {1, std::numeric_limits<int>::max()});
  const std::string 字节 = 存档编码::编码(*原);
  放入(存档文件::正式存档名, 字节);
  const auto 数据 = 管理().读取存档();
  EXPECT_TRUE(logs().Contains("上限"));
  EXPECT_TRUE(数据->存档字典.empty());
  ASSERT_EQ(搁置的文件().size(), 1u);
  EXPECT_EQ(文件().Read(搁置的文件()[0]), 字节);
}

TEST_F(存档测试, 两个文件各种状态下读哪个搁置哪个) {
  // nullptr: no such file. The loaded data has two slots from a good file, none when fresh.
  struct 情形 {
    const char* 正式;
    const char* 临时;
    const char* 日志;
    size_t 搁置数;
    size_t 存档数;
  };
  const std::string 好 = 存档编码::编码(*样本.数据());
  const 情形 情形们[] = {
      {"好", "好", "成功读取正式存档文件", 0, 2},
      {nullptr, "好", "成功读取临时存档文件", 0, 2},
      // A temporary file that does not read back is a write cut short: deleted, not set aside.
      {nullptr, "坏", "临时存档文件写入未完成，已删除", 0, 0},
      {"坏", "坏", "临时存档文件写入未完成，已删除", 1, 0},
      {"坏", nullptr, "存档文件不存在或已损坏，新建存档数据", 1, 0},
  };
  for (const auto& 例 : 情形们) {
    SCOPED_TRACE(std::string(例.正式 ? 例.正式 : "无") + "/" + (例.临时 ? 例.临时 : "无"));
    for (const auto& 项 : std::filesystem::directory_iterator(dataDir())) {
      std::filesystem::remove_all(项.path());
    }
    for (const auto& [名, 状态] :
         {std::pair{存档文件::正式存档名, 例.正式}, std::pair{存档文件::临时存档名, 例.临时}}) {
      if (状态) 放入(名, std::string(状态) == "好" ? 好 : "坏");
    }
    RestartEngine();
    const auto 数据 = 管理().读取存档();
    EXPECT_TRUE(logs().Contains(例.日志));
    EXPECT_EQ(数据->存档字典.size(), 例.存档数);
    EXPECT_EQ(搁置的文件().size(), 例.搁置数);
    if (例.临时 && std::string(例.临时) == "坏") {
      EXPECT_FALSE(文件().Read(存档文件::临时存档名));
    }
    // Whatever was loaded is now the formal file, so the next write cannot destroy it.
    if (例.存档数 > 0) {
      EXPECT_EQ(正式文件()->存档字典.size(), 例.存档数);
    }
  }
}

TEST_F(存档测试, 读到的存档留作备份而两份都坏时读备份) {
  const auto 原 = 样本.数据();
  const std::string 好 = 存档编码::编码(*原);
  放入(存档文件::正式存档名, 好);
  cd() = 管理().读取存档();
  EXPECT_TRUE(管理().上次读取().搁置的文件.empty());
  EXPECT_FALSE(管理().上次读取().从备份恢复);
  cd()->通用点 = 3;
  存下();  // a later write leaves the backup as it loaded
  EXPECT_EQ(正式文件()->通用点, 3);
  EXPECT_EQ(文件().Read(存档文件::备份存档名), 好);

  // The game ends (writing once more), then both files go bad.
  StopEngine();
  const engine::Files 目录(dataDir());
  ASSERT_TRUE(目录.Write(存档文件::正式存档名, "坏的正式存档", false));
  ASSERT_TRUE(目录.Write(存档文件::临时存档名, "坏的临时存档", false));
  StartEngine();
  cd() = 管理().读取存档();
  EXPECT_TRUE(logs().Contains("成功读取备份存档文件"));
  EXPECT_EQ(cd()->存档字典.size(), 2u);
  EXPECT_EQ(cd()->通用点, 25);
  const auto& 情况 = 管理().上次读取();
  EXPECT_TRUE(情况.从备份恢复);
  ASSERT_EQ(情况.搁置的文件.size(), 1u);
  EXPECT_EQ(文件().Read(情况.搁置的文件[0]), "坏的正式存档");

  // With the backup bad too, all three are set aside and the game starts afresh.
  cd().reset();
  StopEngine();
  ASSERT_TRUE(目录.Write(存档文件::备份存档名, "坏的备份", false));
  StartEngine();
  cd() = 管理().读取存档();
  EXPECT_TRUE(cd()->存档字典.empty());
  EXPECT_FALSE(管理().上次读取().从备份恢复);
  ASSERT_EQ(管理().上次读取().搁置的文件.size(), 1u);
  EXPECT_EQ(文件().Read(管理().上次读取().搁置的文件[0]), "坏的备份");
}

TEST_F(存档测试, 读取时按现在的表补齐背包并去掉表里没有的领主) {
  资源::单例().读取表格();
  const auto& 道具表 = 资源::单例().道具字典;
  const int 领主 = 资源::单例().僵尸字典.begin()->first;
  const auto 原 = 样本.数据(1);
  原->玩家()->背包.at(0)->数量 = 6;
  原->玩家()->所在地图->领主索引列表 = {99999, 领主};
  放入(存档文件::正式存档名, 存档编码::编码(*原));
  const auto 数据 = 管理().读取存档();
  ASSERT_EQ(数据->存档字典.size(), 1u);
  const auto 角 = 数据->玩家();
  for (const auto& [索引, 记录] : 道具表) {
    ASSERT_TRUE(角->背包.contains(索引)) << 索引;
    EXPECT_EQ(角->背包.at(索引)->索引, 索引);
    for (const auto& [号, 人] : 角->npc列表) EXPECT_TRUE(人->背包.contains(索引)) << 索引;
  }
  EXPECT_EQ(角->背包.at(0)->数量, 6);  // what the save held stays
  EXPECT_EQ(角->背包.at(0)->名字, "物0");
  int 添上的 = 0;
  for (const auto& [索引, 记录] : 道具表) {
    if (索引 > 3) 添上的 += 角->背包.at(索引)->数量 == 0 ? 1 : 100;  // stacks added empty
  }
  EXPECT_EQ(添上的, static_cast<int>(道具表.size()) - 4);
  EXPECT_EQ(角->所在地图->领主索引列表, std::vector<int>{领主});
}

TEST_F(存档测试, 临时存档改不成正式存档时以后的保存不碰它) {
  // A directory in the formal file's place: not a save to read, and no file can be renamed onto it.
  std::filesystem::create_directories(dataDir() / 存档文件::正式存档名 / "占位");
  const std::string 好 = 存档编码::编码(*样本.数据());
  放入(存档文件::临时存档名, 好);
  cd() = 管理().读取存档();
  EXPECT_TRUE(logs().Contains("成功读取临时存档文件"));
  EXPECT_TRUE(logs().Contains("无法把临时存档改为正式存档"));

  存下();
  EXPECT_TRUE(logs().Contains("写入正式存档失败"));
  EXPECT_EQ(文件().Read(存档文件::临时存档名), 好);

  // Once a write has made a good formal file, writes go through the temporary file again.
  std::filesystem::remove_all(dataDir() / 存档文件::正式存档名);
  存下();
  EXPECT_EQ(正式文件()->存档字典.size(), 2u);
  EXPECT_EQ(文件().Read(存档文件::临时存档名), 好);
  存下();
  EXPECT_FALSE(文件().Exists(存档文件::临时存档名));
  EXPECT_EQ(正式文件()->存档字典.size(), 2u);
}

TEST_F(存档测试, 坏的正式存档被搁置且下次保存不毁掉它) {
  放入(存档文件::正式存档名, "LXSAVE\r\n坏了");
  cd() = 管理().读取存档();
  EXPECT_TRUE(logs().Contains("存档文件不存在或已损坏，新建存档数据"));
  ASSERT_EQ(搁置的文件().size(), 1u);
  EXPECT_TRUE(logs().Contains("读不出的存档已移至 " + dataDir().string() + "/" + 搁置的文件()[0]));

  存下();
  存下();
  EXPECT_TRUE(正式文件());
  ASSERT_EQ(搁置的文件().size(), 1u);
  EXPECT_EQ(文件().Read(搁置的文件()[0]), "LXSAVE\r\n坏了");
}

TEST_F(存档测试, 一帧的请求在帧末写一次且含本帧之后的改动) {
  cd() = 样本.数据();
  // A click asks for a save and goes on changing the world; a routine of the same frame changes
  // it again after asking once more.
  const int 点击 = eng().AddHook(engine::Phase::Input, [this] {
    管理().保存存档();
    cd()->通用点 = 40;
  });
  const int 例程 = eng().AddHook(engine::Phase::Triggers, [this] {
    管理().保存存档();
    cd()->广告通用点 = 9;
  });
  eng().Tick();
  eng().RemoveHook(点击);
  eng().RemoveHook(例程);
  管理().等待写完();
  EXPECT_FALSE(管理().要存());
  EXPECT_EQ(cd()->存档权重, 8);  // one write
  EXPECT_EQ(正式文件()->通用点, 40);
  EXPECT_EQ(正式文件()->广告通用点, 9);
  EXPECT_FALSE(文件().Exists(存档文件::临时存档名));

  // A frame without a request writes nothing.
  cd()->通用点 = 1;
  eng().Tick();
  管理().等待写完();
  EXPECT_EQ(cd()->存档权重, 8);
  EXPECT_EQ(正式文件()->通用点, 40);
  存下();
  EXPECT_EQ(cd()->存档权重, 9);
  EXPECT_EQ(正式文件()->通用点, 1);
}

TEST_F(存档测试, 结束时回首页时和系统将停下时都写下最新状态) {
  cd() = 样本.数据();
  管理();  // made at start-up, when the save is read
  eng().Tick();
  EXPECT_FALSE(文件().Exists(存档文件::正式存档名));

  // The system sends the game to the background: written before the notice returns.
  cd()->通用点 = 31;
  eng().services().app->WarnStop();
  EXPECT_EQ(正式文件()->通用点, 31);

  // Returning to the title page writes at the end of that frame.
  cd()->通用点 = 32;
  事件::单例().触发事件(事件名::回首页);
  eng().Tick();
  管理().等待写完();
  EXPECT_EQ(正式文件()->通用点, 32);

  // The engine shuts down (the window closed, the process asked to quit) with a change no
  // request announced.
  cd()->通用点 = 33;
  RestartEngine();
  EXPECT_EQ(正式文件()->通用点, 33);
}

TEST_F(存档测试, 写入未完时的请求由之后的一帧写下) {
  // The writer's thread is held inside its first write until the test lets it go. The writer
  // outlives the test body (the engine's shutdown writes once more), so it shares the gate.
  struct 闸门 {
    std::mutex 锁;
    std::condition_variable 放行;
    bool 可写 = false;
    int 写入次数 = 0;
  };
  const auto 闸 = std::make_shared<闸门>();
  管理().写入文件 = [闸, 真文件 = 存档文件(文件(), logs(), *eng().services().clock)](
                        std::string_view 字节, bool 保留) {
    std::unique_lock 守(闸->锁);
    闸->放行.wait(守, [&] { return 闸->可写; });
    ++闸->写入次数;
    真文件.写入(字节, 保留);
  };
  cd() = 样本.数据();
  cd()->通用点 = 1;
  管理().保存存档();
  eng().Tick();
  EXPECT_TRUE(管理().存档中);
  cd()->通用点 = 2;
  管理().保存存档();
  eng().Tick();
  eng().Tick();
  EXPECT_TRUE(管理().要存());  // still waiting: one write at a time
  EXPECT_EQ(cd()->存档权重, 8);
  {
    std::lock_guard 守(闸->锁);
    闸->可写 = true;
  }
  闸->放行.notify_all();
  管理().等待写完();
  EXPECT_EQ(正式文件()->通用点, 1);
  eng().Tick();  // sees the first write done and starts the one asked for meanwhile
  管理().等待写完();
  EXPECT_EQ(正式文件()->通用点, 2);
  EXPECT_EQ(闸->写入次数, 2);
  EXPECT_FALSE(管理().要存());
}

TEST_F(存档测试, 只重编改过的存档而文件总与内存一致) {
  // Slots that share nothing, so that the file must equal the encoding of the whole graph.
  std::vector<std::unique_ptr<存档样本>> 样本们;
  auto 新角色 = [&](const std::string& 键) {
    样本们.push_back(std::make_unique<存档样本>());
    return 样本们.back()->角色(键);
  };
  cd() = std::make_shared<存档数据>();
  for (const char* 键 : {"甲", "乙", "丙"}) cd()->添加存档(新角色(键), 键);
  auto 一致 = [&](const char* 步骤) {
    SCOPED_TRACE(步骤);
    存下();
    EXPECT_EQ(正式字节(), std::string_view(存档编码::编码(*cd())));
  };
  一致("first write");
  cd()->玩家()->_生命 = 5;
  一致("a change to the current slot");
  cd()->存档索引 = "甲";
  eng().Tick();
  cd()->玩家()->_生命 = 6;  // changed while current, then left without a request
  eng().Tick();
  cd()->存档索引 = "乙";
  cd()->玩家()->_生命 = 7;
  一致("slots current since the last write");
  cd()->删除存档("甲");
  一致("a slot deleted");
  cd()->添加存档(新角色("丁"), "丁");
  一致("a new slot");
  cd()->存档字典["乙"] = 新角色("乙");
  cd()->存档索引 = "丙";
  一致("a slot replaced under its key");
  cd() = 存档编码::解码(存档编码::编码(*cd()));
  cd()->存档字典.at("丁")->_生命 = 8;
  一致("new save data");
  EXPECT_EQ(正式文件()->存档字典.at("丁")->_生命, 8);
}

TEST_F(存档测试, 权重记下最后保存的存档且无当前存档时不变) {
  cd() = 样本.数据(3);
  const std::vector<std::string> 键 = {"2026-03-01 09:02:00", "2026-03-01 09:00:00",
                                       "2026-03-01 09:01:00"};
  const int64_t 开始 = eng().services().clock->NowLocalSeconds();
  for (const auto& k : 键) {
    cd()->存档索引 = k;
    存下();
    eng().services().clock->Advance(60);
  }
  const auto 文件中 = 正式文件();
  EXPECT_EQ(文件中->存档字典.at(键[0])->权重, 7);
  EXPECT_EQ(文件中->存档字典.at(键[1])->权重, 8);
  EXPECT_EQ(文件中->存档字典.at(键[2])->权重, 9);
  EXPECT_EQ(文件中->存档权重, 10);
  // Each slot also keeps the local time it was last saved at as the current one.
  EXPECT_EQ(文件中->存档字典.at(键[0])->上次游玩时间, 开始);
  EXPECT_EQ(文件中->存档字典.at(键[1])->上次游玩时间, 开始 + 60);
  EXPECT_EQ(文件中->存档字典.at(键[2])->上次游玩时间, 开始 + 120);

  cd()->存档索引.clear();  // the new-game screen is open
  存下();
  EXPECT_EQ(cd()->存档权重, 10);
  EXPECT_EQ(正式文件()->存档权重, 10);
  EXPECT_EQ(正式文件()->存档字典.at(键[2])->权重, 9);
  EXPECT_EQ(正式文件()->存档字典.at(键[2])->上次游玩时间, 开始 + 120);
}

TEST_F(存档测试, 写不成时记下错误留住旧存档且不挡住以后的保存) {
  cd() = 样本.数据(1);
  存下();
  const auto 旧 = 文件().Read(存档文件::正式存档名);
  std::filesystem::create_directories(dataDir() / 存档文件::临时存档名 / "占位");
  cd()->通用点 = 1;
  存下();
  EXPECT_TRUE(logs().Contains("保存存档失败："));
  EXPECT_EQ(文件().Read(存档文件::正式存档名), 旧);
  EXPECT_FALSE(管理().存档中);

  std::filesystem::remove_all(dataDir() / 存档文件::临时存档名);
  存下();
  EXPECT_EQ(正式文件()->通用点, 1);
}

TEST_F(存档测试, 没有存档数据时记下错误) {
  cd().reset();
  存下();
  EXPECT_TRUE(logs().Contains("保存存档失败：没有存档数据"));
  EXPECT_FALSE(管理().存档中);
}

TEST_F(存档测试, 删除存档后保存) {
  cd() = 样本.数据(2);
  const std::string 当前 = cd()->存档索引;
  cd()->删除存档("不存在的键");
  eng().Tick();
  管理().等待写完();
  EXPECT_EQ(正式文件()->存档字典.size(), 2u);
  cd()->删除存档();
  eng().Tick();
  管理().等待写完();
  EXPECT_FALSE(cd()->玩家());
  EXPECT_TRUE(cd()->存档索引.empty()) << "no slot is current any more";
  EXPECT_FALSE(正式文件()->存档字典.contains(当前));
  EXPECT_EQ(正式文件()->存档字典.size(), 1u);
}

TEST_F(存档测试, 同一钟点开的两局键不同) {
  cd() = std::make_shared<存档数据>();
  const std::string 一 = cd()->添加存档(样本.角色(""), "2026-03-01 09:00:00");
  const std::string 二 = cd()->添加存档(样本.角色(""), "2026-03-01 09:00:00");
  EXPECT_EQ(一, "2026-03-01 09:00:00");
  EXPECT_NE(一, 二);
  EXPECT_EQ(cd()->存档索引, 二);
  EXPECT_EQ(cd()->存档字典.size(), 2u);
  EXPECT_EQ(cd()->玩家()->开档时间, 二);
}

TEST_F(存档测试, 初始化资源读表后经本管理器读取存档且消耗时间经它保存) {
  ASSERT_TRUE(资源::读取存档);
  ASSERT_TRUE(世界钩子::保存存档);
  资源::单例().初始化资源();
  ASSERT_TRUE(cd());
  EXPECT_TRUE(logs().Contains("存档文件不存在或已损坏，新建存档数据"));
  const auto& 表 = 资源::单例().开局礼包列表;
  ASSERT_FALSE(表.empty());
  ASSERT_EQ(cd()->开局礼包列表.size(), 表.size());
  for (size_t i = 0; i < 表.size(); ++i) EXPECT_EQ(cd()->开局礼包列表[i]->已激活, 表[i]->免费);
  EXPECT_EQ(资源::单例().玩家(), nullptr);

  auto 角 = std::make_shared<玩家>();
  角->初始化();
  cd()->添加存档(角, "2026-03-01 09:00:00");
  角->消耗时间(3, 0, 1);
  eng().Tick();
  管理().等待写完();
  EXPECT_EQ(资源::单例().玩家(), 角);
  EXPECT_EQ(正式文件()->玩家()->时间(), 3);
}
