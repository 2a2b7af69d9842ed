#pragma once
// The new-game panel: roll and raise the ten starting attributes, activate starting gift packs,
// then start: a new slot, saved, and the main page. The values it edits belong to the save file
// (存档数据), so leaving and coming back keeps them until a game is started.
#include <map>
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

struct 存档数据;
struct 开局礼包;
namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui

class 新建游戏 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/新建角色/创建角色页面";
  static constexpr const char* 属性模板 = "预制体/新建角色/属性";
  static constexpr const char* 礼包模板 = "预制体/新建角色/礼包";
  // The refusal of "开始" when no activated pack holds a vehicle.
  static constexpr const char* 提示配置 = "配置/界面";

  struct 属性行 {
    engine::Ref<engine::ui::Text> 文本;
    engine::Ref<engine::ui::Button> 按钮;
  };

  std::shared_ptr<存档数据> cd;
  std::map<std::string, 属性行> 属性UI;

  void 初始化();
  void 更新通用点UI();
  void 更新属性UI();
  void 更新属性UI(const std::string& v, int v1);
  void 更新礼包UI();
  void 更新礼包对象UI(const std::shared_ptr<开局礼包>& 礼包, engine::GameObject* 对象);
  void 点击(const std::string& 名称) override;

 private:
  void 加点(const std::string& 名称);
  void 显示介绍(const std::string& 名称);
  // Resets the points to base plus advert points and rolls the attributes in [最小, 最大].
  void 重新随机(int 最小, int 最大);
  void 开始游戏();

  // Set once "开始" has made the slot: the main page loads over later frames, and a second tap
  // meanwhile must not make a second slot.
  bool 已开始 = false;
};
