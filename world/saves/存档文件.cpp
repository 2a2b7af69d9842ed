/*
 * Reads, replaces and sets aside the save files of the data directory through engine::Files, which
 * is given bare names; full paths serve for messages. Failed reads and writes throw 存档编码::错误,
 * while failed backups, renames and deletions are only logged. A normal write fills the temporary
 * file and then renames it over the formal one.
 */
#include "world/saves/存档文件.h"

#include <optional>
#include <stdexcept>

#include "world/saves/存档编码.h"

存档文件::存档文件(const engine::Files& 文件, engine::Log& 日志, const engine::Clock& 时钟)
    : 文件_(文件), 日志_(日志), 时钟_(时钟) {}

std::string 存档文件::路径(std::string_view 名) const {
  return 文件_.dataDir().string() + "/" + std::string(名);
}

bool 存档文件::存在(std::string_view 名) const {
  return 文件_.Exists(名);
}

std::string 存档文件::读取(const std::string& 路径或名) const {
  std::string 名 = 路径或名;
  const std::string 目录 = 文件_.dataDir().string() + "/";
  if (名.starts_with(目录)) 名.erase(0, 目录.size());
  std::optional<std::string> 字节;
  try {
    const auto 大小 = 文件_.Size(名);
    // Checked before the read, so an oversized file is never loaded; when no size is known, the
    // read itself decides.
    if (大小 && *大小 > 最大字节) {
      throw 存档编码::错误("文件过大（" + std::to_string(*大小) + " 字节）：" + 路径或名);
    }
    字节 = 文件_.Read(名);
  } catch (const std::invalid_argument&) {
    throw 存档编码::错误("不在数据目录中：" + 路径或名);
  }
  if (!字节) throw 存档编码::错误("无法打开 " + 路径或名);
  return std::move(*字节);
}

void 存档文件::写入(std::string_view 字节, bool 保留临时存档) const {
  if (保留临时存档) {
    if (!文件_.WriteAtomic(正式存档名, 字节)) {
      throw 存档编码::错误("写入正式存档失败：" + 路径(正式存档名));
    }
    return;
  }
  if (!文件_.Write(临时存档名, 字节, true)) {
    // A failed write may leave a partial file, so it is deleted before the error is thrown.
    文件_.Delete(临时存档名);
    throw 存档编码::错误("写入临时存档失败：" + 路径(临时存档名));
  }
  if (!文件_.Replace(临时存档名, 正式存档名)) {
    throw 存档编码::错误("替换正式存档失败：" + 路径(正式存档名));
  }
}

bool 存档文件::提升临时存档() const {
  return 文件_.Replace(临时存档名, 正式存档名);
}

void 存档文件::留作备份(std::string_view 名) const {
  if (!文件_.Keep(名, 备份存档名)) 日志_.Error("无法留下存档备份 " + 路径(备份存档名));
}

std::string 存档文件::搁置(std::string_view 名) const {
  const std::string 时刻 = engine::Clock::Format(时钟_.NowLocalSeconds(), "%Y%m%d-%H%M%S");
  const std::string 全名(名);
  const std::string 主名 = 全名.substr(0, 全名.rfind('.'));
  std::string 新名 = 主名 + ".损坏-" + 时刻 + ".txt";
  // A second cd.txt set aside within the same second ends in -2.txt, so the earlier one is not
  // replaced.
  for (int 序号 = 2; 文件_.Exists(新名); ++序号) {
    新名 = 主名 + ".损坏-" + 时刻 + "-" + std::to_string(序号) + ".txt";
  }
  if (!文件_.Replace(全名, 新名)) {
    日志_.Error("无法移开读不出的存档 " + 路径(全名));
    return {};
  }
  日志_.Warning("读不出的存档已移至 " + 路径(新名));
  return 新名;
}

void 存档文件::删除(std::string_view 名) const {
  if (!文件_.Delete(名)) 日志_.Error("无法删除 " + 路径(名));
}
