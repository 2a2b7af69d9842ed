/*
 * Edits the starting values held in the shared save data and turns them into a new slot. 初始化
 * clears the current slot and draws points, attributes and gift packs; each later change goes to
 * the data first, and the affected part of the panel is then redrawn from it. Advert rewards
 * arrive through callbacks, which may run long after the press. 开始游戏 creates and saves the slot
 * before it opens the main page.
 */
#include "screens/title/新建游戏.h"

#include "ads/Ads.h"
#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/配置.h"
#include "data/资源.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "screens/main/游戏主页.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"
#include "world/属性表.h"
#include "world/新角色.h"
#include "world/玩家状态值.h"

void 新建游戏::初始化() {
  cd = 资源::单例().cd;
  if (!cd) throw engine::ContentError("a new game needs the save data, which was not loaded");
  cd->存档索引.clear();
  存档::单例().保存存档();  // no slot is current from here on, in the file too
  更新通用点UI();
  更新属性UI();
  更新礼包UI();
  界面::移到(*获取对象("属性介绍面板"), 隐藏位置);
}

void 新建游戏::更新通用点UI() {
  界面::设置文本(*获取对象("剩余通用点"), "剩余通用点：" + std::to_string(cd->通用点));
  // On the first call from 初始化 there are no rows yet and the loop does nothing; 更新属性UI sets the
  // state of a button when it creates the row. Later calls switch all existing buttons together,
  // off at 0 points.
  for (const auto& [名称, 行] : 属性UI) {
    if (行.按钮) 行.按钮->set_interactable(cd->通用点 > 0);
  }
}

void 新建游戏::更新属性UI() {
  for (const auto& [名称, 值] : cd->开局属性) 更新属性UI(名称, 值);
}

void 新建游戏::更新属性UI(const std::string& v, int v1) {
  auto 行 = 属性UI.find(v);
  // A row is created the first time its attribute is drawn and kept in 属性UI. Later calls change
  // only the number, so the listeners are added once and a press does not trigger twice.
  if (行 == 属性UI.end()) {
    engine::GameObject* 对象 = 界面::实例化(属性模板);
    if (!对象) return;
    界面::放入(*对象, *获取对象("属性列表"));
    engine::GameObject& 文本 = 界面::子对象(*对象, "文本");
    engine::GameObject& 按钮 = 界面::子对象(*对象, "文本/按钮");
    行 = 属性UI
             .emplace(v, 属性行{文本.GetComponent<engine::ui::Text>(),
                                按钮.GetComponent<engine::ui::Button>()})
             .first;
    // The name is captured by value because the listener outlives the parameter v, which is just a
    // reference.
    文本.GetComponent<engine::ui::Button>()->onClick().AddListener(*this,
                                                                   [this, v] { 显示介绍(v); });
    行->second.按钮->onClick().AddListener(*this, [this, v] { 加点(v); });
    行->second.按钮->set_interactable(cd->通用点 > 0);
    说明受阻(*行->second.按钮, [] { return 配置::值(提示配置, "加点受阻_没有通用点"); });
  }
  if (行->second.文本) 行->second.文本->set_text(v + "：" + std::to_string(v1));
}

void 新建游戏::显示介绍(const std::string& 名称) {
  界面::播放按钮音效();
  界面::设置文本(*获取对象("属性介绍文本"), 属性表::属性介绍排版(名称));
  界面::移到(*获取对象("属性介绍面板"), 显示位置);
}

void 新建游戏::加点(const std::string& 名称) {
  界面::播放按钮音效();
  // A refused point ends here, with nothing saved or redrawn.
  if (!新角色::加点(*cd, 名称)) return;
  存档::单例().保存存档();
  更新通用点UI();
  更新属性UI(名称, cd->开局属性.at(名称));
}

