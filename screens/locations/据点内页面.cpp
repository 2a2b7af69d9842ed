/*
 * Runs the page of the floor the player stands on. 初始化 resolves the location into j and starts a
 * coroutine that makes one card per frame; a card's kind picks its buttons, whose clicks call the
 * world rules and then redraw, remove or fly icons from the card. 据点字典 maps 索引 to card objects and
 * 据点按钮 holds the production buttons counting down; a rebuild empties both. Game events enter
 * through 事件监听 and work on the same maps. The kitchen panel loads its recipe panels separately,
 * and 厨房轮次_ tells which opening they belong to.
 */
#include "screens/locations/据点内页面.h"

#include <algorithm>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/ui/对象池.h"
#include "core/ui/资源路径.h"
#include "core/widgets/图标移动.h"
#include "core/方法.h"
#include "core/配置.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/locations/主页据点.h"
#include "screens/locations/主页据点父.h"
#include "screens/locations/据点改名.h"
#include "screens/main/游戏主页.h"
#include "screens/trade/交易.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/卡牌文本.h"
#include "world/卡牌行动.h"
#include "world/战斗入口.h"
#include "world/据点类型.h"
#include "world/搜索.h"
#include "world/楼层.h"
#include "world/玩家.h"
#include "world/生产.h"

namespace {
constexpr const char* 返回音效 = "按钮音效/据点内返回按钮";
constexpr const char* 合成音效 = "按钮音效/三工作台合成成功";
constexpr const char* 厨房音效 = "按钮音效/打开厨房弹窗";

void 播放(const char* 音效名) {
  音效::单例().播放音效(音效名);
}

void 保存() {
  存档::单例().保存存档();
}
}  // namespace

// 检测时间消耗 drives the production countdowns; its handler ignores the value passed and asks 生产 which
// cards to redraw.
监听表 据点内页面::事件监听() {
  return {{事件名::检测时间消耗, 监听(this, &据点内页面::更新据点按钮列表)},
          {事件名::更新道具牌, 监听(this, &据点内页面::更新道具牌)},
          {事件名::更新层数按钮, 监听(this, &据点内页面::更新层数按钮)},
          {事件名::移除当前层全部npc, 监听(this, &据点内页面::移除当前层全部npc)},
          {事件名::清理npc, 监听(this, &据点内页面::清理npc)},
          {事件名::移除丧尸卡牌, 监听(this, &据点内页面::移除丧尸卡牌)},
          {事件名::关闭页面, 监听(this, &据点内页面::关闭页面)}};
}

// The pooled icons fly under the main page's backpack button by this page's routine.
void 据点内页面::结束() {
  for (const auto& 图标 : 飞行图标_) {
    if (图标) engine::GameObject::Destroy(图标.get());
  }
}

void 据点内页面::初始化() {
  const auto 角色 = wj();
  // On a fresh page either early return leaves j null, which 点击, 更新层数按钮 and 更新据点按钮列表 test before
  // acting.
  if (!角色) return;
  j = 楼层::所在据点(*角色);
  if (!j) return;
  当前层数 = 楼层::打开(*j);
  层数上限 = 楼层::层数上限(*j);
  显示厨房(false);
  重建卡牌列表();
}

void 据点内页面::点击(const std::string& 名称) {
  if (!j) return;
  if (名称 == "返回据点") {
    播放(返回音效);
    返回据点();
  } else if (名称 == "去往下层" || 名称 == "去往上层") {
    界面::播放按钮音效();
    const bool 走了 = 名称 == "去往下层" ? 楼层::去往下层(*j) : 楼层::去往上层(*j);
    // A refused move leaves floor, cards and save as they were. After a move the number is read
    // back from j rather than counted here.
    if (!走了) return;
    当前层数 = j->当前探索层数;
    重建卡牌列表();
    保存();  // a slot continued later opens on this floor
  } else if (名称 == "关闭厨房") {
    界面::播放按钮音效();
    显示厨房(false);
  } else if (名称 == "改名") {
    改名();
  }
}

