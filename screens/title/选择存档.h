#pragma once
// The save list: every slot, the one saved last on top, to continue or delete (after the
// confirmation dialog has named the slot).
#include <memory>
#include <string>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

struct 存档数据;
struct 玩家;

class 选择存档 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/继续游戏/继续游戏";
  static constexpr const char* 存档模板 = "预制体/继续游戏/存档";
  static constexpr const char* 文本配置 = "配置/界面";

  std::shared_ptr<存档数据> cd;
  std::string 删除存档索引;
  engine::Ref<engine::GameObject> 删除存档对象;

  void 初始化();
  // Rebuilds the list from the slots, highest 权重 first, ties in dictionary order.
  void 初始化存档UI();
  void 点击(const std::string& 名称) override;

  // A slot's region: the map it is on (the map it travels to, while travelling), with the mark
  // of a fallen character (life 0: the slot ended on the defeat panel).
  static std::string 地区文本(const 玩家& 角色);
  // When the slot was last played, to the minute; a slot no save has stamped says so.
  static std::string 上次游玩文本(const 玩家& 角色);

 private:
  void 继续(const std::string& 键);
  // Asks before deleting the slot 删除存档索引, naming its hero, region and time survived.
  void 确认删除();
  void 删除();
};
