#pragma once
// One copy of the game per data folder: a run holds the folder through an advisory lock on a file
// in it. The system drops the lock when the process ends in any way, so a copy that crashed or
// was killed leaves nothing that keeps the next start out.
#include <filesystem>
#include <memory>

namespace engine {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lingxu.lock";

  // The lock on the folder (which must exist), or null when another holder has it: another
  // process, or another lock of this one. Throws std::runtime_error when the lock file cannot be
  // opened.
  static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
