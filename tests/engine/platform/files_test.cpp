// Files::Write under signals: an interrupted or partial write() is carried on, not reported as a
// failure (a save written while a signal arrives must still be written whole).
#include "engine/platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void 忽略信号(int) {}

}  // namespace

TEST(Files, 写入被信号打断时继续写完) {
  const auto 目录 =
      std::filesystem::temp_directory_path() / ("lingxu-files-" + std::to_string(::getpid()));
  std::filesystem::remove_all(目录);
  const engine::Files 文件(目录);
  // A pipe that is read slowly: write() blocks on it, so signals interrupt it before and after
  // some bytes went through (EINTR and short writes).
  ASSERT_EQ(::mkfifo((目录 / "管道").c_str(), 0600), 0);

  struct sigaction 处理 {};
  处理.sa_handler = 忽略信号;  // no SA_RESTART: write() returns early
  struct sigaction 原处理 {};
  ASSERT_EQ(::sigaction(SIGUSR1, &处理, &原处理), 0);

  const std::string 字节(256 * 1024, 'x');
  // Opened for reading and writing, the pipe opens at once, so only write() itself meets signals.
  const int 读端 = ::open((目录 / "管道").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(读端, 0);
  std::atomic<bool> 写完{false};
  std::string 读到;
  std::thread 读者([&] {
    char 块[4096];
    while (读到.size() < 字节.size()) {
      const ssize_t 得 = ::read(读端, 块, sizeof 块);
      if (得 > 0) {
        读到.append(块, static_cast<size_t>(得));
      } else if (写完) {
        break;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  });
  const pthread_t 写者 = ::pthread_self();
  std::thread 打断者([&] {
    while (!写完) {
      ::pthread_kill(写者, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  });

  const bool 成功 = 文件.Write("管道", 字节, false);
  写完 = true;
  打断者.join();
  读者.join();
  ::close(读端);
  // A signal still pending is delivered on return from this call, while the handler is ours.
  ::sched_yield();
  ::sigaction(SIGUSR1, &原处理, nullptr);
  std::filesystem::remove_all(目录);

  EXPECT_TRUE(成功);
  EXPECT_EQ(读到.size(), 字节.size());
}
