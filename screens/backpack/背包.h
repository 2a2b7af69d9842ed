#pragma once
// The backpack panel: the stacks carried in five category tabs, the most valuable first, the
// selected stack's description, and its use, equipping, discarding (or, inside a location,
// putting down), one at a time or a chosen quantity. The normal mode is opened from the main
// page; the equipment mode, opened from a battle, lists only weapons or only armour and goes
// once the player has switched.
#include <map>
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

struct 道具;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class 背包 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/背包/背包";
  static constexpr const char* 物品模板 = "预制体/背包/背包物品";
  static constexpr const char* 选中格子图 = "图片/背包/选中格子";
  static constexpr const char* 未选中格子图 = "图片/背包/未选中格子";
  static constexpr int 普通模式 = -1;
  static constexpr int 装备模式 = 3;
  static constexpr const char* 文本配置 = "配置/界面";

  int 显示分类 = 0;
  std::shared_ptr<道具> 默认选中道具;
  engine::Ref<engine::ui::Image> 默认选中格子;
  engine::Ref<engine::ui::Text> 选中格子数量文本;
  int 显示 = 普通模式;
  std::string 显示装备文本;
  engine::Ref<engine::ui::Text> 已装备武器文本;
  engine::Ref<engine::ui::Text> 已装备防具文本;
  std::map<int, engine::Ref<engine::GameObject>> 物品字典;

  // The normal mode at tab 0.
  void 初始化();
  // The equipment mode for "武器" or "防具" (a battle's switch buttons).
  void 初始化(const std::string& v);
  void 点击(const std::string& 名称) override;
  // Why the use or discard buttons are dimmed: nothing selected, a material, medicine cooling.
  std::string 受阻原因(const std::string& 名称) override;

  // Uses the selected stack v times (in the equipment mode: switches to it, then leaves).
  void 使用道具(int v);
  // Discards or puts down up to 丢弃数量 of the selected stack.
  void 丢弃道具(int 丢弃数量);
  void 更新载重文本();
  void 更新道具介绍();
  void 初始化丢弃按钮();
  void 初始化背包物品();
  void 显示装备背包(const std::string& v);

 protected:
  void 开始() override;

 private:
  // Rebuilds the list from the stacks given, selecting the first.
  void 建列表(const std::vector<std::shared_ptr<道具>>& 物品);
  void 更新道具对象(const std::shared_ptr<道具>& r, engine::GameObject& o);
  void 选中(const std::shared_ptr<道具>& r, engine::GameObject& o);
  void 更新已装备(engine::Ref<engine::ui::Text>& 标记, engine::GameObject& o);
  void 选中格子();
  void 恢复默认格子();
  // After the selected stack lost some: its tile's count, or the tile and the selection gone.
  void 更新选中数量();
  // Dims the buttons that cannot act on the stack selected now.
  void 更新按钮();
  void 打开数量框(bool 丢弃);
  void 离开();

  bool 已初始化_ = false;
};
