// A process that saves in a loop is killed at random moments; after every kill the formal file
// loads and holds every slot whose save had finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "data/资源.h"
#include "engine/core/engine.h"
#include "tests/support/存档样本.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档文件.h"
#include "world/saves/存档编码.h"

namespace {

// Loads the save as the game does, then adds a slot numbered one above the highest and saves it,
// once per frame, for ever; after each finished save, writes the slot's number to 报告. The
// slots are small, so that the time goes into the file operations being tested.
[[noreturn]] void 不停保存(const std::filesystem::path& 目录, int 报告) {
  auto 服务 = engine::MakeHeadlessServices(目录, 1);
  服务.log->set_echo(false);
  engine::Engine 引擎(std::move(服务));
  auto& cd = 资源::单例().cd;
  const 存档样本 样本;
  cd = 存档::单例().读取存档();
  int 编号 = 0;
  for (const auto& [键, 角] : cd->存档字典) 编号 = std::max(编号, std::stoi(键));
  // Ready: the kill below is timed from here, so that a slow start-up cannot use up the wait.
  if (::write(报告, &编号, sizeof 编号) != sizeof 编号) _exit(3);
  for (;;) {
    const std::string 键 = std::to_string(++编号);
    cd->存档字典.insert(键, 样本.角色(键, 0, 0, 0));
    cd->存档索引 = 键;
    存档::单例().保存存档();
    引擎.Tick();
    存档::单例().等待写完();
    if (引擎.services().log->Contains("保存存档失败")) _exit(2);
    if (::write(报告, &编号, sizeof 编号) != sizeof 编号) _exit(3);
  }
}

}  // namespace

TEST(存档崩溃, 随时被杀也不丢已存完的存档) {
  const auto 目录 =
      std::filesystem::temp_directory_path() /
      ("lingxu-crash-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(目录);
  std::mt19937 随机(20260301);
  std::uniform_int_distribution<int> 等待微秒(0, 30000);
  int 已存完 = 0;
  int 杀时正在写 = 0;

  for (int 次 = 0; 次 < 200; ++次) {
    int 管道[2];
    ASSERT_EQ(::pipe(管道), 0);
    const pid_t 子 = ::fork();
    ASSERT_GE(子, 0);
    if (子 == 0) {
      ::close(管道[0]);
      不停保存(目录, 管道[1]);
    }
    ::close(管道[1]);
    int 起点 = 0;
    ASSERT_EQ(::read(管道[0], &起点, sizeof 起点), static_cast<ssize_t>(sizeof 起点));
    已存完 = std::max(已存完, 起点);
    std::this_thread::sleep_for(std::chrono::microseconds(等待微秒(随机)));
    ::kill(子, SIGKILL);
    int 状态 = 0;
    ASSERT_EQ(::waitpid(子, &状态, 0), 子);
    ASSERT_TRUE(WIFSIGNALED(状态))
        << "the saving process stopped by itself with " << WEXITSTATUS(状态);
    int 编号 = 0;
    while (::read(管道[0], &编号, sizeof 编号) == sizeof 编号) 已存完 = std::max(已存完, 编号);
    ::close(管道[0]);

    if (std::filesystem::exists(目录 / 存档文件::临时存档名)) ++杀时正在写;
    if (已存完 == 0) continue;
    const engine::Files 文件(目录);
    std::shared_ptr<存档数据> 数据;
    ASSERT_NO_THROW(数据 = 存档编码::解码(文件.Read(存档文件::正式存档名).value_or("")))
        << "kill " << 次;
    for (int 号 = 1; 号 <= 已存完; ++号) {
      ASSERT_TRUE(数据->存档字典.contains(std::to_string(号)))
          << "slot " << 号 << " lost at kill " << 次;
    }
  }
  // Nothing was ever unreadable, so nothing was set aside.
  for (const auto& 项 : std::filesystem::directory_iterator(目录)) {
    EXPECT_EQ(项.path().filename().string().find(".损坏-"), std::string::npos) << 项.path();
  }
  EXPECT_GT(已存完, 50);  // most kills landed after some saves had finished
  RecordProperty("slots", 已存完);
  RecordProperty("kills_during_write", 杀时正在写);
  std::filesystem::remove_all(目录);
}