// Empty text means there is nothing to explain: no location, a button that is not a stair, or a
// stair that is open.
std::string 据点内页面::受阻原因(const std::string& 名称) {
  using 往 = 楼层::去向;
  if (!j || (名称 != "返回据点" && 名称 != "去往下层" && 名称 != "去往上层")) return {};
  // The check above lets three names through, so the last arm can only be 去往上层.
  const 往 去向 = 名称 == "返回据点"   ? 往::返回据点
                  : 名称 == "去往下层" ? 往::去往下层
                                       : 往::去往上层;
  switch (楼层::楼梯受阻原因(*j, 去向)) {
    case 楼层::楼梯受阻::不在入口:
      return 配置::值(文本配置, "楼梯受阻_不在入口");
    case 楼层::楼梯受阻::有丧尸:
      return 配置::值(文本配置, "楼梯受阻_有丧尸");
    case 楼层::楼梯受阻::最底层:
      return 配置::值(文本配置, "楼梯受阻_最底层");
    case 楼层::楼梯受阻::最顶层:
      return 配置::值(文本配置, "楼梯受阻_最顶层");
    case 楼层::楼梯受阻::无:
      break;
  }
  return {};
}

void 据点内页面::返回据点() {
  // The player leaves first, so the list is built and saved with them outside. 关闭 comes last
  // because the new page is hung under this page's parent.
  楼层::离开据点(*wj());
  UI::打开<主页据点>(
      主页据点::模板, g->parent(), 打开时机::立即(), [](主页据点& 列表) { 列表.初始化(); },
      放置::留边(游戏主页::场景边距));
  保存();
  关闭();
}

void 据点内页面::改名() {
  UI::打开<据点改名>(据点改名::模板, 资源::单例().顶级父级.get(), 打开时机::立即(),
                     [this](据点改名& 对话框) {
                       // The dialog has already written the name into j when this callback runs;
                       // what remains is the title and the save.
                       对话框.初始化(j, 绑定([this] {
                                       更新据点UI();
                                       保存();
                                     }));
                     });
}

void 据点内页面::更新据点UI() {
  if (j) 获取组件<engine::ui::Text>("探索度")->set_text(楼层::标题(*j));
}

void 据点内页面::更新层数按钮() {
  if (!j) return;
  const auto 梯 = 楼层::楼梯状态(*j);
  获取组件<engine::ui::Button>("返回据点")->set_interactable(梯.返回据点);
  // The two floor buttons also fade to 0.2 when blocked, if they carry a CanvasGroup; 返回据点 just
  // stops being interactable.
  for (const auto& [名称, 可走] :
       {std::pair{"去往下层", 梯.去往下层}, std::pair{"去往上层", 梯.去往上层}}) {
    获取组件<engine::ui::Button>(名称)->set_interactable(可走);
    if (auto* 透明 = 获取组件<engine::ui::CanvasGroup>(名称)) 透明->set_alpha(可走 ? 1.0f : 0.2f);
  }
}

// One run at a time: a rebuild stops the run before it, so only the new floor's cards are made.
void 据点内页面::重建卡牌列表() {
  // -1 means no run has been started yet.
  if (列表协程_ >= 0) StopCoroutine(列表协程_);
  列表协程_ = StartCoroutine(初始化卡牌列表());
}

// Walks the identities the floor held when the run began: a card removed meanwhile is skipped,
// and one shown meanwhile (an item pile put down) is not made twice.
engine::Task 据点内页面::初始化卡牌列表() {
  更新据点UI();
  更新层数按钮();
  方法::单例().清理(获取对象("据点列表"), 0);
  // An 索引 left over from the previous floor would count as already made below, and its card would
  // be missing.
  据点字典.clear();
  据点按钮.clear();
  // The list holds plain numbers because the floor's container can change during the waits; each
  // round looks the card up again and keeps no iterator across a frame.
  std::vector<int> 索引列表;
  for (const auto& [索引, 卡] : 楼层::卡牌(*j, 当前层数)) 索引列表.push_back(索引);
  for (const int 索引 : 索引列表) {
    auto& 层 = 楼层::卡牌(*j, 当前层数);
    const auto 卡 = 层.find(索引);
    if (卡 == 层.end()) continue;
    // A null from 生成卡牌 ends the whole run and leaves the cards made so far.
    if (!据点字典.contains(索引) && !生成卡牌(卡->second)) co_return;
    co_await engine::next_frame();
  }
}

