#include "screens/locations/主页据点父.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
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
  engine::Ref<主页据点父> 自己(this);
  方法::单例().加载<engine::GameObject>(
      按钮模板, [自己, v, 事件1, 事件2](engine::GameObject* 按钮) {
        if (!按钮) return;
        if (!自己 || !自己->按钮父级) {
          engine::GameObject::Destroy(按钮);
          return;
        }
        界面::放入(*按钮, *自己->按钮父级);
        界面::设置文本(界面::子对象(*按钮, "文本"), v);
        if (事件1) 事件1(按钮);
        engine::Ref<engine::GameObject> 按钮对象(按钮);
        按钮->GetComponent<engine::ui::Button>()->onClick().AddListener([事件2, 按钮对象] {
          if (事件2 && 按钮对象) 事件2(按钮对象.get());
        });
      });
}

void 主页据点父::显示路费(const 据点规则::路费& 费) {
  if (费.燃料) 事件::单例().触发事件(事件名::弹条, "灵器养料-" + std::to_string(*费.燃料));
  事件::单例().触发事件(事件名::更新载具UI);
}
