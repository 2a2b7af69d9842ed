/*
 * Works out and shows the takings on opening, and books them when a claim button is pressed. 胜利类型
 * picks the source: battle loot gathered in 战斗收获, or a set computed for ramming and held in 道具字典.
 * It has to be set before 初始化奖励 runs, as both setup methods do.
 */
#include "battle/战斗胜利.h"

#include "ads/Ads.h"
#include "core/events/事件名.h"
#include "core/配置.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/ui/text.h"
#include "world/saves/存档.h"
#include "world/战斗规则.h"
#include "world/玩家.h"
#include "world/玩家状态值.h"

namespace {
constexpr const char* 主页音乐 = "游戏配乐/主页面城市据点内";

void 弹条(const std::string& 文本) {
  事件::单例().触发事件(事件名::弹条, 文本);
}
}  // namespace

void 战斗胜利::初始化2(int v) {
  胜利类型 = v;
  初始化奖励();
  const auto 角色 = wj();
  // Clearing cards and losing reputation apply inside a location; elsewhere setup ends here.
  if (!角色 || 角色->主页类型 != 主页类型值::据点内) return;
  auto& 中心 = 事件::单例();
  if (v == 丧尸胜利) {
    中心.触发事件(事件名::移除丧尸卡牌);
    中心.触发事件(事件名::更新层数按钮);
    return;
  }
  中心.触发事件(事件名::移除当前层全部npc);
  const int 人数 = 资源::单例().击败npc数量;
  const int 损失 = 战斗规则::击败人物声望(*角色, 人数);
  中心.触发事件(事件名::更新声望UI);
  弹条("攻击NPC×" + std::to_string(人数) + ",声望-" + std::to_string(损失));
  存档::单例().保存存档();
}

void 战斗胜利::初始化(int v) {
  胜利类型 = 撞过去;
  载具损失耐久 = v;
  初始化奖励();
}

void 战斗胜利::初始化奖励() {
  获取组件<engine::ui::Text>("说明")->set_text(配置::值("配置/界面", "胜利说明"));
  const std::string 收获 = 计算奖励();
  获取组件<engine::ui::Text>("收获")->set_text(战斗规则::收获说明(
      收获, 胜利类型 == 撞过去 ? std::optional<int>(载具损失耐久) : std::nullopt));
}

std::string 战斗胜利::计算奖励() {
  const auto 角色 = wj();
  if (!角色) return "";
  if (胜利类型 != 撞过去) return 战斗规则::收获文本(角色->战斗收获);
  // Held in the member so that the claim pays the same set that is shown here.
  道具字典 = 角色->遭遇尸潮 ? 战斗规则::撞击收获(*角色, *角色->遭遇尸潮) : 有序字典<int, int>{};
  return 战斗规则::收获文本(道具字典);
}

void 战斗胜利::点击(const std::string& 名称) {
  音效::单例().播放音效("按钮音效/按钮");
  if (名称 == "领取") {
    领取奖励(1);
  } else if (名称 == "双倍领取") {
    Ads::PlayAd(Ads::Callback("战斗胜利.双倍领取", 绑定([this] { 领取奖励(2); })));
  }
  存档::单例().保存存档();
  音效::单例().播放背景音乐(主页音乐);
}

void 战斗胜利::领取奖励(int 奖励倍数) {
  const auto 角色 = wj();
  if (已领取_ || !角色) return;
  // Set before paying, so a second click, or an advert ending after a plain claim, pays nothing
  // more.
  已领取_ = true;
  auto& 中心 = 事件::单例();
  auto& 共享 = 资源::单例();
  中心.触发事件(事件名::隐藏战斗面板);
  const bool 撞 = 胜利类型 == 撞过去;
  const auto 结果 =
      战斗规则::领取(*角色, 奖励倍数, 撞 ? &道具字典 : nullptr,
                     撞 ? std::optional<int>(载具损失耐久) : std::nullopt, 共享.操作据点);
  if (撞) 中心.触发事件(事件名::更新载具UI);
  const auto& 道具表 = 共享.道具字典;
  for (const auto& [索引, 数量] : 结果.道具) {
    auto 记录 = 道具表.find(索引);
    // An item missing from the table shows its number instead, so two of item 7 read 获得7×2.
    弹条("获得" + (记录 != 道具表.end() ? 记录->second->名字 : std::to_string(索引)) + "×" +
         std::to_string(数量));
  }
  if (结果.声望) {
    engine::GameObject::Destroy(共享.操作对象.get());
    中心.触发事件(事件名::更新探索按钮);
    中心.触发事件(事件名::更新声望UI);
    弹条("声望+" + std::to_string(*结果.声望));
  }
  存档::单例().保存存档();
  关闭();
}