engine::GameObject* 据点内页面::生成卡牌(const std::shared_ptr<据点2>& r) {
  // 打开时机::立即 makes and draws the card within this call, which is what allows r to be captured by
  // reference and the object to be returned.
  return UI::打开(
      卡牌模板, 获取对象("据点列表"), 打开时机::立即(),
      [this, &r](engine::GameObject& o) {
        据点字典[r->索引] = &o;
        更新据点内建筑UI(r, &o);
      },
      放置::原样());
}

// Takes away the page's side of a card, its object and both map entries; the floor's record is
// left to the world rules. An 索引 without a card is ignored, so callers need not check.
void 据点内页面::移除卡牌(int 索引) {
  auto 项 = 据点字典.find(索引);
  if (项 == 据点字典.end()) return;
  if (项->second) engine::GameObject::Destroy(项->second.get());
  据点字典.erase(项);
  据点按钮.erase(索引);
}

void 据点内页面::更新据点内建筑UI(std::shared_ptr<据点2> r, engine::GameObject* o) {
  if (!r || !o) return;
  界面::设置文本(界面::子对象(*o, "背景/标题"), r->名字);
  // The same card is drawn again after an upgrade, so the old buttons go first or they would
  // double.
  方法::单例().清理(&界面::子对象(*o, "背景/按钮列表"), 0);
  据点按钮.erase(r->索引);  // its production button, if any, is made again below
  const auto 外观 = 卡牌类型::卡牌外观(r->类型);
  // A kind without a picture keeps the sprite it already has.
  if (!外观.图片.empty()) {
    界面::子对象(*o, "背景").GetComponent<engine::ui::Image>()->set_sprite(std::string(外观.图片));
  }
  界面::设置文本(界面::子对象(*o, "背景/介绍/介绍文本"), 卡牌文本::介绍(*r, *wj()));
  生成按钮(r, o);
}

engine::GameObject* 据点内页面::生成交互按钮(std::shared_ptr<据点2>, engine::GameObject* 父级,
                                             const std::string& v, 按钮事件 事件1, 按钮事件 事件2) {
  return UI::打开(
      主页据点父::按钮模板, 父级, 打开时机::立即(),
      [this, &v, &事件1, &事件2](engine::GameObject& 按钮) {
        界面::设置文本(界面::子对象(按钮, "文本"), v);
        // Read before 事件1, which can make a running bench's button transparent; that would then be
        // remembered as the normal colour.
        if (!按钮原色_) {
          if (auto* 图 = 按钮.GetComponent<engine::ui::Image>()) 按钮原色_ = 图->color();
        }
        if (事件1) 事件1(&按钮);
        // The Ref turns false once the button is destroyed, so a click arriving late does nothing.
        engine::Ref<engine::GameObject> 按钮对象(&按钮);
        按钮.GetComponent<engine::ui::Button>()->onClick().AddListener(*this, [事件2, 按钮对象] {
          if (!按钮对象) return;
          // 事件2 may remove its own card, so the button is not touched after it. The save follows
          // even a click that changed nothing, which spares the actions passed in a save of their
          // own.
          if (事件2) 事件2(按钮对象.get());
          保存();
        });
      },
      放置::原样());
}

