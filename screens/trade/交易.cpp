/*
 * Runs one exchange with an npc, either a trade or a gift, on a single panel. The deal lives in 单,
 * and the rules in 交易规则 move goods between each side's bag and its deal frame; this class mirrors
 * the result in cells looked up by item index. After each move 判断交易结果 refreshes the reply, the
 * values and the trade button. The deal ends through 进行交易 or "返回", both of which set 已结束_ so that
 * later presses are ignored.
 */
#include "screens/trade/交易.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/widgets/操作数量.h"
#include "core/方法.h"
#include "core/配置.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/玩家.h"

void 交易::交易初始化(std::shared_ptr<npc> n, std::function<void()> p1, std::function<void()> p2) {
  交易对象 = std::move(n);
  移除npc = std::move(p1);
  更新npc好感 = std::move(p2);
  交易类型 = 交易规则::交易;
  初始化交易数据();
}

void 交易::送礼初始化(std::shared_ptr<npc> n, std::function<void(int)> p1) {
  交易对象 = std::move(n);
  更新npc = std::move(p1);
  交易类型 = 交易规则::送礼;
  初始化交易数据();
}

void 交易::初始化交易数据() {
  const auto 角色 = wj();
  if (!角色 || !交易对象) return;
  增加好感 = 0;
  单 = 交易规则::开始交易(*角色, *交易对象);
  类别数组 = {0, 0};
  // The deal cells of an earlier exchange are destroyed here, as nothing else empties the frames;
  // the bag lists are cleared by 初始化背包 when it refills them.
  for (auto* 表 : {&npc交易对象, &玩家交易对象}) {
    for (auto& [索引, 格子] : *表) {
      if (格子) engine::GameObject::Destroy(格子.get());
    }
    表->clear();
  }
  // Nothing is judged before the first move: no deal until then.
  获取组件<engine::ui::Button>("交易")->set_interactable(false);
  界面::设置文本(*获取对象("价值"), "");
  初始化npc面板();
  初始化玩家背包(0);
}

void 交易::初始化npc面板() {
  界面::设置文本(*获取对象("npc属性"), 交易规则::属性文本(*交易对象));
  界面::设置文本(*获取对象("npc对话"), 交易规则::问候(交易对象->好感()));
  更新好感度UI();
  初始化npc背包物品(0);
}

void 交易::更新好感度UI() {
  界面::设置文本(*获取对象("npc好感"), 交易规则::好感文本(交易对象->好感(), 增加好感));
}

交易::侧 交易::侧of(一方 方) {
  // Ties a side to its object names, its cells and its shown tab, so the methods below are written
  // once for both. Slot 0 of 类别数组 belongs to the npc and slot 1 to the player.
  if (方 == 一方::npc) return {"npc物品列表", "npc交易框", npc背包对象, npc交易对象, 类别数组[0]};
  return {"玩家物品列表", "玩家交易框", 玩家背包对象, 玩家交易对象, 类别数组[1]};
}

void 交易::初始化npc背包物品(int v) {
  初始化背包(一方::npc, v);
}

void 交易::初始化玩家背包(int v) {
  初始化背包(一方::玩家, v);
}

namespace {
// The tab buttons' faces: the shown tab in gold, the others as in the template.
constexpr engine::Color 当前页签{0.478f, 0.353f, 0.165f, 1};
constexpr engine::Color 其他页签{0.173f, 0.208f, 0.267f, 1};
}  // namespace

void 交易::初始化背包(一方 方, int v) {
  侧 边 = 侧of(方);
  边.分类 = v;
  // The player's tabs are numbered on from the npc's. 点击 splits the digits at 5, so 分类数 has to be
  // 5 for both to agree: the player's category 2 is then button "7".
  const int 首个 = 方 == 一方::npc ? 0 : 交易规则::分类数;
  for (int i = 0; i < 交易规则::分类数; ++i) {
    if (auto* 面 = 获取组件<engine::ui::Image>(std::to_string(首个 + i)))
      面->set_color(i == v ? 当前页签 : 其他页签);
  }
  方法::单例().清理(获取对象(边.列表), 方法::清理子对象);
  // The index is emptied along with the list, before new cells are made, or it would go on naming
  // cells that were just cleared.
  边.背包对象.clear();
  for (const auto& 堆 : 交易规则::背包物品(单, 方, v)) 创建背包对象(方, 堆);
}

