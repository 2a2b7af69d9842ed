#pragma once
// A flying item icon. It is built by 生成: the item's picture under the node where the item
// appeared (lifted above the buttons there that it would cover), then moved under the backpack
// button keeping its place on screen, so that its
// anchored position is its offset from the button. 飞向背包 also starts it: it flies straight to
// the button at 800 units a second and is destroyed on arrival. Screens that pace the flight
// by time run 定时飞行 as a routine of their own on the icon from 生成.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/coroutine.h"

class 图标移动 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/移动图标/图标";
  static constexpr float 速度 = 800;  // canvas units per second

  bool 开始移动 = false;

  void 初始化() { 开始移动 = true; }

  // A new icon of the template 模板 (the item icon unless told otherwise) showing the picture of
  // the item 道具索引 at its natural size and, when 数量 is not empty, that text in its child
  // "数量文本"; placed at 出现处 and moved under 背包 as above, scale one. Null when the game
  // ships no such template.
  static engine::GameObject* 生成(int 道具索引, engine::GameObject& 出现处,
                                  engine::GameObject& 背包, const std::string& 数量 = "",
                                  const std::string& 模板 = 图标移动::模板);
  // Dresses an icon already made (one taken back from the object pool) the same way: the picture,
  // the quantity text (cleared when 数量 is empty), placed at 出现处 and moved under 背包.
  static void 布置(engine::GameObject& 图标, int 道具索引, engine::GameObject& 出现处,
                   engine::GameObject& 背包, const std::string& 数量 = "");
  // 生成, then flies it by this script; null when there is nothing to fly.
  static 图标移动* 飞向背包(int 道具索引, engine::GameObject& 出现处, engine::GameObject& 背包,
                            const std::string& 数量 = "", const std::string& 模板 = 图标移动::模板);
  // A routine for the screen that owns the icon: moves it in a straight line to the button over
  // 微秒 of game time, then hands it to 到达 (which destroys it or returns it to a pool). Ends
  // without 到达 when the icon is gone first.
  static engine::Task 定时飞行(engine::Ref<engine::GameObject> 图标, int64_t 微秒,
                               std::function<void(engine::GameObject&)> 到达);

 protected:
  void Update() override;
};