// The card's buttons by kind. They live below the card, itself below this page, so their
// callbacks never outlive it.
void 据点内页面::生成按钮(std::shared_ptr<据点2> r, engine::GameObject* o) {
  engine::GameObject* 列表 = &界面::子对象(*o, "背景/按钮列表");
  const auto 外观 = 卡牌类型::卡牌外观(r->类型);
  const std::string 按钮1(外观.按钮1), 按钮2(外观.按钮2);
  // Once the card is destroyed 卡.get() gives null, and the methods handed it below test for that.
  engine::Ref<engine::GameObject> 卡(o);
  auto 按 = [&](const std::string& v, std::function<void()> 做) {
    生成交互按钮(r, 列表, v, nullptr, [做 = std::move(做)](engine::GameObject*) { 做(); });
  };
  switch (r->类型) {
    case 卡牌类型::柜子:
      // The first button asks for 1 search and the second for 10, a run that may stop early.
      for (const auto& [标签, 次数] : {std::pair{按钮1, 1}, std::pair{按钮2, 10}}) {
        按(标签, [this, r, 卡, 次数 = 次数] {
          界面::播放按钮音效();
          搜索物资(次数, r, 卡.get());
        });
      }
      break;
    case 卡牌类型::丧尸:
      按(按钮1, [] {
        界面::播放按钮音效();
        战斗入口::打开战斗(战斗入口::类型_室内丧尸);
      });
      break;
    case 卡牌类型::床:
      for (const auto& [标签, 小时] : {std::pair{按钮1, 1}, std::pair{按钮2, 10}}) {
        按(标签, [this, r, 小时 = 小时] {
          界面::播放按钮音效();
          卡牌行动::休息(*wj(), *r, 小时);
        });
      }
      break;
    case 卡牌类型::npc:
      按(按钮1, [this, r, 卡] {
        界面::播放按钮音效();
        // A refused trade ends here, before any panel is loaded.
        if (!卡牌行动::可以交易(*wj(), *r)) return;
        UI::打开<交易>(交易::模板, 资源::单例().顶级父级.get(), 打开时机::加载后(this),
                       [this, r, 卡](交易& 面板) {
                         面板.交易初始化(r->npc, 绑定([this, r, 卡] { 结交npc(r, 卡.get()); }),
                                         绑定([this, r, 卡] { 更新npc好感(r, 卡.get()); }));
                       });
      });
      按(按钮2, [] {
        界面::播放按钮音效();
        战斗入口::打开战斗(战斗入口::类型_敌对npc);
      });
      break;
    case 卡牌类型::丢弃物品:
      按(按钮1, [this, r, 卡] {
        界面::播放按钮音效();
        // The icon starts from the card, so it is laid out before the card can go. The card goes
        // only when the floor no longer holds the pile.
        创建移动道具(卡牌行动::拾取一个(*wj(), 楼层::卡牌(*j, 当前层数), r), 卡.get());
        if (!楼层::卡牌(*j, 当前层数).contains(r->索引)) 移除卡牌(r->索引);
      });
      按(按钮2, [this, r, 卡] {
        界面::播放按钮音效();
        创建移动道具(卡牌行动::全部拾取(*wj(), 楼层::卡牌(*j, 当前层数), r), 卡.get());
        移除卡牌(r->索引);
      });
      break;
    default:
      // A kind with no case above that is not a bench gets no buttons.
      if (卡牌类型::是工作台(r->类型)) 生成生产按钮(r, o);
      break;
  }
}

void 据点内页面::搜索物资(int 数量, std::shared_ptr<据点2> r, engine::GameObject* o) {
  auto& 层 = 楼层::卡牌(*j, 当前层数);
  if (!层.contains(r->索引)) return;  // already searched empty
  const auto 结果 = 搜索::搜索物资(*wj(), 层, r, 数量);
  // The icons start from the card, so they are made before 搜空 removes it.
  for (const auto& 找到 : 结果.收获) 创建移动道具(找到, o);
  switch (结果.停止) {
    case 搜索::停止原因::搜空:
      移除卡牌(r->索引);
      break;
    case 搜索::停止原因::惊动丧尸:
      // The cabinet stays on the floor, so its text is brought up to date before the battle opens.
      if (o) 界面::设置文本(界面::子对象(*o, "背景/介绍/介绍文本"), 卡牌文本::柜子(*r));
      触发战斗();
      break;
    default:
      if (o) 界面::设置文本(界面::子对象(*o, "背景/介绍/介绍文本"), 卡牌文本::柜子(*r));
      break;
  }
}

// The battle of every indoor zombie of the floor (kind 1) opens over the page.
void 据点内页面::触发战斗() {
  战斗入口::打开战斗(战斗入口::类型_室内丧尸);
}