engine::GameObject* 交易::创建格子(const 道具& d, engine::GameObject& 父级) {
  engine::GameObject* 格子 = 界面::实例化(物品模板);
  if (!格子) return nullptr;
  界面::放入(*格子, 父级);
  if (auto* 图标 = 界面::子对象(*格子, "图标").GetComponent<engine::ui::Image>())
    图标->set_sprite("图片/" + std::to_string(d.索引));
  界面::设置文本(界面::子对象(*格子, "数量"), std::to_string(d.数量));
  return 格子;
}

void 交易::创建背包对象(一方 方, const std::shared_ptr<道具>& d) {
  侧 边 = 侧of(方);
  engine::GameObject* 格子 = 创建格子(*d, *获取对象(边.列表));
  if (!格子) return;
  边.背包对象[d->索引] = 格子;
  const int 索引 = d->索引;
  格子->GetComponent<engine::ui::Button>()->onClick().AddListener(*this, [this, 方, 索引] {
    界面::播放按钮音效();
    // The listener keeps the item index and fetches the pile at the press, so the dialog's maximum
    // is the amount left now, not the amount when the cell was drawn.
    const auto 堆 = 交易规则::背包堆(单, 方, 索引);
    if (!堆) return;
    打开数量框(堆->数量, [this, 方, 索引](int n) { 放入(方, 索引, n); });
  });
}

void 交易::创建交易道具(一方 方, const std::shared_ptr<道具>& d) {
  侧 边 = 侧of(方);
  engine::GameObject* 格子 = 创建格子(*d, *获取对象(边.框));
  if (!格子) return;
  边.交易对象[d->索引] = 格子;
  const int 索引 = d->索引;
  格子->GetComponent<engine::ui::Button>()->onClick().AddListener(*this, [this, 方, 索引] {
    界面::播放按钮音效();
    // The same lookup on the deal side: the most that can be taken back is what lies in the frame
    // at this moment.
    const auto& 框 = 方 == 一方::npc ? 单.npc交易道具 : 单.玩家交易道具;
    const auto 堆 = 框.find(索引);
    if (堆 == 框.end()) return;
    打开数量框(堆->second->数量, [this, 方, 索引](int n) { 取回(方, 索引, n); });
  });
}

// The dialog stays with this panel: it goes when the panel goes.
void 交易::打开数量框(int 最高, std::function<void(int)> 确定) {
  UI::打开<操作数量>(
      操作数量::模板, g, 打开时机::立即(),
      [this, 最高, 确定 = std::move(确定)](操作数量& 框) { 框.初始化(绑定(确定), 最高); });
}

void 交易::放入(一方 方, int 索引, int n) {
  // The rules move the goods first and report how many went; with 0 moved the screen is already
  // right. From a pile of 5, putting in 3 leaves a bag cell of 2 and a deal cell of 3; putting in
  // the other 2 removes the bag cell and raises the deal cell to 5.
  if (交易规则::放入(单, 方, 索引, n) == 0) return;
  侧 边 = 侧of(方);
  const auto 堆 = 交易规则::背包堆(单, 方, 索引);
  if (auto 格子 = 边.背包对象.find(索引); 格子 != 边.背包对象.end()) {
    if (!堆 || 堆->数量 <= 0) {
      if (格子->second) engine::GameObject::Destroy(格子->second.get());
      边.背包对象.erase(格子);
    } else if (格子->second) {
      界面::设置文本(界面::子对象(*格子->second, "数量"), std::to_string(堆->数量));
    }
  }
  const auto& 框 = 方 == 一方::npc ? 单.npc交易道具 : 单.玩家交易道具;
  const auto& 框中 = 框.at(索引);
  if (auto 格子 = 边.交易对象.find(索引); 格子 != 边.交易对象.end() && 格子->second) {
    界面::设置文本(界面::子对象(*格子->second, "数量"), std::to_string(框中->数量));
  } else {
    // The first of this item in the frame gets a new cell; further ones only raise its number.
    创建交易道具(方, 框中);
  }
  判断交易结果();
}

