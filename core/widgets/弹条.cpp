#include "core/widgets/弹条.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/widgets/弹条脚本.h"
#include "core/方法.h"
#include "engine/ui/text.h"

监听表 弹条::事件监听() {
  return {{事件名::弹条, 监听(this, &弹条::创建弹条)}};
}

void 弹条::创建弹条(const std::string& str) {
  engine::GameObject* 条 = 方法::单例().加载<engine::GameObject>(弹条模板);
  if (!条) {
    engine::log().Error(std::string("toast: no template \"") + 弹条模板 + "\"");
    return;
  }
  条->SetParent(g, false);
  engine::ui::RectTransform::Of(*条).set_localScale(1);
  engine::GameObject* 文本 = 条->FindChild("文本");
  auto* 字 = 文本 ? 文本->GetComponent<engine::ui::Text>() : nullptr;
  if (!字) {
    engine::log().Error(std::string("toast: template \"") + 弹条模板 +
                        "\" has no text element \"文本\"");
    engine::GameObject::Destroy(条);
    return;
  }
  字->set_text(str);
  条->AddComponent<弹条脚本>()->初始化();
}