void 新建游戏::更新礼包UI() {
  engine::GameObject* 列表 = 获取对象("礼包列表");
  方法::单例().清理(列表, 方法::清理子对象);
  for (const auto& 礼包 : cd->开局礼包列表) {
    engine::GameObject* 对象 = 界面::实例化(礼包模板);
    if (!对象) return;
    更新礼包对象UI(礼包, 对象);
    // A redraw of the list destroys this object while an advert may still be running, so the
    // callback keeps a Ref it can test instead of a bare pointer.
    engine::Ref<engine::GameObject> 礼包对象(对象);
    对象->GetComponent<engine::ui::Button>()->onClick().AddListener(*this, [this, 礼包, 礼包对象] {
      界面::播放按钮音效();
      if (礼包->已激活) return;
      const auto 重画 = 绑定([this, 礼包, 礼包对象] {
        if (礼包对象) 更新礼包对象UI(礼包, 礼包对象.get());
      });
      // The activation captures the pack and not the panel, so it is recorded and saved whatever
      // has become of the screen. Only the redraw needs the panel, which is why it is bound
      // separately.
      Ads::PlayAd(Ads::Callback("激活礼包", [礼包, 重画] {
        礼包->已激活 = true;
        存档::单例().保存存档();  // a watched advert is not lost if the program ends now
        重画();
      }));
    });
  }
}

void 新建游戏::更新礼包对象UI(const std::shared_ptr<开局礼包>& 礼包, engine::GameObject* 对象) {
  界面::放入(*对象, *获取对象("礼包列表"));
  std::string 标题 = 礼包->名称;
  // The advert hint is added just to packs that are neither free nor active, and it disappears on
  // the redraw that follows activation.
  if (!礼包->免费 && !礼包->已激活) 标题 += "　　(点击广告激活)";
  界面::设置文本(界面::子对象(*对象, "礼包文本"), 标题 + "\n" + 礼包->礼包物品介绍);
  if (auto* 透明 = 对象->GetComponent<engine::ui::CanvasGroup>())
    透明->set_alpha(礼包->已激活 ? 1.0f : 0.2f);
}

void 新建游戏::重新随机(int 最小, int 最大) {
  cd->更新通用点();
  cd->初始化开局属性(最小, 最大);
  更新通用点UI();
  更新属性UI();
}

void 新建游戏::点击(const std::string& 名称) {
  界面::播放按钮音效();
  if (名称 == "高级随机") {
    // The roll sits inside the callback, so the better range of 20 to 80 is applied when the
    // advert reports back and not on the press. The ordinary roll below uses 0 to 50 at once.
    Ads::PlayAd(Ads::Callback("高级随机", 绑定([this] {
                                重新随机(20, 80);
                                存档::单例().保存存档();
                              })));
  } else if (名称 == "普通随机") {
    重新随机(0, 50);
    存档::单例().保存存档();
  } else if (名称 == "通用加十") {
    Ads::PlayAd(Ads::Callback("通用加十", 绑定([this] {
                                新角色::奖励通用点(*cd, 10);
                                更新通用点UI();
                                存档::单例().保存存档();
                              })));
  } else if (名称 == "属性介绍面板") {
    界面::移到(*获取对象("属性介绍面板"), 隐藏位置);
  } else if (名称 == "返回") {
    关闭();
  } else if (名称 == "开始") {
    开始游戏();
  }
}

void 新建游戏::开始游戏() {
  if (已开始) return;
  // The main page and the load limit need a vehicle: without one the slot would be broken.
  if (!新角色::有开局载具(*cd)) {
    事件::单例().触发事件(事件名::弹条, 配置::值(提示配置, "开局缺少灵器"));
    return;
  }
  新角色::新建角色(*cd, 方法::单例().当前时间("%Y-%m-%d %I:%M:%S"));
  // The slot is saved before the page starts loading, so it is already in the file if the program
  // ends meanwhile. This panel stays up until the page has been initialised and then closes
  // itself.
  存档::单例().保存存档();
  已开始 = true;
  UI::打开<游戏主页>(游戏主页::模板, g->parent(), 打开时机::加载后(this), [this](游戏主页& 页) {
    页.初始化(地图状态值::在地图上);
    关闭();
  });
}