// Icons come from the object pool and go back to it when they land.
void 据点内页面::创建移动道具(std::shared_ptr<道具> d, engine::GameObject* obj) {
  engine::GameObject* 背包 = 资源::单例().背包父级.get();
  // Without an item, a start or a target there is no flight. The rules have already changed the
  // records, so only the animation is skipped.
  if (!d || !obj || !背包) return;
  engine::GameObject* 图标 = 对象池::单例().取出对象(图标移动::模板);
  if (!图标) return;
  // A count of 3 is shown as "×3"; zero or less leaves the label empty.
  图标移动::布置(*图标, d->索引, *obj, *背包, d->数量 > 0 ? "×" + std::to_string(d->数量) : "");
  // Entries whose icon was destroyed in the meantime are dropped here, or the list would keep
  // growing.
  std::erase_if(飞行图标_, [](const engine::Ref<engine::GameObject>& 旧) { return !旧; });
  飞行图标_.push_back(图标);
  StartCoroutine(图标移动::定时飞行(图标, 图标飞行微秒, [this](engine::GameObject& 到了) {
    // The icon leaves the list before it returns to the pool; otherwise 结束 could destroy an object
    // the pool has handed out again.
    std::erase(飞行图标_, engine::Ref<engine::GameObject>(&到了));
    对象池::单例().存入对象(图标移动::模板, &到了);
  }));
}

// A pile already shown gets its new count: items put down onto it must not look lost.
void 据点内页面::更新道具牌(std::shared_ptr<据点2> 卡) {
  // A pile whose 索引 is not on the floor shown is ignored; it gets its card when its own floor is
  // built.
  if (!卡 || !j || !楼层::卡牌(*j, 当前层数).contains(卡->索引)) return;
  if (auto 项 = 据点字典.find(卡->索引); 项 != 据点字典.end()) {
    if (项->second) {
      界面::设置文本(界面::子对象(*项->second, "背景/介绍/介绍文本"), 卡牌文本::介绍(*卡, *wj()));
    }
    return;
  }
  // This also enters the card in 据点字典, which is how a list run still under way knows to skip it.
  生成卡牌(卡);
}

void 据点内页面::移除当前层全部npc() {
  // The rule takes the records away and returns their numbers, and the page then drops the
  // matching cards.
  for (const int 索引 : 楼层::移除当前层全部npc(*wj())) 移除卡牌(索引);
  保存();
}

void 据点内页面::清理npc() {
  for (const int 索引 : 楼层::清理npc(*wj())) 移除卡牌(索引);
  保存();
}

void 据点内页面::移除丧尸卡牌() {
  for (const int 索引 : 楼层::移除丧尸卡牌(*wj())) 移除卡牌(索引);
  // Zombies can block the stairs, so the buttons are worked out again once their cards are gone.
  更新层数按钮();
  保存();
}

void 据点内页面::结交npc(std::shared_ptr<据点2> r, engine::GameObject*) {
  if (!j || !r) return;
  卡牌行动::结交npc(*wj(), 楼层::卡牌(*j, 当前层数), r);
  移除卡牌(r->索引);
  // This is called from the trade panel and not through a card button's click, so it has to save
  // by itself.
  保存();
}

void 据点内页面::更新npc好感(std::shared_ptr<据点2> r, engine::GameObject* o) {
  if (r && o) 界面::设置文本(界面::子对象(*o, "背景/介绍/介绍文本"), 卡牌文本::幸存者(*r));
}

// ---- Production cards ----

void 据点内页面::生成生产按钮(std::shared_ptr<据点2> r, engine::GameObject* o) {
  engine::GameObject* 列表 = &界面::子对象(*o, "背景/按钮列表");
  const auto 外观 = 卡牌类型::卡牌外观(r->类型);
  engine::Ref<engine::GameObject> 卡(o);
  if (生产::是定时生产(r->类型)) {
    生成交互按钮(
        r, 列表, std::string(外观.按钮1),
        [this, r](engine::GameObject* 按钮) {
          // This runs while the button is being made, so a bench already growing when its card is
          // drawn shows its countdown at once and is entered in 据点按钮.
          更新据点按钮状态(r, 按钮);
          未建成时说明(r, *按钮);
        },
        [this, r, 卡](engine::GameObject* 按钮) { 按下生产(r, 卡.get(), 按钮); });
  } else if (生产::是制作台(r->类型)) {
    生成交互按钮(r, 列表, std::string(外观.按钮1), nullptr,
                 [this, r, 卡](engine::GameObject*) { 制作(r, 卡.get()); });
  } else {  // the kitchen
    生成交互按钮(
        r, 列表, std::string(外观.按钮1),
        [this, r](engine::GameObject* 按钮) { 未建成时说明(r, *按钮); },
        [this, r, 卡](engine::GameObject*) {
          播放(厨房音效);
          // Kept for the recipe panels: pressing a locked recipe upgrades this kitchen and redraws
          // this card.
          厨房r = r;
          厨房obj = 卡;
          进入厨房(r);
        });
  }
  const bool 厨房 = r->类型 == 卡牌类型::厨房;
  生成交互按钮(r, 列表, std::string(外观.按钮2), nullptr, [this, r, 卡, 厨房](engine::GameObject*) {
    if (!厨房) 界面::播放按钮音效();
    工作台升级(r, 卡.get());
  });
}

