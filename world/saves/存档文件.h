#pragma once
// The two save files of the data directory, and the ways they are replaced and set aside.
//
// A write goes to the temporary file, is flushed to the device, and then replaces the formal file
// in one rename, so a crash at any moment leaves a complete formal file (the old one or the new
// one). A file that cannot be read is renamed to a dated name beside it before anything could
// overwrite it, so the slots it may still hold are never destroyed by the game.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

class 存档文件 {
 public:
  static constexpr const char* 正式存档名 = "cd.txt";
  static constexpr const char* 临时存档名 = "temp_cd.txt";
  // The last file that loaded, kept as it was when it loaded; read when both others fail.
  static constexpr const char* 备份存档名 = "backup_cd.txt";
  // Larger files are refused unread: a save of five full slots is a few megabytes, and a
  // damaged file must not exhaust a phone's memory.
  static constexpr std::uintmax_t 最大字节 = 256u << 20;

  存档文件(const engine::Files& 文件, engine::Log& 日志, const engine::Clock& 时钟);

  // directory + "/" + name.
  std::string 路径(std::string_view 名) const;
  bool 存在(std::string_view 名) const;
  // The bytes of a file of the data directory, given by its full path or its bare name. Throws
  // 存档编码::错误 when it cannot be read or is larger than 最大字节.
  std::string 读取(const std::string& 路径或名) const;
  // Temporary file, sync, rename over the formal file, sync of the directory. Throws
  // 存档编码::错误 naming the step that failed; the formal file is then the previous one.
  // With 保留临时存档 (the temporary file is the one good copy and could not become the formal
  // one), the write goes through a sibling of the formal file instead and the temporary file
  // is left untouched.
  void 写入(std::string_view 字节, bool 保留临时存档 = false) const;
  // Makes the temporary file the formal one (used when only the temporary file was readable, so
  // that the next write does not overwrite the one good copy).
  bool 提升临时存档() const;
  // Keeps the file 名 as the backup, as it is now (later writes of 名 leave the backup alone).
  // A failure is logged: the game goes on without a new backup.
  void 留作备份(std::string_view 名) const;
  // Renames the file to "<stem>.损坏-<yyyyMMdd-HHmmss>[-n].txt" and logs the new full path.
  // Returns the new name, or empty (with an error logged) when the rename fails.
  std::string 搁置(std::string_view 名) const;
  // Deletes the file; a failure is logged.
  void 删除(std::string_view 名) const;

 private:
  const engine::Files& 文件_;
  engine::Log& 日志_;
  const engine::Clock& 时钟_;
};
