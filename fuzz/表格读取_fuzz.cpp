// Feeds arbitrary text to the table readers as one of the nine tables: the first byte picks the
// table (modulo nine), the rest is its text; the other eight are the small test tables. 资源's
// 读取表格 must read them or refuse with a 表格错误: no crash, no other exception, no leak and no
// huge allocation (run with -malloc_limit_mb).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/单例.h"
#include "core/表格/表格错误.h"
#include "data/资源.h"
#include "engine/core/engine.h"

namespace {

const char* const 表名[] = {"家",   "据点", "道具",       "开局", "尸潮分级",
                            "僵尸", "npc",  "工作台等级", "等级"};

const std::filesystem::path& 数据目录() {
  static const std::filesystem::path 目录 =
      std::filesystem::temp_directory_path() / ("lingxu-fuzz-tables-" + std::to_string(::getpid()));
  return 目录;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* 字节, std::size_t 长度) {
  if (长度 == 0) return 0;
  const std::string 表 = 表名[字节[0] % 9];
  auto 文本 = std::make_shared<engine::TextAsset>();
  文本->text.assign(reinterpret_cast<const char*>(字节) + 1, 长度 - 1);

  auto 服务 = engine::MakeHeadlessServices(数据目录(), 1);
  服务.log->set_echo(false);
  {
    engine::Engine 引擎(std::move(服务));
    // The chosen table reads as the input, every other one from the fixtures.
    引擎.resources().RegisterKind<engine::TextAsset>(
        {".xml"}, [&](const std::filesystem::path& 文件) -> std::shared_ptr<engine::Asset> {
          if (文件.stem() == std::filesystem::path(std::u8string(表.begin(), 表.end())))
            return 文本;
          return engine::ReadTextAsset(文件);
        });
    引擎.resources().AddRoot(LINGXU_TABLE_FIXTURES);
    try {
      资源::单例().读取表格();
    } catch (const 表格错误&) {
    }
    单例重置::全部();
  }
  return 0;
}