// A bench at level 0 is not built: its work button is dimmed until the upgrade, and says so.
void 据点内页面::未建成时说明(const std::shared_ptr<据点2>& r, engine::GameObject& 按钮) {
  auto* 钮 = 按钮.GetComponent<engine::ui::Button>();
  钮->set_interactable(r->可以使用());
  说明受阻(*钮, [r] { return 配置::填入(配置::值(文本配置, "工作台受阻_未建成"), {r->名字}); });
}

void 据点内页面::更新据点按钮状态(std::shared_ptr<据点2> r, engine::GameObject* o) {
  if (!r || !o) return;
  界面::设置文本(界面::子对象(*o, "文本"), 生产::按钮文本(*r));
  const bool 生长中 = r->据点状态 == 卡牌状态::生长中;
  if (auto* 图 = o->GetComponent<engine::ui::Image>()) {
    // Running: only the countdown shows; otherwise the button's own colour.
    图->set_color(生长中 ? engine::Color{0, 0, 0, 0} : 按钮原色_.value_or(engine::Color{}));
  }
  if (生长中) {
    // A live entry stays; one whose button was destroyed is replaced by the button now on screen.
    if (!据点按钮.contains(r->索引) || !据点按钮[r->索引]) 据点按钮[r->索引] = o;
  } else if (r->据点状态 == 卡牌状态::可领取) {
    // A finished bench leaves the map, so the time event no longer finds a button to count down.
    据点按钮.erase(r->索引);
  }
}

void 据点内页面::按下生产(std::shared_ptr<据点2> r, engine::GameObject* o,
                          engine::GameObject* 按钮) {
  // A press during growth has no sound and no effect on the bench.
  if (r->据点状态 == 卡牌状态::生长中) return;
  界面::播放按钮音效();
  // The rule decides what the press does from the card's state. Only 领取 brings goods to fly, but
  // the button is redrawn after any outcome.
  const auto 结果 = 生产::按下生产(*wj(), *j, 当前层数, *r);
  if (结果.结果 == 生产::按下结果::领取) 创建移动道具(结果.收获, o);
  更新据点按钮状态(r, 按钮);
}

void 据点内页面::更新据点按钮列表(int) {
  if (!j) return;
  const auto 角色 = wj();
  if (!角色) return;
  // An entry counts only while its button object is still alive.
  auto 有按钮 = [this](int 索引) {
    auto 项 = 据点按钮.find(索引);
    return 项 != 据点按钮.end() && 项->second;
  };
  for (const auto& 卡 : 生产::刷新倒计时(*角色, *j, 当前层数, 有按钮)) {
    // Looked up for each card, and not used after the call: 更新据点按钮状态 erases the entry of a bench
    // that has just finished.
    auto 项 = 据点按钮.find(卡->索引);
    if (项 != 据点按钮.end() && 项->second) 更新据点按钮状态(卡, 项->second.get());
  }
}

void 据点内页面::制作(std::shared_ptr<据点2> r, engine::GameObject* o) {
  播放(合成音效);
  const auto 成品 = 生产::制作(*wj(), *r);
  if (!成品) {
    if (r->类型 == 卡牌类型::药品台) 界面::播放按钮音效();
    return;
  }
  创建移动道具(成品, o);
}

