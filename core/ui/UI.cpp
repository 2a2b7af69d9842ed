/*
 * Loads the canvas with its named layers, and sets parent, rect and scale for objects opened under
 * a parent. 放入 turns a 放置 choice into 铺满 or a plain reparenting that leaves the template's offsets
 * alone.
 */
#include "core/ui/UI.h"

#include <stdexcept>

UI::UI() {
  engine::GameObject* 新画布 = 方法::单例().加载<engine::GameObject>(画布模板);
  if (!新画布) throw engine::ContentError("the canvas template \"画布\" is missing");
  新画布->DontDestroyOnLoad();  // the canvas lives for the whole run
  画布 = 新画布;
  for (size_t i = 0; i < 层级.size(); ++i) {
    engine::GameObject* 层 = 新画布->FindChild(层级名称[i]);
    if (!层)
      throw engine::ContentError("the canvas template \"画布\" has no layer \"" + 层级名称[i] +
                                 "\"");
    层级[i] = 层;
  }
}

void UI::铺满(engine::GameObject& 对象, engine::GameObject& 父级) {
  铺满(对象, 父级, 边距{});
}

void UI::铺满(engine::GameObject& 对象, engine::GameObject& 父级, const 边距& 边) {
  对象.SetParent(&父级, false);
  auto& 矩形 = engine::ui::RectTransform::Of(对象);
  矩形.set_anchoredPosition({0, 0});
  矩形.set_offsetMin({边.左, 边.下});
  // Right and top are negated because offsetMax is measured from the upper anchor corner: a 右 of
  // 20 becomes x -20.
  矩形.set_offsetMax({-边.右, -边.上});
  矩形.set_localScale(1);
}

void UI::缺少脚本(engine::GameObject* 对象, const std::string& 模板) {
  engine::log().Error("UI: the template \"" + 模板 + "\" has no script for the panel it opens");
  // 安放 has already parented the object, so without this an unscripted copy would stay there.
  engine::GameObject::Destroy(对象);
}

void 放置::放入(engine::GameObject& 对象, engine::GameObject& 父级) const {
  switch (种类_) {
    case 方式::铺满:
      UI::铺满(对象, 父级);
      break;
    case 方式::留边:
      UI::铺满(对象, 父级, 边_);
      break;
    case 方式::原样:
      对象.SetParent(&父级, false);
      engine::ui::RectTransform::Of(对象).set_localScale(1);
      break;
  }
}
