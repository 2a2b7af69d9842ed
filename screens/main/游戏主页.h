#pragma once
// The main page of a game: the four survival bars, survival time, reputation, the vehicle with
// its repair control, the four panel buttons, and the scene area "场景" that hosts one sub-page
// (travel page, location list or inside-location page). It redraws itself on the stat events.
#include <functional>
#include <memory>
#include <string>

#include "core/ui/UI.h"
#include "core/ui/面板.h"

struct 道具;
struct 据点;

class 游戏主页 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/主页/主城页面";
  static constexpr const char* 文本配置 = "配置/界面";
  int 修理零件需要数量 = 0;

  // 地图状态: 在地图上 from a new game, the player's 地图状态 from a loaded slot.
  void 初始化(int 地图状态);
  void 初始化场景元素(int 地图状态);
  // Instantiates the template under "场景" with the sub-page margins and hands it to p; a
  // template the game does not ship gives nothing and p is not called.
  void 加载场景(const std::string& str, const std::function<void(engine::GameObject*)>& p);
  void 点击(const std::string& 名称) override;
  std::string 受阻原因(const std::string& 名称) override;
  void 更换载具(std::shared_ptr<道具> 车, std::shared_ptr<据点> 让出);
  void 创建道具(std::shared_ptr<道具> d, engine::GameObject* ot, int v);

  void 更新生存时间UI();
  void 更新生命UI();
  void 更新疲劳UI();
  void 更新饥饿UI();
  void 更新水分UI();
  void 更新声望UI();
  void 更新载具UI();

  // The sub-page margins inside "场景": 50 left and right, 660 below, 360 above.
  static constexpr 边距 场景边距{50, 660, 50, 360};

 protected:
  监听表 事件监听() override;
  void 开始() override;

 private:
  void 更新条(const char* 条, const char* 文本, const char* 格式, int 值, int 上限);
  void 打开面板(const std::string& 模板);
  void 修理();
};