void 据点内页面::工作台升级(std::shared_ptr<据点2> r, engine::GameObject* obj) {
  if (!r || 生产::工作台升级(*wj(), *r) != 生产::升级结果::成功) return;
  // The whole card is drawn again because its text changes with the level and, on leaving level 0,
  // its work button becomes usable.
  更新据点内建筑UI(r, obj);
  // The recipe panels also come here, and their click listener does not save.
  保存();
}

// ---- The kitchen ----

void 据点内页面::显示厨房(bool 显示) {
  auto& 矩形 = engine::ui::RectTransform::Of(*获取对象("厨房"));
  // Hiding is only a move to 隐藏位置; the panel is not deactivated and its contents stay until the
  // next opening clears them.
  if (!显示) {
    矩形.set_anchoredPosition(隐藏位置);
    return;
  }
  矩形.set_anchoredPosition(显示位置);
  矩形.set_offsetMin(显示位置);
  矩形.set_offsetMax(显示位置);
}

void 据点内页面::进入厨房(std::shared_ptr<据点2> r) {
  if (!r || !r->工作台) return;
  显示厨房(true);
  方法::单例().清理(获取对象("厨艺成品概率展示"), 0);
  const int k = wj()->烹饪;
  // Both gains are worked out on opening and kept: the odds on the recipe panels and every
  // refining use these same values.
  厨艺增益 = 厨房::厨艺增益(k);
  厨房增益 = 厨房::厨房增益(*r->工作台);
  获取组件<engine::ui::Text>("增益1")->set_text(厨房::厨艺增益文本(k, 厨艺增益));
  获取组件<engine::ui::Text>("增益2")->set_text(厨房::厨房增益文本(r->工作台->等级, 厨房增益));
  初始化厨房烹饪选项(r);
}

void 据点内页面::初始化厨房烹饪选项(std::shared_ptr<据点2> r) {
  方法::单例().清理(获取对象("厨艺成品概率展示"), 0);
  // Disowns panels still loading from before. If the kitchen is opened twice quickly, a panel
  // asked for in round 1 arrives in round 2, sees the difference and destroys itself.
  ++厨房轮次_;
  for (int v = 0; v < 厨房::套餐数; ++v) 生成套餐概率面板(r, v, 厨房::已解锁(v, *r->工作台));
}

void 据点内页面::生成套餐概率面板(std::shared_ptr<据点2> r, int v, bool 解锁) {
  const int 轮次 = 厨房轮次_;
  engine::GameObject* 展示 = 获取对象("厨艺成品概率展示");
  UI::打开(
      套餐模板, 展示, 打开时机::加载后(this),
      [this, 轮次, 展示, r, v, 解锁](engine::GameObject& o) {
        // A panel of an earlier opening arriving late has no place among the new ones.
        if (厨房轮次_ != 轮次) {
          engine::GameObject::Destroy(&o);
          return;
        }
        布置套餐(o, 展示, r, v, 解锁);
      },
      放置::原样());
}

