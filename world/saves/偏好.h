#pragma once
// Every key of the device-wide preferences with its type and default, in one place. They live
// apart from the save file and are shared by all slots.
//
// - "音乐", "音效" (float, default 5): music and effects volume 0..10, heard as value / 10;
//   written by the audio manager at start and whenever it changes.
// - "全地图解锁" (int, 0, stored by the title page when absent): 1, from a gift code, lets every
//   map be chosen.
// - "广告播放次数" (int, 0, stored by the title page when absent): adverts played, +1 per advert
//   callback.
// - the ad-free switch (int, absent reads as 0): 1, from a gift code, skips adverts and grants
//   their reward; its key name is configuration (item "免广告键" of 配置/偏好).
// - "宽度缩放" (float, no default): screen width / height as an integer quotient, written at every
//   start, read by nothing.
// - "分辨率1", "分辨率2" (int, 540 and 1080) and "窗口化" (int, 1 windowed, 0 full screen; 1):
//   the desktop window routines of 方法, which store these defaults at start when absent.
#include <string>

#include "core/配置.h"
#include "engine/core/engine.h"

namespace 偏好 {

inline constexpr const char* 音乐 = "音乐";
inline constexpr const char* 音效 = "音效";
inline constexpr const char* 全地图解锁 = "全地图解锁";
inline constexpr const char* 广告播放次数 = "广告播放次数";
inline constexpr const char* 宽度缩放 = "宽度缩放";
inline constexpr const char* 分辨率1 = "分辨率1";
inline constexpr const char* 分辨率2 = "分辨率2";
inline constexpr const char* 窗口化 = "窗口化";

inline constexpr float 音乐默认 = 5.0f;
inline constexpr float 音效默认 = 5.0f;
inline constexpr int 全地图解锁默认 = 0;
inline constexpr int 广告播放次数默认 = 0;
inline constexpr int 免广告默认 = 0;

// The ad-free switch's key name is configuration: item "免广告键" of resources/配置/偏好.xml.
inline std::string 免广告键() {
  return 配置::值("配置/偏好", "免广告键");
}

inline engine::Preferences& 存储() {
  return *engine::Engine::current().services().preferences;
}

// What the title page stores when absent.
inline void 补齐首页默认值() {
  auto& p = 存储();
  if (!p.HasKey(全地图解锁)) p.SetInt(全地图解锁, 全地图解锁默认);
  if (!p.HasKey(广告播放次数)) p.SetInt(广告播放次数, 广告播放次数默认);
}

inline float 音乐音量() {
  return 存储().GetFloat(音乐, 音乐默认);
}
inline float 音效音量() {
  return 存储().GetFloat(音效, 音效默认);
}
inline bool 全地图已解锁() {
  return 存储().GetInt(全地图解锁, 全地图解锁默认) == 1;
}
inline bool 免广告() {
  const std::string 键 = 免广告键();
  return !键.empty() && 存储().GetInt(键, 免广告默认) == 1;
}

}  // namespace 偏好
