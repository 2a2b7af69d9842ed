/*
 * Builds the list of character cards and handles their buttons. 初始化npc列表 clears the list, puts the
 * player's card first and then adds the friends in the order 角色规则::好友顺序 gives. 更新角色卡牌 fills a
 * friend's card both when it is made and after a gift or an invitation, so its texts and buttons
 * follow the friend's state. The gift panel reports back through 更新卡牌, which finds its card in 临时r
 * and 临时o.
 */
#include "screens/characters/玩家弹窗.h"

#include "ads/Ads.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/配置.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/characters/玩家属性.h"
#include "screens/trade/交易.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/玩家.h"
#include "world/角色规则.h"

void 玩家弹窗::初始化() {
  初始化npc列表();
}

void 玩家弹窗::初始化npc列表() {
  const auto 角色 = wj();
  if (!角色) return;
  方法::单例().清理(获取对象("角色列表"), 方法::清理子对象);
  创建玩家角色();
  npc列表.clear();
  for (const auto& [键, 好友] : 角色规则::好友顺序(*角色)) 创建角色卡牌(键, 好友);
}

engine::GameObject* 玩家弹窗::创建对象(const std::string& 名称, engine::GameObject& 父级) {
  engine::GameObject* 对象 = 界面::实例化(名称);
  if (对象) 界面::放入(*对象, 父级);
  return 对象;
}

// Needs a current character, since 玩家介绍 takes it without a check; 初始化npc列表 returns early when
// there is none.
void 玩家弹窗::创建玩家角色() {
  engine::GameObject* 卡牌 = 创建对象(卡牌模板, *获取对象("角色列表"));
  if (!卡牌) return;
  if (auto* 背景 = 界面::子对象(*卡牌, "背景").GetComponent<engine::ui::Image>())
    背景->set_sprite(玩家卡面);
  界面::设置文本(界面::子对象(*卡牌, "背景/标题"), "玩家");
  界面::设置文本(界面::子对象(*卡牌, "背景/文本"), 角色规则::玩家介绍(*wj()));
  engine::GameObject& 按钮列表 = 界面::子对象(*卡牌, "背景/按钮列表");
  生成按钮(
      "查看详情", 按钮列表,
      [this] {
        // The attributes panel opens under this panel's parent, as a sibling and not a child.
        UI::打开<玩家属性>(玩家属性::模板, g->parent(), 打开时机::立即(),
                           [](玩家属性& 页) { 页.初始化(); });
      },
      按钮模板);
}

void 玩家弹窗::创建角色卡牌(int 键, const std::shared_ptr<npc>& 好友) {
  engine::GameObject* 卡牌 = 创建对象(卡牌模板, *获取对象("角色列表"));
  if (!卡牌) return;
  npc列表[键] = 卡牌;
  更新角色卡牌(键, 好友, *卡牌);
}

engine::ui::Button* 玩家弹窗::生成按钮(const std::string& 文本, engine::GameObject& 父级,
                                       std::function<void()> 按下, const std::string& 模板名,
                                       const 道具* 喜好) {
  engine::GameObject* 按钮 = 创建对象(模板名, 父级);
  if (!按钮) return nullptr;
  界面::设置文本(界面::子对象(*按钮, "按钮文本"), 文本);
  // The label is written in both cases, so a button without a favourite item shows no cost.
  界面::设置文本(界面::子对象(*按钮, "喜好"), 喜好 ? "消耗10个" + 喜好->名字 : "");
  auto* 钮 = 按钮->GetComponent<engine::ui::Button>();
  // An empty 按下 is allowed: the press then only plays the sound.
  钮->onClick().AddListener(*this, [按下 = std::move(按下)] {
    界面::播放按钮音效();
    if (按下) 按下();
  });
  return 钮;
}