void 据点内页面::布置套餐(engine::GameObject& o, engine::GameObject* 展示, std::shared_ptr<据点2> r,
                          int v, bool 解锁) {
  o.set_name("厨艺成品选项" + std::to_string(v));
  // Recipes stand in their order whatever order their loads end in.
  int 位置 = 0;
  // The place is the number of panels with a smaller name: recipe 2 arriving after 0 and 3 finds
  // one, 0, and goes to position 1, between them.
  for (engine::GameObject* 子 : 展示->children()) {
    // Panels being destroyed can still be listed as children and must not push the new one back.
    if (子 != &o && !子->destroying() && 子->name() < o.name()) ++位置;
  }
  o.SetSiblingIndex(位置);
  // Recipes count from 0 and their pictures from 1, so v = 0 takes picture 1.
  界面::子对象(o, "背景").GetComponent<engine::ui::Image>()->set_sprite(资源路径::聚灵图片(v + 1));
  界面::设置文本(界面::子对象(o, "背景/材料价值提醒"),
                 std::string(厨房::厨房标题[static_cast<size_t>(v)]));
  界面::设置文本(界面::子对象(o, "背景/成品概率"),
                 厨房::套餐文本(v, 厨房::成品概率(v, 厨艺增益, 厨房增益)));
  const auto 状态 = 厨房::套餐按钮状态(*wj(), v, *r->工作台);
  界面::设置文本(界面::子对象(o, "背景/烹饪按钮/按钮文本"), 状态.文本);
  auto* 烹饪 = 界面::子对象(o, "背景/烹饪按钮").GetComponent<engine::ui::Button>();
  auto* 十次 = 界面::子对象(o, "背景/烹饪十次").GetComponent<engine::ui::Button>();
  for (auto [按钮, 可用] : {std::pair{烹饪, 状态.合成可用}, std::pair{十次, 状态.十次可用}}) {
    按钮->set_interactable(可用);
    if (auto* 透明 = 按钮->gameObject().GetComponent<engine::ui::CanvasGroup>()) {
      透明->set_alpha(可用 ? 1.0f : 0.4f);
    }
  }
  // The reason is taken at the press: refining may have used the material up since.
  const auto 受阻文本 = [this, r, v](bool 十次) {
    const auto 角色 = wj();
    if (!角色 || !r->工作台) return std::string();
    const auto 态 = 厨房::套餐按钮状态(*角色, v, *r->工作台);
    switch (十次 ? 态.十次受阻 : 态.合成受阻) {
      case 厨房::套餐受阻::材料不足:
        return 配置::填入(配置::值(文本配置, "烹饪受阻_材料不足"),
                          {态.材料, std::to_string(态.需要)});
      case 厨房::套餐受阻::筑阵材料不足:
        return 配置::填入(配置::值(文本配置, "烹饪受阻_筑阵材料不足"),
                          {态.材料, std::to_string(态.需要)});
      case 厨房::套餐受阻::未解锁:
        return 配置::值(文本配置, "烹饪受阻_未解锁");
      case 厨房::套餐受阻::无:
        break;
    }
    return std::string();
  };
  说明受阻(*烹饪, [受阻文本] { return 受阻文本(false); });
  说明受阻(*十次, [受阻文本] { return 受阻文本(true); });
  engine::Ref<engine::GameObject> 面(&o);
  烹饪->onClick().AddListener(*this, [this, r, v, 解锁, 面] {
    // On a locked recipe the same button upgrades the kitchen instead of refining.
    if (解锁) {
      StartCoroutine(烹饪道具(1, v, r, 面));
    } else {
      工作台升级(厨房r, 厨房obj.get());
    }
  });
  十次->onClick().AddListener(*this, [this, r, v, 面] { StartCoroutine(烹饪道具(10, v, r, 面)); });
}

engine::Task 据点内页面::烹饪道具(int n, int v, std::shared_ptr<据点2> r,
                                  engine::Ref<engine::GameObject> o) {
  // Ten refinings are ten separate rounds 0.1 seconds apart, about a second in all. Player and
  // panel are checked in each, since either may be gone after the wait.
  for (int 次 = 0; 次 < n; ++次) {
    const auto 角色 = wj();
    if (!角色 || !o) co_return;
    const auto 结果 = 厨房::烹饪一次(*角色, v, 厨艺增益, 厨房增益);
    // An empty result, as when the material runs out, ends the run; what earlier rounds made is
    // kept.
    if (!结果) co_return;
    播放(厨房音效);
    // Set again in every round, because a run started from another recipe panel may have changed
    // it during the wait.
    厨艺成品父级 = o;
    生成套餐(r, *结果);
    // Saving inside the loop keeps the finished rounds even if the panel closes before the next.
    保存();
    co_await engine::seconds(static_cast<double>(烹饪间隔微秒) / 1e6);
  }
}

// The refined stone is already in the backpack: its icon flies there from the recipe panel.
void 据点内页面::生成套餐(std::shared_ptr<据点2>, int 物品) {
  const auto 角色 = wj();
  auto 项 = 角色->背包.find(物品);
  if (项 == 角色->背包.end()) return;
  // A copy, because setting 数量 to 1 on the backpack's own entry would cut a stack of 5 down to 1.
  auto 一个 = std::make_shared<道具>(*项->second);
  一个->数量 = 1;
  创建移动道具(一个, 厨艺成品父级.get());
}
