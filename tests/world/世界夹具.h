#pragma once
// A headless engine whose only content is the small tables under fixtures/XML, read into 资源.
// Records what the world raises: the redraw events and the production check in order, the
// toasts, the time units reported to the production cards, the defeat panels and the save
// requests.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/单例.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "world/saves/存档数据.h"
#include "world/世界钩子.h"
#include "world/玩家.h"

class 世界夹具 : public ::testing::Test {
 protected:
  void SetUp() override {
    数据目录_ =
        std::filesystem::temp_directory_path() /
        ("lingxu-world-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(数据目录_);
    auto 服务 = engine::MakeHeadlessServices(数据目录_, 7);
    服务.log->set_echo(false);
    引擎_ = std::make_unique<engine::Engine>(std::move(服务));
    引擎_->resources().AddRoot(LINGXU_WORLD_FIXTURES);
    资源::单例().读取表格();
    原失败钩子_ = std::exchange(世界钩子::打开失败面板, [this] { ++失败面板数; });
    原保存钩子_ = std::exchange(世界钩子::保存存档, [this] { ++保存次数; });
    auto& 中心 = 事件::单例();
    中心.添加监听事件(事件名::更新时间UI, 监听(this, &世界夹具::时间重绘));
    中心.添加监听事件(事件名::更新生命UI, 监听(this, &世界夹具::生命重绘));
    中心.添加监听事件(事件名::更新疲劳UI, 监听(this, &世界夹具::疲劳重绘));
    中心.添加监听事件(事件名::更新饥饿UI, 监听(this, &世界夹具::饥饿重绘));
    中心.添加监听事件(事件名::更新水分UI, 监听(this, &世界夹具::水分重绘));
    中心.添加监听事件(事件名::弹条, 监听(this, &世界夹具::弹条));
    中心.添加监听事件(事件名::检测时间消耗, 监听(this, &世界夹具::时间消耗));
  }
  void TearDown() override {
    世界钩子::打开失败面板 = std::move(原失败钩子_);
    世界钩子::保存存档 = std::move(原保存钩子_);
    引擎_.reset();
    单例重置::全部();
    std::error_code 错误;
    std::filesystem::remove_all(数据目录_, 错误);
  }

  // A new character as the new-game flow makes it, made the current one, with the records
  // cleared afterwards.
  std::shared_ptr<玩家> 新角色() {
    auto 角色 = std::make_shared<玩家>();
    角色->初始化();
    设为当前(角色);
    事件记录.clear();
    弹条记录.clear();
    时间消耗记录.clear();
    保存次数 = 0;
    return 角色;
  }

  // Makes the character the current slot's, as the new-game flow does.
  static void 设为当前(const std::shared_ptr<玩家>& 角色) {
    auto& 资 = 资源::单例();
    if (!资.cd) 资.cd = std::make_shared<存档数据>();
    资.cd->添加存档(角色, "2026-01-01 00:00:00");
  }

  const std::filesystem::path& 数据目录() const { return 数据目录_; }

  std::vector<std::string> 事件记录;
  std::vector<std::string> 弹条记录;
  std::vector<int> 时间消耗记录;
  int 失败面板数 = 0;
  int 保存次数 = 0;

 private:
  void 时间重绘() { 事件记录.push_back("更新时间UI"); }
  void 生命重绘() { 事件记录.push_back("更新生命UI"); }
  void 疲劳重绘() { 事件记录.push_back("更新疲劳UI"); }
  void 饥饿重绘() { 事件记录.push_back("更新饥饿UI"); }
  void 水分重绘() { 事件记录.push_back("更新水分UI"); }
  void 弹条(const std::string& 文本) { 弹条记录.push_back(文本); }
  void 时间消耗(int 单位) {
    事件记录.push_back("检测时间消耗");
    时间消耗记录.push_back(单位);
  }

  std::function<void()> 原失败钩子_;
  std::function<void()> 原保存钩子_;
  std::filesystem::path 数据目录_;
  std::unique_ptr<engine::Engine> 引擎_;
};
