#pragma once
// The save manager: reads the save file once at start-up and writes the whole save data back
// whenever a screen asks, at most once per frame (file handling in world/存档文件.h).
#include <cstdint>
#include <memory>
#include <string>

#include "core/单例.h"
#include "engine/core/coroutine.h"

struct 存档数据;
class 存档文件;

class 存档 : public 继承单例<存档> {
 public:
  static constexpr const char* 类名 = "存档";

  // True from the start of a write until the next frame: later requests of the same frame do
  // not write again at once; together they are written once in the next frame, so what an
  // action changed after its first request (exploring rolls the map after spending the time)
  // reaches the file. A request of a later frame always writes, even before the frame's
  // routines have cleared the flag (a click at the start of the next frame is not lost).
  bool 存档中 = false;

  // The save data to use: the formal file, else the temporary one, else fresh data with the
  // new-game defaults; logs which. An unreadable file is first set aside under a dated name.
  // Identities made afterwards start above every identity of the loaded slots.
  std::shared_ptr<存档数据> 读取存档();
  // Decodes one file of the data directory; empty on any failure, with the warning
  // "读取存档文件失败：" and the reason.
  std::shared_ptr<存档数据> 读取存档文件(const std::string& filePath);
  std::string 获取存档路径() const;
  std::string 获取临时存档路径() const;
  bool 检查临时文件路径() const;

  // Writes 资源.cd at once, unless a write already ran in this frame; then in the next frame.
  void 保存存档();

  // Makes 资源.初始化资源 load the save through this manager and 玩家.消耗时间 save through it.
  static void 安装();

 private:
  std::shared_ptr<存档数据> 选出存档();
  // Stamps the weight, encodes, writes. A failure is logged; the previous formal file then stays
  // in place, and 存档中 is cleared in the next frame all the same.
  void 进行存档();
  engine::Task 下一帧清除标志();
  存档文件 文件() const;

  std::int64_t 写入帧_ = -1;
  // A request came while this frame's write was done: the next frame writes again.
  bool 补存_ = false;
  // Set when the loaded temporary file could not become the formal one: until a write has
  // succeeded, it is the one good copy and no write may truncate it.
  bool 临时存档是唯一副本_ = false;
};
