#pragma once
// A headless engine whose only content is the small tables under fixtures/, optionally with some
// of them replaced by texts written into a scratch root that is searched first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "core/单例.h"
#include "engine/core/engine.h"

class 表格环境 : public ::testing::Test {
 protected:
  void SetUp() override { 启动(); }
  void TearDown() override {
    停止();
    std::error_code 错误;
    std::filesystem::remove_all(临时目录_, 错误);
  }

  // A fresh engine; 替换 maps a resource path with its extension ("XML/道具.xml") to its text.
  void 启动(const std::map<std::string, std::string>& 替换 = {}) {
    停止();
    if (临时目录_.empty()) {
      临时目录_ = std::filesystem::temp_directory_path() /
                  ("lingxu-data-" + std::to_string(std::random_device{}()));
    }
    std::filesystem::remove_all(临时目录_);
    const auto 替换根 = 临时目录_ / "替换";
    for (const auto& [路径, 文本] : 替换) {
      std::filesystem::create_directories((替换根 / 路径).parent_path());
      std::ofstream(替换根 / 路径, std::ios::binary) << 文本;
    }
    auto 服务 = engine::MakeHeadlessServices(临时目录_ / "数据", 1);
    服务.log->set_echo(false);
    引擎_ = std::make_unique<engine::Engine>(std::move(服务));
    引擎_->resources().AddRoot(替换根);
    引擎_->resources().AddRoot(LINGXU_DATA_FIXTURES);
  }

  void 停止() {
    引擎_.reset();
    单例重置::全部();
  }

 private:
  std::filesystem::path 临时目录_;
  std::unique_ptr<engine::Engine> 引擎_;
};
