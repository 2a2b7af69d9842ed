#pragma once
// The map panel: one marker per map of the map table, full where the map may be chosen and faint
// where it is locked, the unlock picture, and the details of the chosen map with its travel time
// for the current vehicle, from which the journey starts.
#include <string>

#include "core/ui/面板.h"

class 远行页面;

class 地图脚本 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/地图/地图";
  static constexpr const char* 文本配置 = "配置/界面";

  // The map whose details are shown; 0 until one is chosen.
  int 地图索引 = 0;
  // Hours to that map with the current vehicle.
  int 剩余路程 = 0;

  void 初始化();
  void 更新地图UI();
  void 打开地图详情面板();
  // The map panel plays no button sound.
  void 点击(const std::string& 名称) override;
  // Why a map marker is dimmed: the map is not unlocked yet.
  std::string 受阻原因(const std::string& 名称) override;

 private:
  // Loads the travel page, then 启程.
  void 出发();
  // Leaves the map for the chosen one on the travel page that has just arrived.
  void 启程(远行页面& 页);
  bool 出发中_ = false;
};
