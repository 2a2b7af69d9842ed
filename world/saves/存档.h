#pragma once
// The save manager: reads the save file once at start-up and writes the whole save data back
// when the game asks (file handling in world/saves/存档文件.h).
//
// A request only marks the save wanted. The write is taken at the end of the frame, after every
// behaviour, routine and click of that frame has changed the world, so one write holds the whole
// of an action however many requests it made on the way. The game also writes when it may end:
// when the engine shuts down (the window closed, the process asked to quit), when the system warns
// that it sends the app to the background or terminates it, and on "回首页".
//
// The frame thread only encodes, and only the slots that may have changed since the last write:
// every slot that was current at the end of a frame, and new or replaced ones. A slot the player
// is not in keeps the bytes of its last encoding. The file work runs on the writer's thread
// (world/saves/存档写手.h); a request made meanwhile is written by the first frame after it is
// done.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/单例.h"
#include "world/saves/存档写手.h"

struct 存档数据;
struct 玩家;
class 存档文件;

class 存档 : public 继承单例<存档> {
 public:
  static constexpr const char* 类名 = "存档";

  // True from the start of a write until the frame end that sees its file complete.
  bool 存档中 = false;

  // What the writer's thread does with the framed bytes; empty: the save files of the data
  // directory (存档文件::写入). Set before the first write.
  存档写手::写入函数 写入文件;

  // The save data to use: the formal file, else the temporary one, else the backup (the file
  // that loaded last time), else fresh data with the new-game defaults; logs which. An
  // unreadable file is first set aside under a dated name; the file that loads is kept as the
  // backup. Identities made afterwards start above every identity of the loaded slots.
  std::shared_ptr<存档数据> 读取存档();
  // What the last 读取存档 had to do, for the player to be told.
  struct 读取情况 {
    // Names (in the data directory) of the files set aside.
    std::vector<std::string> 搁置的文件;
    // The slots came from the backup.
    bool 从备份恢复 = false;
  };
  const 读取情况& 上次读取() const { return 上次读取_; }
  // Decodes one file of the data directory; empty on any failure, with the warning
  // "读取存档文件失败：" and the reason.
  std::shared_ptr<存档数据> 读取存档文件(const std::string& filePath);
  std::string 获取存档路径() const;
  std::string 获取临时存档路径() const;
  bool 检查临时文件路径() const;

  // Asks for a write of 资源.cd: the end of this frame writes it as the frame left it.
  void 保存存档();
  // A request not yet written.
  bool 要存() const { return 要存_; }
  // Writes now, whether asked or not, and returns once the file is complete: the game may end
  // next. Without save data there is nothing to write.
  void 立即保存();
  // Waits for the write in flight, and takes its result (a failure is logged).
  void 等待写完();

  // Makes 资源.初始化资源 load the save through this manager and 玩家.消耗时间 save through it.
  static void 安装();

 protected:
  void Awake() override;
  // The engine is shutting down: what the game holds is written.
  void OnDestroy() override;

 private:
  std::shared_ptr<存档数据> 选出存档();
  // The frame end: takes the write a request asked for.
  void 帧末();
  // Stamps the weight, encodes what changed, hands the pieces to the writer. A failure is
  // logged; the previous formal file then stays in place, and later requests write again.
  void 进行存档();
  // Takes the result of a finished write.
  void 收取结果();
  存档文件 文件() const;

  bool 要存_ = false;
  读取情况 上次读取_;
  std::unique_ptr<存档写手> 写手_;
  // The encoded slots of the last write, by key, with the character they were made from, for the
  // save data they belong to.
  struct 已编码 {
    std::weak_ptr<玩家> 角;
    std::shared_ptr<const 存档编码::存档片段> 片段;
  };
  std::weak_ptr<存档数据> 已编码数据_;
  std::unordered_map<std::string, 已编码> 已编码_;
  // Slots that may have changed since the last write (compared by address only).
  std::unordered_set<const 玩家*> 改动_;
  int 帧末钩子_ = 0;
  int 停止钩子_ = 0;
  // Set when the loaded temporary file could not become the formal one: until a write has
  // succeeded, it is the one good copy and no write may truncate it.
  bool 临时存档是唯一副本_ = false;
};
