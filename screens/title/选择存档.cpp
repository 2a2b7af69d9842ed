/*
 * Lists the saved slots and lets the player continue or delete one. 初始化存档UI builds a row for each
 * slot, whose buttons carry the slot's key and not the character, so 继续 and 确认删除 look the key up
 * again when pressed. Deleting takes two steps, with the chosen key and row kept in members until
 * the dialog is confirmed. Continuing makes the key current, saves, and checks it again once the
 * main page has loaded.
 */
#include "screens/title/选择存档.h"

#include <algorithm>
#include <vector>

#include "core/ui/UI.h"
#include "core/widgets/确认框.h"
#include "core/方法.h"
#include "core/配置.h"
#include "data/资源.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "screens/main/游戏主页.h"
#include "screens/title/首页.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"

namespace {

std::string 填入(std::string 文本, const std::string& 值) {
  if (const auto 位置 = 文本.find("{0}"); 位置 != std::string::npos) 文本.replace(位置, 3, 值);
  return 文本;
}

}  // namespace

std::string 选择存档::地区文本(const 玩家& 角色) {
  const std::string 地区 = 角色.所在地图 ? 角色.所在地图->名字 : std::string();
  // Travelling to a map called X, the name is put into the configured phrase; otherwise it stands
  // alone. A slot without a map gives an empty name, and the fallen mark is added after either
  // form.
  std::string 文本 = 角色.远行中 ? 填入(配置::值(文本配置, "存档远行中"), 地区) : 地区;
  if (角色.生命() <= 0) 文本 += 配置::值(文本配置, "存档已陨落");
  return 文本;
}

std::string 选择存档::上次游玩文本(const 玩家& 角色) {
  if (角色.上次游玩时间 <= 0) return 配置::值(文本配置, "存档上次游玩未记录");
  return 填入(配置::值(文本配置, "存档上次游玩"),
              engine::Clock::Format(角色.上次游玩时间, "%Y-%m-%d %H:%M"));
}

void 选择存档::初始化() {
  cd = 资源::单例().cd;
  初始化存档UI();
}

void 选择存档::初始化存档UI() {
  engine::GameObject* 列表 = 获取对象("存档列表");
  方法::单例().清理(列表, 方法::清理子对象);
  std::vector<std::pair<std::string, std::shared_ptr<玩家>>> 存档;
  for (const auto& [键, 角色] : cd->存档字典) 存档.emplace_back(键, 角色);
  // The stable sort leaves equal weights in the order they were read: a, b and c with 权重 3, 7 and
  // 3 come out as b, a, c.
  std::stable_sort(存档.begin(), 存档.end(), [](const auto& 甲, const auto& 乙) {
    return 甲.second->权重 > 乙.second->权重;
  });
  for (const auto& [键, 角色] : 存档) {
    engine::GameObject* 项 = 界面::实例化(存档模板);
    if (!项) return;
    界面::放入(*项, *列表);
    界面::设置文本(界面::子对象(*项, "存档介绍"),
                   "生存时间：" + 角色->时间文本() + "\n" + "主角等级：" +
                       std::to_string(角色->等级 ? 角色->等级->等级 : 0) + "级");
    界面::设置文本(界面::子对象(*项, "存档地区"), 地区文本(*角色));
    界面::设置文本(界面::子对象(*项, "上次游玩"), 上次游玩文本(*角色));
    // A copy for the listeners, which run after the local vector that 键 refers to is gone.
    const std::string 项键 = 键;
    界面::子对象(*项, "继续按钮")
        .GetComponent<engine::ui::Button>()
        ->onClick()
        .AddListener(*this, [this, 项键] {
          界面::播放按钮音效();
          继续(项键);
        });
    engine::Ref<engine::GameObject> 项对象(项);
    界面::子对象(*项, "删档按钮")
        .GetComponent<engine::ui::Button>()
        ->onClick()
        .AddListener(*this, [this, 项键, 项对象] {
          界面::播放按钮音效();
          // The key and the row are remembered together, because 删除 runs later, from the dialog,
          // and needs the first for the data and the second for the screen.
          删除存档索引 = 项键;
          删除存档对象 = 项对象;
          确认删除();
        });
  }
}

void 选择存档::继续(const std::string& 键) {
  if (!cd->存档字典.contains(键)) return;
  cd->存档索引 = 键;
  存档::单例().保存存档();  // the slot chosen is the current one in the file too
  UI::打开<游戏主页>(游戏主页::模板, g->parent(), 打开时机::加载后(this), [this, 键](游戏主页& 页) {
    // While the page loads the slot may have been deleted, or another slot continued instead.
    if (cd->存档索引 != 键 || !cd->存档字典.contains(键)) {
      页.关闭();
      return;
    }
    页.初始化(cd->存档字典.at(键)->地图状态);
    关闭();
  });
}

void 选择存档::确认删除() {
  const auto 项 = cd->存档字典.find(删除存档索引);
  // The slot may already be gone when the button is pressed; then no dialog opens.
  if (项 == cd->存档字典.end()) return;
  const 玩家& 角色 = *项->second;
  确认框::打开(确认框::文案("删除存档",
                            {std::to_string(角色.等级 ? 角色.等级->等级 : 0),
                             角色.所在地图 ? 角色.所在地图->名字 : std::string(), 角色.时间文本()}),
               绑定([this] { 删除(); }));
}

void 选择存档::删除() {
  cd->删除存档(删除存档索引);  // a continue of that slot still loading is dropped
  // Only the deleted row is removed and the others stay as they are. The Ref is tested because the
  // row may have been destroyed while the dialog was open.
  if (删除存档对象) engine::GameObject::Destroy(删除存档对象.get());
}

void 选择存档::点击(const std::string& 名称) {
  界面::播放按钮音效();
  if (名称 == "返回") {
    if (engine::GameObject* 父级 = g->parent()) {
      // The title page lies among the siblings and is told to count the slots again, as its
      // continue button must dim if the last one was deleted here.
      for (engine::GameObject* 兄弟 : 父级->children()) {
        if (auto* 页 = 兄弟->GetComponent<首页>()) 页->更新继续游戏();
      }
    }
    关闭();
  }
}
