/*
 * Wraps the engine calls that screens share. A missing Text or child throws an error naming the
 * object's path, while 实例化 can return null, which its caller has to test before use.
 */
#include "screens/界面.h"

#include <stdexcept>

#include "core/方法.h"
#include "core/音效.h"
#include "engine/core/content_error.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace 界面 {

void 播放按钮音效() {
  音效::单例().播放音效(按钮音效);
}

void 放入(engine::GameObject& 对象, engine::GameObject& 父级) {
  // Passing false keeps the local placement; the scale is then set to one whatever the template
  // held.
  对象.SetParent(&父级, false);
  engine::ui::RectTransform::Of(对象).set_localScale(1);
}

void 移到(engine::GameObject& 对象, engine::ui::Vec2 位置) {
  engine::ui::RectTransform::Of(对象).set_anchoredPosition(位置);
}

void 设置文本(engine::GameObject& 对象, const std::string& 文本) {
  auto* 字 = 对象.GetComponent<engine::ui::Text>();
  if (!字) throw engine::ContentError("\"" + 对象.PathName() + "\" has no text");
  字->set_text(文本);
}

engine::GameObject* 实例化(const std::string& 模板) {
  return 方法::单例().加载<engine::GameObject>(模板);
}

engine::GameObject& 子对象(engine::GameObject& 对象, const std::string& 路径) {
  engine::GameObject* 子 = 对象.FindPath(路径);
  if (!子) throw engine::ContentError("\"" + 对象.PathName() + "\" has no child \"" + 路径 + "\"");
  return *子;
}

}  // namespace 界面
