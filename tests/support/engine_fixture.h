#pragma once
// A headless engine for one test: a fresh temporary data directory, a fixed seed, the fixed
// 1/60 s frame, the shipped resource roots. Singletons are forgotten when it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/单例.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartEngine(); }
  void TearDown() override { StopEngine(); }

  void StartEngine(uint64_t seed = 1) {
    if (data_dir_.empty()) {
      data_dir_ = std::filesystem::temp_directory_path() /
                  ("lingxu-test-" + std::to_string(std::random_device{}()) + "-" +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
      std::filesystem::create_directories(data_dir_);
    }
    auto services = engine::MakeHeadlessServices(data_dir_, seed);
    services.log->set_echo(false);
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    for (auto& root : engine::DefaultResourceRoots()) engine_->resources().AddRoot(root);
  }
  // Ends the engine and every singleton; the data directory stays for a restart.
  void StopEngine() {
    engine_.reset();
    单例重置::全部();
  }
  void RestartEngine(uint64_t seed = 1) {
    StopEngine();
    StartEngine(seed);
  }
  ~EngineFixture() override {
    std::error_code error;
    if (!data_dir_.empty()) std::filesystem::remove_all(data_dir_, error);
  }

  engine::Engine& eng() { return *engine_; }
  engine::Log& logs() { return *engine_->services().log; }
  const std::filesystem::path& dataDir() const { return data_dir_; }

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<engine::Engine> engine_;
};
