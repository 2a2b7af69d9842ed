// One frame of a busy battle on the real game, headless: 13 zombies and 9 units of the player's
// side (the player and 8 teammates) on the field, nobody able to fall, and 60 projectiles in
// flight besides those the units fire. Reports the frame as a share of the 16.7 ms budget of 60
// frames per second (goal: at most 3 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "app/game/game_setup.h"
#include "battle/单位.h"
#include "battle/战斗.h"
#include "battle/攻击文本.h"
#include "data/资源.h"
#include "engine/automation/driver.h"
#include "engine/automation/path.h"
#include "world/saves/深拷贝.h"
#include "world/战斗入口.h"
#include "world/玩家.h"

namespace {

constexpr int 僵尸数 = 13;
constexpr int 队友数 = 8;
constexpr int 飞行数 = 60;
constexpr int 不死 = 100000000;

class 战场 {
 public:
  战场() {
    data_ = std::filesystem::temp_directory_path() /
            ("lingxu-bench-battle-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data_);
    auto setup = MakeGameSetup(data_, 1);
    auto boot = std::move(setup.boot);
    setup.boot = [boot](engine::Engine& engine) {
      engine.services().log->set_echo(false);
      boot(engine);
    };
    driver_ = std::make_unique<engine::automation::Driver>(std::move(setup));
    auto& game = *driver_;
    game.Frames(3);
    game.Click("首页/新建游戏");
    game.Frames(2);
    game.Click("创建角色页面/开始");
    game.Frames(10);
    auto 角色 = 资源::单例().玩家();
    角色->生命上限 = 不死;
    角色->生命(不死);
    for (int i = 0; i < 队友数; ++i) {
      auto 人 = std::make_shared<npc>(1);
      人->血量上限 = 不死;
      角色->npc列表.insert(人->索引, 人);
      角色->参战npc.insert(人->索引, 人);
    }
    auto 尸潮 = std::make_shared<据点>(1, 资源::单例().尸潮字典.begin()->second);
    尸潮->僵尸列表.clear();
    for (int i = 0; i < 僵尸数; ++i) {
      auto 只 = 深拷贝(资源::单例().僵尸字典.begin()->second);
      只->血量 = 只->血量上限 = 不死;
      尸潮->僵尸列表.push_back(只);
    }
    角色->遭遇尸潮 = 尸潮;
    战斗入口::打开战斗(战斗入口::类型_尸潮);
    game.Seconds(8);  // every wave has entered and the zombies close in
    玩家_ = engine::automation::Require("战斗/玩家刷新点7/单位").GetComponent<单位>();
  }
  ~战场() {
    driver_.reset();
    std::error_code error;
    std::filesystem::remove_all(data_, error);
  }

  // Tops the player's own projectiles up to 60: slow shots straight down, away from every enemy.
  void 补足() {
    std::erase_if(飞行_, [](const engine::Ref<engine::GameObject>& 弹) { return !弹; });
    while (飞行_.size() < 飞行数) {
      玩家_->创建攻击文本(1, 1, "剑", 1.0f, 不死, {0, -1});
      engine::GameObject& 单位对象 = 玩家_->gameObject();
      飞行_.emplace_back(单位对象.child(单位对象.childCount() - 1));
    }
  }
  engine::Engine& engine() { return driver_->engine(); }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::automation::Driver> driver_;
  单位* 玩家_ = nullptr;
  std::vector<engine::Ref<engine::GameObject>> 飞行_;
};

void BM_BattleFrame(benchmark::State& state) {
  战场 场;
  double 秒 = 0;
  for (auto _ : state) {
    state.PauseTiming();
    场.补足();
    state.ResumeTiming();
    const auto 起 = std::chrono::steady_clock::now();
    场.engine().Tick();
    秒 += std::chrono::duration<double>(std::chrono::steady_clock::now() - 起).count();
  }
  state.counters["zombies"] = static_cast<double>(engine::GameObject::FindWithTag("单位0").size());
  state.counters["side1"] = static_cast<double>(engine::GameObject::FindWithTag("单位1").size());
  state.counters["projectiles"] = static_cast<double>(engine::automation::Require("战斗/敌人剩余")
                                                          .parent()
                                                          ->GetComponentsInChildren<攻击文本>()
                                                          .size());
  state.counters["budget_%"] = 秒 / static_cast<double>(state.iterations()) / (1.0 / 60.0) * 100.0;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
