#pragma once
// The file work of a save on a thread of its own: the pieces an encode made on the frame thread
// are joined into the framed file, summed, written to the temporary file, synced and renamed over
// the formal file there (world/saves/存档文件.h), so that a save costs the frame only its encoding.
// One write at a time; the frame thread asks for the next once the last is done.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "world/saves/存档编码.h"

class 存档写手 {
 public:
  // Writes the framed bytes; throws 存档编码::错误 naming the step that failed. Runs on the
  // writer's thread, so it must touch nothing the frame thread uses.
  using 写入函数 = std::function<void(std::string_view 字节, bool 保留临时存档)>;

  struct 结果 {
    // Empty when the file was written, else why not.
    std::string 错误;
    bool 保留临时存档 = false;
  };

  explicit 存档写手(写入函数 写入);
  // Waits for the write in flight.
  ~存档写手();
  存档写手(const 存档写手&) = delete;
  存档写手& operator=(const 存档写手&) = delete;

  // Starts a write of the pieces in order; the previous one must be done (忙() false).
  void 开始(std::vector<std::shared_ptr<const 存档编码::存档片段>> 片段们, bool 保留临时存档);
  // A write started whose result has not been taken.
  bool 忙() const;
  // The result of the write started last, once it is done; nothing while it runs or once taken.
  std::optional<结果> 取结果();
  // Waits until the write started last is done.
  void 等待() const;

 private:
  void 运行();

  写入函数 写入_;
  mutable std::mutex 锁_;
  mutable std::condition_variable 变化_;
  std::vector<std::shared_ptr<const 存档编码::存档片段>> 片段们_;
  bool 保留临时存档_ = false;
  bool 有活_ = false;
  bool 在写_ = false;
  std::optional<结果> 结果_;
  bool 停_ = false;
  std::thread 线程_;
};
