// Writes the starting corpus of the save-loader fuzzer into the folder given: a small save with
// every shape of the format, as a payload and as a whole framed file, and a save of a character
// made and played on the shipped tables, which the game accepts and plays.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/单例.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/resources/roots.h"
#include "tests/support/存档样本.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档编码.h"
#include "world/玩家.h"

namespace {

// A new character that explored its first map for a while and rested.
std::string 玩过的存档(const std::filesystem::path& 目录) {
  auto 服务 = engine::MakeHeadlessServices(目录, 1);
  服务.log->set_echo(false);
  std::string 字节;
  {
    engine::Engine 引擎(std::move(服务));
    for (const auto& 根 : engine::DefaultResourceRoots()) 引擎.resources().AddRoot(根);
    auto& 资 = 资源::单例();
    资.读取表格();
    资.cd = std::make_shared<存档数据>();
    资.cd->初始化开局数据();
    auto 角色 = std::make_shared<玩家>();
    角色->初始化();
    资.cd->添加存档(角色, "2026-03-01 09:00:00");
    for (int 次 = 0; 次 < 3; ++次) {
      角色->消耗时间(10, 1, 1);
      for (int i = 0; i < 10; ++i) 角色->更新地图据点数据();
    }
    角色->消耗时间(10, 0, 1);
    字节 = 存档编码::编码(*资.cd);
    资.cd.reset();
  }
  单例重置::全部();
  return 字节;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: save_fuzz_seed CORPUS_DIR\n";
    return 2;
  }
  const std::string 目录 = argv[1];
  const 存档样本 样本;
  const std::string 文件 = 存档编码::编码(*样本.数据(2, 2, 3, 2));
  std::ofstream(目录 + "/seed-file", std::ios::binary) << 文件;
  std::ofstream(目录 + "/seed-payload", std::ios::binary) << 存档编码::拆封(文件);
  std::ofstream(目录 + "/seed-empty", std::ios::binary)
      << 存档编码::拆封(存档编码::编码(存档数据{}));
  const auto 临时 = std::filesystem::temp_directory_path() / "lingxu-fuzz-seed";
  std::filesystem::create_directories(临时);
  const std::string 玩过 = 玩过的存档(临时);
  std::filesystem::remove_all(临时);
  std::ofstream(目录 + "/seed-played-file", std::ios::binary) << 玩过;
  std::ofstream(目录 + "/seed-played-payload", std::ios::binary) << 存档编码::拆封(玩过);
  return 0;
}
