#include "screens/locations/载具据点.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/资源路径.h"
#include "core/widgets/确认框.h"
#include "core/配置.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/saves/深拷贝.h"
#include "world/玩家.h"
#include "world/载具规则.h"

void 载具据点::初始化(std::shared_ptr<据点> r) {
  主页据点父::初始化(r);
  换背景(资源路径::卡牌图片(std::to_string(r->d->索引)));
  生成交互按钮(r, "替换", nullptr, [this, r](engine::GameObject*) { 替换(r); });
  生成交互按钮(r, "分解", nullptr, [this, r](engine::GameObject*) { 分解(r); });
}

void 载具据点::替换(const std::shared_ptr<据点>& 车位) {
  const auto 角色 = wj();
  const 道具& 车 = *车位->d;
  if (!载具规则::能驾驶(*角色, 车)) {
    事件::单例().触发事件(事件名::弹条, 车.名字 + "需要御灵技能达到" + std::to_string(车.驾驶需求));
    return;
  }
  界面::播放按钮音效();
  // What is left behind (the vessel driven now) and what the new one cannot carry.
  确认内容 内容;
  if (const auto& 旧 = 角色->载具) {
    内容 = 确认框::文案(
        "替换载具", {车.名字, 旧->名字, std::to_string(旧->耐久), std::to_string(旧->耐久上限)});
  } else {
    内容 = 确认框::文案("替换载具", {车.名字});
    内容.提示 = 配置::填入(配置::值(确认框::文本, "替换载具.空手"), {车.名字});
  }
  if (const auto 空间 = 载具规则::换上后空间(*角色, 车); 空间.超重()) {
    内容.提示 += (内容.提示.empty() ? "" : "\n") +
                 配置::填入(配置::值(确认框::文本, "替换载具.超重"),
                            {std::to_string(空间.空间), std::to_string(空间.载重)});
  }
  确认框::打开(std::move(内容), 绑定([this, 车位] { 换上(车位); }));
}

void 载具据点::换上(const std::shared_ptr<据点>& 车位) {
  const auto 角色 = wj();
  if (!角色) return;
  if (const auto 旧车位 = 载具规则::换上(*角色, 车位->d, 车位)) {
    事件::单例().触发事件(事件名::更新据点UI, 旧车位, g);
  } else {
    关闭();  // nothing to leave behind: the vehicle is simply taken
  }
  事件::单例().触发事件(事件名::更新载具UI);
  // A swap changes the slot like any other action: it reaches the file at once.
  存档::单例().保存存档();
}

void 载具据点::分解(const std::shared_ptr<据点>& 车位) {
  界面::播放按钮音效();
  const 道具& 车 = *车位->d;
  确认框::打开(确认框::文案("分解载具", {车.名字, std::to_string(车.拆卸())}),
               绑定([this, 车位] { 拆掉(车位); }));
}

void 载具据点::拆掉(const std::shared_ptr<据点>& 车位) {
  const auto 角色 = wj();
  if (!角色) return;
  const int 零件数 = 载具规则::分解(*角色, *车位);
  if (零件数 > 0) {  // nothing gained, nothing flies
    auto 显示 = 深拷贝(角色->背包.at(载具规则::修理零件索引));
    显示->数量 = 零件数;
    事件::单例().触发事件(事件名::移动道具携程, g, 显示);
  }
  // The parts change the repair count and the load on the main page, or its repair button would
  // keep offering the count from before and consume nothing.
  事件::单例().触发事件(事件名::更新载具UI);
  存档::单例().保存存档();
  关闭();
}
