#pragma once
// The attributes panel: the level and experience, the points left, and fourteen rows (the ten
// attributes and the four maxima), each with its value, a description on a tap and a button that
// spends one point on it. An advert grants 10 more points.
#include <map>
#include <string>
#include <vector>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Button;
class Text;
}

class 玩家属性 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/角色属性/玩家属性";
  static constexpr const char* 属性模板 = "预制体/角色属性/属性";
  static constexpr const char* 文本配置 = "配置/界面";

  std::map<std::string, engine::Ref<engine::ui::Text>> 属性文本;

  void 初始化();
  void 更新等级文本();
  void 更新强化点文本();
  void 初始化属性();
  void 更新属性(const std::string& s1);
  void 点击(const std::string& 名称) override;

 private:
  void 显示介绍(const std::string& 名称);
  void 加点(const std::string& 名称);
  void 更新加点按钮();

  std::vector<engine::Ref<engine::ui::Button>> 加点按钮;
};
