// One holder of a data folder at a time; a holder that dies, however it dies, frees the folder.
#include "engine/platform/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

// Checks that a second taker of a data folder is refused while the first holds it, and gets it
// once the holder lets go or is killed. Each test has its own temporary folder, made and removed
// by the fixture.
class DataFolderLockTest : public ::testing::Test {
 protected:
  DataFolderLockTest() { std::filesystem::create_directories(dir_); }
  ~DataFolderLockTest() override {
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, error);
  }
  const std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                     ("lingxu-lock-" + std::to_string(std::random_device{}()));
};

TEST_F(DataFolderLockTest, OneHolderAtATime) {
  auto first = engine::DataFolderLock::Take(dir_);
  ASSERT_TRUE(first);
  // A held folder gives an empty result, even within one process; a missing one throws.
  EXPECT_FALSE(engine::DataFolderLock::Take(dir_));
  first.reset();
  EXPECT_TRUE(engine::DataFolderLock::Take(dir_));
  EXPECT_THROW(engine::DataFolderLock::Take(dir_ / "missing"), std::runtime_error);
}

TEST_F(DataFolderLockTest, AKilledHolderLeavesTheFolderFree) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = engine::DataFolderLock::Take(dir_);
    const char held = lock ? 1 : 0;
    if (::write(ready[1], &held, 1) != 1) _exit(3);
    for (;;) ::pause();  // killed while holding the lock
  }
  char held = 0;
  // Blocks until the child has tried to take the lock, so the parent can't get there first.
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 1);
  EXPECT_FALSE(engine::DataFolderLock::Take(dir_)) << "the running child holds it";
  ::kill(child, SIGKILL);
  int status = 0;
  // SIGKILL takes effect asynchronously; only after this wait is the child surely gone and its
  // lock with it.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(engine::DataFolderLock::Take(dir_));
  // The file outlives its holder, so its presence alone doesn't mean the folder is held.
  EXPECT_TRUE(std::filesystem::exists(dir_ / engine::DataFolderLock::kFileName));
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
