#include "world/saves/存档写手.h"

#include <exception>

#include "engine/core/engine.h"

存档写手::存档写手(写入函数 写入) : 写入_(std::move(写入)), 线程_([this] { 运行(); }) {}

存档写手::~存档写手() {
  {
    std::lock_guard 守(锁_);
    停_ = true;
  }
  变化_.notify_all();
  线程_.join();  // the thread finishes a write it has before it looks at 停_
}

void 存档写手::开始(std::vector<std::shared_ptr<const 存档编码::存档片段>> 片段们,
                    bool 保留临时存档) {
  {
    std::lock_guard 守(锁_);
    片段们_ = std::move(片段们);
    保留临时存档_ = 保留临时存档;
    有活_ = true;
    结果_.reset();
  }
  变化_.notify_all();
}

bool 存档写手::忙() const {
  std::lock_guard 守(锁_);
  return 有活_ || 在写_ || 结果_.has_value();
}

std::optional<存档写手::结果> 存档写手::取结果() {
  std::lock_guard 守(锁_);
  return std::exchange(结果_, std::nullopt);
}

void 存档写手::等待() const {
  std::unique_lock 守(锁_);
  变化_.wait(守, [this] { return !有活_ && !在写_; });
}

void 存档写手::运行() {
  std::unique_lock 守(锁_);
  for (;;) {
    变化_.wait(守, [this] { return 有活_ || 停_; });
    if (!有活_) return;
    auto 片段们 = std::move(片段们_);
    const bool 保留 = 保留临时存档_;
    有活_ = false;
    在写_ = true;
    守.unlock();
    结果 这次{{}, 保留};
    try {
      std::vector<const 存档编码::存档片段*> 次序;
      次序.reserve(片段们.size());
      for (const auto& 片 : 片段们) 次序.push_back(片.get());
      const 存档字节 文件 = 存档编码::拼接(次序);
      写入_(文件, 保留);
    } catch (const std::exception& e) {
      这次.错误 = e.what();
      if (这次.错误.empty()) 这次.错误 = "未知错误";
    }
    片段们.clear();
    守.lock();
    在写_ = false;
    结果_ = std::move(这次);
    变化_.notify_all();
    // A frame loop asleep on a still screen runs a frame, whose end takes the result and writes
    // any save asked for while this one was in flight.
    engine::Engine::WakeFromAnyThread();
  }
}
