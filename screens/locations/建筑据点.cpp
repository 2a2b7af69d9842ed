#include "screens/locations/建筑据点.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "data/资源.h"
#include "screens/locations/删除据点.h"
#include "screens/locations/据点内页面.h"
#include "screens/main/游戏主页.h"
#include "screens/界面.h"
#include "world/存档.h"
#include "world/楼层.h"
#include "world/玩家.h"

void 建筑据点::初始化(std::shared_ptr<据点> r) {
  主页据点父::初始化(r);
  换背景("图片/卡牌/据点");
  engine::Ref<建筑据点> 自己(this);
  生成交互按钮(r, "前往探索", nullptr, [自己, r](engine::GameObject*) {
    if (自己) 自己->前往探索(r);
  });
  生成交互按钮(r, "删除据点", nullptr, [自己, r](engine::GameObject*) {
    if (自己) 自己->删除据点(r);
  });
}

void 建筑据点::前往探索(const std::shared_ptr<据点>& r) {
  界面::播放按钮音效();
  const auto 角色 = wj();
  if (角色->负重超了()) {
    事件::单例().触发事件(事件名::弹条, "负重已满");
    return;
  }
  // The inside-location page is its own screen; without its template the player stays here.
  engine::GameObject* 页面 = 界面::实例化(据点内页面::模板);
  engine::GameObject* 场景 = 资源::单例().场景父级.get();
  if (!页面 || !场景) {
    if (页面) engine::GameObject::Destroy(页面);
    return;
  }
  楼层::进入据点(*角色, *r);
  支付路程(*r);
  游戏主页::放入场景(*页面, *场景);
  if (auto* 页 = 页面->GetComponent<据点内页面>()) 页->初始化();
  存档::单例().保存存档();
  事件::单例().触发事件(事件名::关闭主页据点);
}

void 建筑据点::删除据点(const std::shared_ptr<据点>& r) {
  界面::播放按钮音效();
  engine::GameObject* 顶级 = 资源::单例().顶级父级.get();
  engine::GameObject* 对话框 = 界面::实例化(删除模板);
  if (!对话框 || !顶级) return;
  界面::铺满(*对话框, *顶级);
  engine::Ref<建筑据点> 自己(this);
  const int 索引 = r->索引;
  对话框->GetComponent<::删除据点>()->初始化([自己, 索引] {
    if (const auto 角色 = 资源::单例().玩家()) 角色->据点列表.erase(索引);
    存档::单例().保存存档();
    if (自己) 自己->关闭();
  });
}