void 玩家弹窗::更新角色卡牌(int 键, const std::shared_ptr<npc>& 好友, engine::GameObject& 卡牌) {
  if (!好友) return;
  if (auto* 背景 = 界面::子对象(卡牌, "背景").GetComponent<engine::ui::Image>())
    背景->set_sprite(好友卡面);
  界面::设置文本(界面::子对象(卡牌, "背景/标题"), 好友->名称);
  界面::设置文本(界面::子对象(卡牌, "背景/文本"), 角色规则::好友介绍(*好友));
  engine::GameObject& 按钮列表 = 界面::子对象(卡牌, "背景/按钮列表");
  // The old buttons go first, because each refresh adds the whole set again and the second button
  // may be of another kind by then.
  方法::单例().清理(&按钮列表, 方法::清理子对象);
  // The listeners hold this reference instead of the bare card, so a press after the card is gone
  // does nothing.
  engine::Ref<engine::GameObject> 卡(&卡牌);
  生成按钮(
      "赠送礼物", 按钮列表,
      [this, 键, 好友, 卡] {
        if (卡) 送礼(键, 好友, *卡);
      },
      按钮模板);
  switch (角色规则::第二按钮类型(*好友)) {
    case 角色规则::第二按钮::离队:
      // A countdown, not an action: dimmed, and a press tells what it counts.
      if (auto* 钮 =
              生成按钮(std::to_string(好友->离队倒计时) + "月后离队", 按钮列表, {}, 离队模板)) {
        钮->set_interactable(false);
        说明受阻(*钮, [好友] {
          return 配置::填入(配置::值(文本配置, "离队受阻_参战中"),
                            {好友->名称, std::to_string(好友->离队倒计时)});
        });
      }
      break;
    case 角色规则::第二按钮::邀请:
      if (auto* 钮 = 生成按钮(
              "邀请参战", 按钮列表,
              [this, 键, 好友, 卡] {
                if (卡) 邀请(键, 好友, *卡);
              },
              按钮模板, 好友->喜好.get())) {
        // Dimmed while the player cannot pay for the invitation; the reason given then names the
        // favourite item, or leaves the name empty when the friend has none.
        if (const auto 角色 = wj()) 钮->set_interactable(角色规则::够邀请(*角色, *好友));
        说明受阻(*钮, [好友] {
          return 配置::填入(配置::值(文本配置, "邀请受阻_道具不足"),
                            {好友->喜好 ? 好友->喜好->名字 : std::string()});
        });
      }
      break;
    case 角色规则::第二按钮::无:
      break;
  }
}

void 玩家弹窗::送礼(int 键, const std::shared_ptr<npc>& 好友, engine::GameObject& 卡牌) {
  // Both are set before the trade panel opens, as its report carries only a number and 更新卡牌 needs
  // to know which card it concerns.
  临时r = {键, 好友};
  临时o = &卡牌;
  UI::打开<交易>(交易::模板, g->parent(), 打开时机::立即(), [this, 好友](交易& 页) {
    页.送礼初始化(好友, 绑定([this](int v) { 更新卡牌(v); }));
  });
  存档::单例().保存存档();
}

void 玩家弹窗::更新卡牌(int v) {
  // Only a report of 1 leaves the card as it is; for 0 the card is filled again, provided it still
  // exists.
  if (v == 1 || !临时o) return;
  更新角色卡牌(临时r.first, 临时r.second, *临时o);
}

void 玩家弹窗::邀请(int 键, const std::shared_ptr<npc>& 好友, engine::GameObject& 卡牌) {
  const auto 角色 = wj();
  // A refused invitation leaves the card untouched and saves nothing.
  if (!角色 || !角色规则::邀请参战(*角色, 键)) return;
  更新角色卡牌(键, 好友, 卡牌);
  存档::单例().保存存档();
}

void 玩家弹窗::点击(const std::string& 名称) {
  if (名称 == "关闭按钮") {
    界面::播放按钮音效();
    关闭();
  } else if (名称 == "好感增加广告") {
    界面::播放按钮音效();
    Ads::PlayAd(Ads::Callback("好感增加广告", 绑定([this] {
                                if (const auto 角色 = wj()) 角色规则::好感广告奖励(*角色);
                                存档::单例().保存存档();
                                // The reward can touch more than one friend, so the whole list is
                                // rebuilt rather than a single card.
                                初始化npc列表();
                              })));
  }
}
