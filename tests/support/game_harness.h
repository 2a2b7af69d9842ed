#pragma once
// The real game for one test: booted on the headless backend with a fresh temporary data
// directory, a fixed seed and the fixed 1/60 s frame, driven through the same driver as the
// scenario runner (lingxu --headless --script):
//
//   game().Click("设置/关闭");  game().Frames(2);  EXPECT_EQ(game().Text("标题"), "灵墟");
//
// Every driver call throws engine::automation::StepFailed when it cannot be done, which fails the
// test with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game/game_setup.h"
#include "engine/automation/driver.h"

class GameHarness : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(); }
  void TearDown() override { driver_.reset(); }
  ~GameHarness() override {
    std::error_code error;
    if (!data_dir_.empty()) std::filesystem::remove_all(data_dir_, error);
  }

  void StartGame(uint64_t seed = 1) {
    if (data_dir_.empty()) {
      data_dir_ = std::filesystem::temp_directory_path() /
                  ("lingxu-game-" + std::to_string(std::random_device{}()));
      std::filesystem::create_directories(data_dir_);
    }
    auto setup = MakeGameSetup(data_dir_, seed);
    // Fixture content found before the shipped content, file by file.
    setup.resource_roots.insert(setup.resource_roots.begin(), first_roots_.begin(),
                                first_roots_.end());
    auto boot = std::move(setup.boot);
    setup.boot = [boot](engine::Engine& engine) {
      engine.services().log->set_echo(false);
      boot(engine);
    };
    driver_ = std::make_unique<engine::automation::Driver>(std::move(setup));
  }

  // Resource roots searched before the shipped ones from the next StartGame on: a fixture file
  // there replaces the shipped file of the same path.
  void SearchFirst(std::filesystem::path root) { first_roots_.push_back(std::move(root)); }

  // Quits the game (it writes its save); StartGame starts it again on the same data folder.
  void StopGame() { driver_.reset(); }

  engine::automation::Driver& game() { return *driver_; }
  engine::Engine& eng() { return driver_->engine(); }
  const std::filesystem::path& dataDir() const { return data_dir_; }

 private:
  std::filesystem::path data_dir_;
  std::vector<std::filesystem::path> first_roots_;
  std::unique_ptr<engine::automation::Driver> driver_;
};
