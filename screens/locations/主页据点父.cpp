/*
 * Common base of the location cards: 初始化 finds the button parent, 换背景 empties it and 生成交互按钮 fills
 * it, so a derived card calls them in that order.
 */
#include "screens/locations/主页据点父.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/ui/UI.h"
#include "core/方法.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/界面.h"

void 主页据点父::初始化(std::shared_ptr<据点>) {
  按钮父级 = 获取对象("按钮列表");
}

void 主页据点父::换背景(const std::string& 图片) {
  auto* 背景 = 获取组件<engine::ui::Image>("背景");
  背景->set_sprite(图片);
  背景->SetNativeSize();
  方法::单例().清理(按钮父级.get(), 方法::清理子对象);
}

void 主页据点父::生成交互按钮(std::shared_ptr<据点>, const std::string& v, 按钮事件 事件1,
                              按钮事件 事件2) {
  UI::打开(
      按钮模板, 按钮父级.get(), 打开时机::加载后(this),
      [this, v, 事件1, 事件2](engine::GameObject& 按钮) {
        // The label is set before 事件1 runs, so 事件1 can still replace the text.
        界面::设置文本(界面::子对象(按钮, "文本"), v);
        if (事件1) 事件1(&按钮);
        按钮.GetComponent<engine::ui::Button>()->onClick().AddListener(*this, [事件2, &按钮] {
          if (事件2) 事件2(&按钮);
        });
      },
      放置::原样());
}

void 主页据点父::显示路费(const 据点规则::路费& 费) {
  if (费.燃料) 事件::单例().触发事件(事件名::弹条, "灵器养料-" + std::to_string(*费.燃料));
  事件::单例().触发事件(事件名::更新载具UI);
}
