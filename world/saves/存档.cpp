/*
 * Chooses which save file to load and writes the running game back through a background writer.
 * Loading tries the formal, temporary and backup files in turn and falls back to a new game.
 * Requests only set 要存_; the frame end collects the last result and starts the next write once
 * none is in flight. 进行存档 encodes on the calling thread and passes shared, unchanging pieces to
 * 写手_, so the game can go on changing its data meanwhile. Shutdown goes through 立即保存, which waits
 * before and after its write.
 */
#include "world/saves/存档.h"

#include <exception>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "world/saves/存档数据.h"
#include "world/saves/存档文件.h"
#include "world/saves/存档编码.h"
#include "world/世界钩子.h"
#include "world/索引分配.h"

namespace {

engine::Log& 日志() {
  return *engine::Engine::current().services().log;
}

// Installed before main(): whoever links the save manager gets it in both hooks.
[[maybe_unused]] const bool 已安装 = (存档::安装(), true);

}  // namespace

void 存档::安装() {
  // Both hooks look up the manager only when called, so installing them during static
  // initialisation does not create it.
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
    // Null tells 选出存档 that the file is unreadable and the next candidate is due.
    return nullptr;
  }
}

std::shared_ptr<存档数据> 存档::读取存档() {
  auto 数据 = 选出存档();
  数据->补齐();
  // If the highest loaded identity is 41, new ones start no lower than 42 and cannot collide with
  // it.
  索引分配::至少(数据->最大索引() + 1);
  return 数据;
}

std::shared_ptr<存档数据> 存档::选出存档() {
  const 存档文件 文件们 = 文件();
  临时存档是唯一副本_ = false;
  上次读取_ = {};
  auto 搁置 = [&](const char* 名) {
    const std::string 新名 = 文件们.搁置(名);
    上次读取_.搁置的文件.push_back(新名.empty() ? std::string(名) : 新名);
  };
  if (文件们.存在(存档文件::正式存档名)) {
    if (auto 数据 = 读取存档文件(获取存档路径())) {
      日志().Info("成功读取正式存档文件");
      // The backup is made only after the file has decoded, so a damaged file never replaces a
      // good backup.
      文件们.留作备份(存档文件::正式存档名);
      return 数据;
    }
    搁置(存档文件::正式存档名);
  }
  if (文件们.存在(存档文件::临时存档名)) {
    if (auto 数据 = 读取存档文件(获取临时存档路径())) {
      日志().Info("成功读取临时存档文件");
      // A write starts by truncating the temporary file: it must not be the only copy.
      if (文件们.提升临时存档()) {
        文件们.留作备份(存档文件::正式存档名);
      } else {
        日志().Error("无法把临时存档改为正式存档 " + 获取存档路径());
        // 进行存档 passes this flag to the writer, and 收取结果 clears it after a write that kept the
        // temporary file has succeeded.
        临时存档是唯一副本_ = true;
        文件们.留作备份(存档文件::临时存档名);
      }
      return 数据;
    }
    // The temporary file is only ever a write in progress: one that does not read back was cut
    // short, and what it held is either in the formal file or was never saved.
    日志().Warning("临时存档文件写入未完成，已删除");
    文件们.删除(存档文件::临时存档名);
  }
  if (文件们.存在(存档文件::备份存档名)) {
    if (auto 数据 = 读取存档文件(文件们.路径(存档文件::备份存档名))) {
      日志().Warning("成功读取备份存档文件");
      上次读取_.从备份恢复 = true;
      return 数据;
    }
    搁置(存档文件::备份存档名);
  }
  日志().Warning("存档文件不存在或已损坏，新建存档数据");
  auto 数据 = std::make_shared<存档数据>();
  数据->初始化开局数据();
  return 数据;
}

void 存档::Awake() {
  auto& 引擎 = engine::Engine::current();
  帧末钩子_ = 引擎.AddHook(engine::Phase::FrameEnd, [this] { 帧末(); });
  停止钩子_ = 引擎.services().app->AddStopListener([this] { 立即保存(); });
  // Leaving for the title page is the end of a sitting: what it changed is written.
  事件::单例().添加监听事件(事件名::回首页, 监听<>(this, &存档::保存存档));
}

void 存档::OnDestroy() {
  // The last save needs the writer, so it runs before the reset. The hooks capture this and are
  // removed before the object goes.
  立即保存();
  写手_.reset();
  auto& 引擎 = engine::Engine::current();
  引擎.RemoveHook(帧末钩子_);
  引擎.services().app->RemoveStopListener(停止钩子_);
  事件::单例().移除监听事件(事件名::回首页, 监听<>(this, &存档::保存存档));
}

