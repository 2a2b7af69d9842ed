// Feeds arbitrary bytes to the save loader. Each input is tried twice: as a whole file (the frame
// must refuse it or let a valid save through) and as a payload behind an already checked frame,
// which is what a hostile file with a recomputed checksum reaches. Either way the loader must
// refuse with 存档编码::错误 or return a save: no crash, no other exception, no huge allocation
// (run with -malloc_limit_mb).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "world/saves/存档数据.h"
#include "world/saves/存档编码.h"

namespace {

void 尝试(std::shared_ptr<存档数据> (*解)(std::string_view), std::string_view 输入) {
  std::shared_ptr<存档数据> 数据;
  try {
    数据 = 解(输入);
  } catch (const 存档编码::错误&) {
    return;
  }
  // What loads must be usable at start-up, and save and load again.
  if (数据->最大索引() == std::numeric_limits<int>::max()) std::abort();
  if (!存档编码::解码(存档编码::编码(*数据))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 字节, std::size_t 长度) {
  const std::string_view 输入(reinterpret_cast<const char*>(字节), 长度);
  尝试(&存档编码::解码, 输入);
  尝试(&存档编码::解码内容, 输入);
  return 0;
}