void 交易::取回(一方 方, int 索引, int n) {
  if (交易规则::取回(单, 方, 索引, n) == 0) return;
  侧 边 = 侧of(方);
  const auto& 框 = 方 == 一方::npc ? 单.npc交易道具 : 单.玩家交易道具;
  if (auto 格子 = 边.交易对象.find(索引); 格子 != 边.交易对象.end()) {
    // The rules drop an emptied pile from the frame, so a missing index means the last piece went
    // back and the cell goes too.
    if (!框.contains(索引)) {
      if (格子->second) engine::GameObject::Destroy(格子->second.get());
      边.交易对象.erase(格子);
    } else if (格子->second) {
      界面::设置文本(界面::子对象(*格子->second, "数量"), std::to_string(框.at(索引)->数量));
    }
  }
  const auto 堆 = 交易规则::背包堆(单, 方, 索引);
  if (auto 格子 = 边.背包对象.find(索引); 格子 != 边.背包对象.end() && 格子->second) {
    界面::设置文本(界面::子对象(*格子->second, "数量"), std::to_string(堆->数量));
  } else if (堆 && 堆->类别索引() == 边.分类) {
    创建背包对象(方, 堆);
  }
  判断交易结果();
}

void 交易::判断交易结果() {
  const auto 角色 = wj();
  if (!角色) return;
  const auto 判 = 交易规则::判断交易结果(单, *交易对象, *角色);
  玩家道具价值 = 判.价值.玩家道具价值;
  npc道具价值 = 判.价值.npc道具价值;
  获取组件<engine::ui::Button>("交易")->set_interactable(判.可以交易);
  界面::设置文本(*获取对象("npc对话"), 判.对话);
  std::string 价值 = 配置::值(文本配置, "交易价值");
  // {0} takes the npc's value and {1} the player's; a configured text that lacks one of them is
  // used without it.
  if (const auto 处 = 价值.find("{0}"); 处 != std::string::npos)
    价值.replace(处, 3, std::to_string(npc道具价值));
  if (const auto 处 = 价值.find("{1}"); 处 != std::string::npos)
    价值.replace(处, 3, std::to_string(玩家道具价值));
  界面::设置文本(*获取对象("价值"), 价值);
  增加好感 = 判.增加好感;
  更新好感度UI();
}

void 交易::进行交易() {
  const auto 角色 = wj();
  if (!角色 || 已结束_) return;
  const auto 成 = 交易规则::进行交易(*角色, *交易对象, 单, 交易类型);
  // A refused deal changes nothing here and the panel stays open for another try.
  if (!成) return;
  已结束_ = true;
  // Which callback reports back depends on the outcome: a gift calls 更新npc with 0, a trade that
  // made the npc a friend calls 移除npc, and any other trade calls 更新npc好感. Each may be empty and is
  // tested first.
  if (交易类型 == 交易规则::送礼) {
    if (更新npc) 更新npc(0);
  } else if (成->加入好友) {
    if (移除npc) 移除npc();
  } else if (更新npc好感) {
    更新npc好感();
  }
  // The goods exchanged can change the load, which the vehicle text on the main page shows.
  事件::单例().触发事件(事件名::更新载具UI);
  存档::单例().保存存档();
  关闭();
}

std::string 交易::受阻原因(const std::string& 名称) {
  const auto 角色 = wj();
  if (名称 != "交易" || !角色 || !交易对象 || 已结束_) return {};
  // The deal is judged afresh, so the reason given fits the goods in the frames at the time of
  // asking.
  switch (交易规则::判断交易结果(单, *交易对象, *角色).受阻) {
    case 交易规则::交易受阻::没有货物:
      return 配置::值(文本配置, "交易受阻_没有货物");
    case 交易规则::交易受阻::出价不足:
      return 配置::值(文本配置, "交易受阻_出价不足");
    case 交易规则::交易受阻::无:
      break;
  }
  return {};
}

void 交易::点击(const std::string& 名称) {
  if (名称.empty() || 已结束_) return;
  界面::播放按钮音效();
  if (名称.size() == 1 && 名称[0] >= '0' && 名称[0] <= '9') {
    // A single digit is a tab: "3" opens the npc's category 3 and "8" the player's category 8 - 5
    // = 3.
    const int 号 = 名称[0] - '0';
    if (号 < 5) {
      初始化npc背包物品(号);
    } else {
      初始化玩家背包(号 - 5);
    }
  } else if (名称 == "返回") {
    已结束_ = true;
    // Leaving without a gift passes 1, where a completed gift passes 0, so the caller can tell the
    // two apart.
    if (交易类型 == 交易规则::送礼 && 更新npc) 更新npc(1);
    关闭();
  } else if (名称 == "交易") {
    进行交易();
  }
}