void 存档::保存存档() {
  要存_ = true;
}

void 存档::帧末() {
  // Collecting first clears 存档中, so a request that waited for the previous write can start in this
  // same frame.
  收取结果();
  if (const auto& 数据 = 资源::单例().cd) {
    // The current slot is marked every frame, even with no request, so changes are not lost when
    // the player switches slots before the next write.
    if (const auto 当前 = 数据->玩家()) 改动_.insert(当前.get());
  }
  if (要存_ && !存档中) 进行存档();
}

void 存档::立即保存() {
  // Any earlier write must finish first, since a new one cannot be started over it. The second
  // wait makes the file complete on return.
  等待写完();
  if (!资源::单例().cd) return;
  进行存档();
  等待写完();
}

void 存档::等待写完() {
  if (写手_) 写手_->等待();
  收取结果();
}

void 存档::收取结果() {
  if (!写手_) return;
  const auto 结果 = 写手_->取结果();
  // No result yet means the write is still running or none was started, so 存档中 stays as it is.
  if (!结果) return;
  存档中 = false;
  if (!结果->错误.empty()) {
    日志().Error("保存存档失败：" + 结果->错误);
  } else if (结果->保留临时存档) {
    临时存档是唯一副本_ = false;
  }
}

void 存档::进行存档() {
  // Cleared before encoding: a failed write is not repeated until something asks again.
  要存_ = false;
  try {
    const auto 数据 = 资源::单例().cd;
    if (!数据) throw 存档编码::错误("没有存档数据");
    // The cached pieces belong to one save data object. Another one may use the same keys, so the
    // cache is dropped.
    if (已编码数据_.lock() != 数据) {
      已编码_.clear();
      已编码数据_ = 数据;
    }
    数据->更新存档权重(engine::Engine::current().services().clock->NowLocalSeconds());
    // 立即保存 can arrive before the frame end has marked the current slot.
    if (const auto 当前 = 数据->玩家()) 改动_.insert(当前.get());

    存档编码::存档头尾 头尾 = 存档编码::编码头尾(*数据);
    std::vector<std::shared_ptr<const 存档编码::存档片段>> 片段们;
    片段们.reserve(数据->存档字典.size() + 2);
    片段们.push_back(std::make_shared<const 存档编码::存档片段>(std::move(头尾.头)));
    std::unordered_map<std::string, 已编码> 这次;
    for (const auto& [键, 角] : 数据->存档字典) {
      auto 旧 = 已编码_.find(键);
      // A piece is reused only if the key still holds the same character and that character is
      // unmarked. With slots A and B and the player in A, only A is encoded again. The weak
      // pointer also rules out a new character that happens to sit at a freed one's address.
      const bool 可用 =
          旧 != 已编码_.end() && 角 && 旧->second.角.lock() == 角 && !改动_.contains(角.get());
      if (!可用) {
        const 存档编码::存档片段* 上次 = 旧 != 已编码_.end() ? 旧->second.片段.get() : nullptr;
        auto 片 = std::make_shared<const 存档编码::存档片段>(存档编码::编码存档项(键, 角, 上次));
        旧 = 已编码_.insert_or_assign(键, 已编码{角, std::move(片)}).first;
      }
      // The piece is shared with the list before the next line moves the entry out of the old
      // cache.
      片段们.push_back(旧->second.片段);
      这次.emplace(键, std::move(旧->second));
    }
    片段们.push_back(std::make_shared<const 存档编码::存档片段>(std::move(头尾.尾)));
    // Only slots met in this pass are carried over, so the pieces of deleted slots are released.
    已编码_ = std::move(这次);
    改动_.clear();

    if (!写手_) {
      auto 写入 = 写入文件;
      if (!写入) {
        // The file handler is captured by value, so the writer's thread has its own and does not
        // reach back into the manager.
        写入 = [文件 = 文件()](std::string_view 字节, bool 保留) { 文件.写入(字节, 保留); };
      }
      写手_ = std::make_unique<存档写手>(std::move(写入));
    }
    存档中 = true;
    写手_->开始(std::move(片段们), 临时存档是唯一副本_);
  } catch (const std::exception& e) {
    // The failure may have come after some entries were moved out, so what is left of the cache
    // cannot be reused.
    已编码_.clear();  // the next write encodes every slot
    日志().Error(std::string("保存存档失败：") + e.what());
  }
}
