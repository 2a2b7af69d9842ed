/*
 * Keeps the save slots and the new-game choices, and checks loaded data before it is used. 存档索引
 * names the current slot, and the hook set before main() resolves it through 资源 on every request.
 * The null checks must run before the identity scan, which dereferences the entries they cover.
 * Adding a slot changes memory only, while deleting one also asks the save manager to write.
 */
#include "world/存档数据.h"

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

#include "core/方法.h"
#include "data/资源.h"
#include "world/存档.h"
#include "world/存档编码.h"
#include "world/深拷贝.h"

namespace {

// The current slot's character for the layers below (当前玩家), installed before main(): the
// slot 资源.cd names, whoever links the save data.
std::shared_ptr<玩家> 当前存档的玩家() {
  const auto& cd = 资源::单例().cd;
  return cd ? cd->玩家() : nullptr;
}
[[maybe_unused]] const bool 已安装当前玩家 = (当前玩家::钩子 = &当前存档的玩家, true);

}  // namespace

// Looks up with find, so a key without a slot gives null and does not insert an empty slot.
std::shared_ptr<玩家> 存档数据::玩家() const {
  const auto 位置 = 存档字典.find(存档索引);
  return 位置 == 存档字典.end() ? nullptr : 位置->second;
}

// Later stamps are higher: a counter at 7 gives the current slot 7 and leaves 8 for the next save.
// Without a current slot the counter stays put.
void 存档数据::更新存档权重() {
  if (const auto 当前 = 玩家()) {
    当前->权重 = 存档权重;
    存档权重 += 1;
  }
}

void 存档数据::删除存档(const std::string& 删除存档索引) {
  const bool 是当前 = 存档索引 == 删除存档索引;
  存档字典.erase(删除存档索引);
  if (是当前) 存档索引.clear();
  存档::单例().保存存档();
}

void 存档数据::删除存档() {
  // Passes a copy, because the other overload clears 存档索引 while its parameter is still a
  // reference.
  删除存档(std::string(存档索引));
}

// A second slot made at the same time text gets "#2" appended, a third "#3".
std::string 存档数据::新存档索引(const std::string& 时间文本) const {
  std::string 键 = 时间文本;
  for (int 序号 = 2; 存档字典.contains(键); ++序号) 键 = 时间文本 + "#" + std::to_string(序号);
  return 键;
}

std::string 存档数据::添加存档(std::shared_ptr<::玩家> 新玩家, const std::string& 时间文本) {
  const std::string 键 = 新存档索引(时间文本);
  新玩家->开档时间 = 键;
  存档索引 = 键;
  存档字典[键] = std::move(新玩家);
  return 键;
}

namespace {

template <class 字典>
void 不许空项(const 字典& 项们, const std::string& 名) {
  for (const auto& [键, 项] : 项们) {
    if (!项) throw 存档编码::错误("存档内容损坏：" + 名 + " 中有空项");
  }
}

void 检查(const 据点& 地) {
  for (const auto& [层, 卡牌] : 地.据点内卡牌) 不许空项(卡牌, "据点内卡牌");
}

void 检查(const 玩家& 角) {
  不许空项(角.据点列表, "据点列表");
  不许空项(角.npc列表, "npc列表");
  不许空项(角.参战npc, "参战npc");
  for (const auto& [索引, 地] : 角.据点列表) 检查(*地);
  if (角.遭遇尸潮) 检查(*角.遭遇尸潮);
}

int 最大索引(const 据点2& 卡) {
  return std::max(卡.索引, 卡.npc ? 卡.npc->索引 : 0);
}

// Counts both the dictionary keys and the indexes inside the records, so an identity found in just
// one of them is still not handed out again.
int 最大索引(const 据点& 地) {
  int 最大 = 地.索引;
  for (const auto& [层, 卡牌] : 地.据点内卡牌) {
    for (const auto& [索引, 卡] : 卡牌) 最大 = std::max({最大, 索引, 最大索引(*卡)});
  }
  return 最大;
}

int 最大索引(const 玩家& 角) {
  int 最大 = 0;
  for (const auto& [索引, 地] : 角.据点列表) 最大 = std::max({最大, 索引, 最大索引(*地)});
  for (const auto& [索引, 人] : 角.npc列表) 最大 = std::max({最大, 索引, 人->索引});
  for (const auto& [索引, 人] : 角.参战npc) 最大 = std::max({最大, 索引, 人->索引});
  for (const auto& [索引, 位置] : 角.生长据点) 最大 = std::max({最大, 索引, std::get<1>(位置)});
  if (角.遭遇尸潮) 最大 = std::max(最大, 最大索引(*角.遭遇尸潮));
  if (角.遭遇丧尸) 最大 = std::max(最大, 最大索引(*角.遭遇丧尸));
  return 最大;
}

}  // namespace

void 存档数据::检查可用() const {
  不许空项(存档字典, "存档字典");
  for (const auto& [键, 角] : 存档字典) 检查(*角);
  // The loader adds 1 to the highest identity, which would overflow at the largest int.
  if (最大索引() == std::numeric_limits<int>::max()) {
    throw 存档编码::错误("存档内容损坏：身份 " + std::to_string(最大索引()) + " 已到上限");
  }
}

int 存档数据::最大索引() const {
  int 最大 = 0;
  for (const auto& [键, 角] : 存档字典) {
    if (角) 最大 = std::max(最大, ::最大索引(*角));
  }
  return 最大;
}

void 存档数据::初始化开局数据() {
  广告通用点 = 0;
  通用点 = 20;
  基础通用点 = 20;
  初始化开局礼包();
  初始化开局属性(0, 50);
}

void 存档数据::更新通用点() {
  通用点 = 基础通用点 + 广告通用点;
}

void 存档数据::初始化开局礼包() {
  开局礼包列表.clear();
  for (const auto& 礼包 : 资源::单例().开局礼包列表) {
    // Copied so that setting 已激活 here leaves 资源's own list unchanged.
    auto 副本 = 深拷贝(礼包);
    副本->已激活 = 副本->免费;
    开局礼包列表.push_back(std::move(副本));
  }
}

void 存档数据::初始化开局属性(int 最小, int 最大) {
  开局属性.clear();
  for (const auto& 名 : 属性名称) 开局属性[名] = 方法::单例().随机数(最小, 最大);
}
