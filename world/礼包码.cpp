/*
 * Matches configured code strings to the fixed roles and pays out their rewards. 读取 collects the
 * strings and 建立 keeps the valid ones; 领取礼包码 then looks up the typed text and hands its role to
 * 兑现. Table entries point into 角色表, which lives as long as the program.
 */
#include "world/礼包码.h"

#include <algorithm>
#include <memory>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/配置.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "world/saves/偏好.h"
#include "world/免费礼包.h"
#include "world/据点.h"
#include "world/数据错误.h"
#include "world/玩家.h"

namespace 礼包码 {

const 角色码* 码表::查找(const std::string& 文本) const {
  for (const 项& 一项 : 项们) {
    if (一项.码 == 文本) return 一项.角色;
  }
  return nullptr;
}

bool 合乎格式(const std::string& 码, const 角色码& 角色) {
  // The length is counted in bytes, and the ranges are spelled out so that the result doesn't
  // depend on the locale.
  return 码.size() == 角色.长度 && std::all_of(码.begin(), 码.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

码表 建立(const std::vector<std::pair<std::string, std::string>>& 配置项,
          std::vector<std::string>& 错误) {
  码表 表;
  for (const 角色码& 角色 : 角色表) {
    const auto 项 = std::find_if(配置项.begin(), 配置项.end(),
                                 [&](const auto& 配) { return 配.first == 角色.名; });
    if (项 == 配置项.end() || 项->second.empty()) {
      错误.push_back(std::string("gift code ") + 角色.名 + " is not configured");
      continue;
    }
    if (!合乎格式(项->second, 角色)) {
      // The message names the role and the expected form but not the configured string, which
      // keeps the code itself out of the log.
      错误.push_back(std::string("gift code ") + 角色.名 + " must be " + std::to_string(角色.长度) +
                     " lower-case letters and digits");
      continue;
    }
    // Roles are taken in table order, so of two equal codes the earlier role keeps it.
    if (表.查找(项->second)) {
      错误.push_back(std::string("gift code ") + 角色.名 + " repeats another code");
      continue;
    }
    表.项们.push_back({项->second, &角色});
  }
  return 表;
}

码表 读取() {
  std::vector<std::pair<std::string, std::string>> 配置项;
  std::vector<std::string> 错误;
  for (const 角色码& 角色 : 角色表) {
    // Without the switch's key name the ad-free code would have nothing to switch on.
    if (角色.种类 == 奖励::免广告 && 偏好::免广告键().empty()) continue;
    配置项.emplace_back(角色.名, 配置::值(配置文件, 角色.名));
  }
  码表 表 = 建立(配置项, 错误);
  for (const auto& 一条 : 错误) engine::log().Error(std::string(配置文件) + ": " + 一条);
  return 表;
}

namespace {

bool 只换偏好(奖励 种类) {
  return 种类 == 奖励::全地图解锁 || 种类 == 奖励::免广告;
}

std::string 兑现(玩家& 角色, const 角色码& 码角色) {
  switch (码角色.种类) {
    case 奖励::道具:
      return 免费礼包::发放(角色, 码角色.道具索引, 码角色.数量);
    case 奖励::载具: {
      auto& 道具表 = 资源::单例().道具字典;
      const auto 记录 = 道具表.find(码角色.道具索引);
      if (记录 == 道具表.end()) {
        throw 数据错误("the item table has no vehicle " + std::to_string(码角色.道具索引));
      }
      事件::单例().触发事件(事件名::更换载具, 记录->second, std::make_shared<据点>());
      return "获得" + 记录->second->名字 + "×1";
    }
    case 奖励::全部物资:
      // With 数量 at 5, a quantity of 7 becomes 12, and entries standing at 0 grow too.
      for (auto& [索引, 物品] : 角色.背包) 物品->数量 += 码角色.数量;
      return "全部物资+" + std::to_string(码角色.数量);
    case 奖励::全地图解锁:
      偏好::存储().SetInt(偏好::全地图解锁, 1);
      return "超级雷达已解锁";
    case 奖励::免广告:
      偏好::存储().SetInt(偏好::免广告键(), 1);
      return "免广告功能已开启";
  }
  return "";
}

}  // namespace

std::vector<std::string> 领取礼包码(玩家& 角色, const std::string& 文本, const 码表& 码们) {
  const 角色码* 码角色 = 码们.查找(文本);
  if (!码角色) return {"请输入正确的礼包码"};
  // Decided before 礼包列表 is read, which is why these codes can be entered again.
  if (只换偏好(码角色->种类)) return {兑现(角色, *码角色)};
  auto& 已领 = 角色.礼包列表;
  if (std::find(已领.begin(), 已领.end(), 文本) != 已领.end()) return {"当前存档已领取过该礼包"};
  // The reward comes before the record: if it throws, for instance over a missing vehicle, the
  // code isn't marked as used and can still be redeemed.
  std::string 提示 = 兑现(角色, *码角色);
  已领.push_back(文本);
  return {提示};
}

}  // namespace 礼包码
