/*
 * Chooses the save data to load and writes it back, starting at most one write per frame. Loading
 * tries the formal file, then the temporary one, then fresh data, and raises the identity counter
 * before returning. Saving encodes 资源's cd; a coroutine then lowers the flag in the next frame and
 * runs a held-back request. 临时存档是唯一副本_ links both halves: loading may set it, and a successful
 * write clears it.
 */
#include "world/存档.h"

#include <exception>

#include "data/资源.h"
#include "engine/core/engine.h"
#include "world/世界钩子.h"
#include "world/存档数据.h"
#include "world/存档文件.h"
#include "world/存档编码.h"
#include "world/索引分配.h"

namespace {

engine::Log& 日志() {
  return *engine::Engine::current().services().log;
}

// Installed before main(): whoever links the save manager gets it in both hooks.
[[maybe_unused]] const bool 已安装 = (存档::安装(), true);

}  // namespace

void 存档::安装() {
  资源::读取存档 = [] { return 存档::单例().读取存档(); };
  世界钩子::保存存档 = [] { 存档::单例().保存存档(); };
}

存档文件 存档::文件() const {
  auto& 服务 = engine::Engine::current().services();
  return 存档文件(*服务.files, *服务.log, *服务.clock);
}

std::string 存档::获取存档路径() const {
  return 文件().路径(存档文件::正式存档名);
}
std::string 存档::获取临时存档路径() const {
  return 文件().路径(存档文件::临时存档名);
}
bool 存档::检查临时文件路径() const {
  return 文件().存在(存档文件::临时存档名);
}

std::shared_ptr<存档数据> 存档::读取存档文件(const std::string& filePath) {
  try {
    return 存档编码::解码(文件().读取(filePath));
  } catch (const std::exception& e) {
    日志().Warning(std::string("读取存档文件失败：") + e.what());
    return nullptr;
  }
}

std::shared_ptr<存档数据> 存档::读取存档() {
  auto 数据 = 选出存档();
  // With a highest loaded identity of 57, new ones start at 58 or above.
  索引分配::至少(数据->最大索引() + 1);
  return 数据;
}

std::shared_ptr<存档数据> 存档::选出存档() {
  const 存档文件 文件们 = 文件();
  临时存档是唯一副本_ = false;
  if (文件们.存在(存档文件::正式存档名)) {
    if (auto 数据 = 读取存档文件(获取存档路径())) {
      日志().Info("成功读取正式存档文件");
      return 数据;
    }
    文件们.搁置(存档文件::正式存档名);
  }
  if (文件们.存在(存档文件::临时存档名)) {
    if (auto 数据 = 读取存档文件(获取临时存档路径())) {
      日志().Info("成功读取临时存档文件");
      // A write starts by truncating the temporary file: it must not be the only copy.
      if (!文件们.提升临时存档()) {
        日志().Error("无法把临时存档改为正式存档 " + 获取存档路径());
        临时存档是唯一副本_ = true;
      }
      return 数据;
    }
    文件们.搁置(存档文件::临时存档名);
  }
  日志().Warning("存档文件不存在或已损坏，新建存档数据");
  auto 数据 = std::make_shared<存档数据>();
  数据->初始化开局数据();
  return 数据;
}

void 存档::保存存档() {
  const std::int64_t 帧 = engine::Engine::current().frame();
  if (存档中 && 帧 == 写入帧_) {
    补存_ = true;
    return;
  }
  存档中 = true;
  写入帧_ = 帧;
  进行存档();
  StartCoroutine(下一帧清除标志());
}

void 存档::进行存档() {
  try {
    const auto 数据 = 资源::单例().cd;
    if (!数据) throw 存档编码::错误("没有存档数据");
    数据->更新存档权重();
    文件().写入(存档编码::编码(*数据), 临时存档是唯一副本_);
    // Reached only when the write did not throw, so a failed write keeps the temporary file
    // protected.
    临时存档是唯一副本_ = false;
  } catch (const std::exception& e) {
    日志().Error(std::string("保存存档失败：") + e.what());
  }
}

engine::Task 存档::下一帧清除标志() {
  co_await engine::next_frame();
  // If a newer request already wrote in this frame, the flag belongs to that write, whose own
  // coroutine clears it.
  if (engine::Engine::current().frame() != 写入帧_) 存档中 = false;
  if (补存_) {
    // Cleared before the call, because 保存存档 sets it again when this frame has already written.
    补存_ = false;
    保存存档();
  }
}
