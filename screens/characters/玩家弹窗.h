#pragma once
// The characters panel: the character's card (which opens the attributes panel) and one card per
// friend, the highest level first. From a friend's card the player gives gifts through the trade
// panel and, at favour 80 or more, invites the friend into the battle party for 10 of its
// favourite item. An advert raises every friend's favour by 30.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/ui/面板.h"
#include "engine/core/ref.h"

struct npc;
struct 道具;

class 玩家弹窗 : public 面板 {
 public:
  static constexpr const char* 模板 = "预制体/玩家弹窗";
  static constexpr const char* 卡牌模板 = "预制体/角色属性/角色卡牌";
  static constexpr const char* 按钮模板 = "预制体/角色属性/卡牌按钮";
  static constexpr const char* 离队模板 = "预制体/角色属性/离队";
  static constexpr const char* 好友卡面 = "图片/卡牌/npc";
  static constexpr const char* 玩家卡面 = "图片/卡牌/玩家";
  static constexpr const char* 文本配置 = "配置/界面";

  std::map<int, engine::Ref<engine::GameObject>> npc列表;
  std::pair<int, std::shared_ptr<npc>> 临时r;
  engine::Ref<engine::GameObject> 临时o;

  void 初始化();
  void 初始化npc列表();
  void 更新角色卡牌(int 键, const std::shared_ptr<npc>& 好友, engine::GameObject& 卡牌);
  // The gift panel's report: 0 after a gift, 1 when left without one.
  void 更新卡牌(int v);
  void 点击(const std::string& 名称) override;

 private:
  engine::GameObject* 创建对象(const std::string& 名称, engine::GameObject& 父级);
  void 创建玩家角色();
  void 创建角色卡牌(int 键, const std::shared_ptr<npc>& 好友);
  // The button made, or null when the game ships no such template.
  engine::ui::Button* 生成按钮(const std::string& 文本, engine::GameObject& 父级,
                               std::function<void()> 按下, const std::string& 模板名,
                               const 道具* 喜好 = nullptr);
  void 送礼(int 键, const std::shared_ptr<npc>& 好友, engine::GameObject& 卡牌);
  void 邀请(int 键, const std::shared_ptr<npc>& 好友, engine::GameObject& 卡牌);
};
