#include "core/ui/UI.h"

#include <stdexcept>

#include "core/ui/资源路径.h"

UI::UI() {
  engine::GameObject* 新画布 = 方法::单例().加载<engine::GameObject>(资源路径::画布);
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

engine::GameObject& UI::层(int 父级索引) const {
  if (父级索引 < 0 || 父级索引 >= static_cast<int>(层级.size())) {
    throw std::out_of_range("UI: no layer " + std::to_string(父级索引) + ", the layers are 0 to 4");
  }
  if (!层级[父级索引])
    throw std::logic_error("UI: the layer \"" + 层级名称[父级索引] + "\" was destroyed");
  return *层级[父级索引];
}

void UI::铺满(engine::GameObject& 对象, engine::GameObject& 父级) {
  对象.SetParent(&父级, false);
  auto& 矩形 = engine::ui::RectTransform::Of(对象);
  矩形.set_anchoredPosition({0, 0});
  矩形.set_localScale(1);
  矩形.set_offsetMin({0, 0});
  矩形.set_offsetMax({0, 0});
}

void UI::登记(const std::string& 名称, 面板* 新面板) {
  // A second instance requested while the first was loading stays on screen without an entry.
  if (auto 项 = 面板字典.find(名称); 项 != 面板字典.end() && 项->second) {
    engine::log().Error("UI: a panel named \"" + 名称 + "\" is already open");
    return;
  }
  面板字典[名称] = 新面板;
}

void UI::关闭(const std::string& 名称) {
  auto 项 = 面板字典.find(名称);
  if (项 == 面板字典.end()) return;
  if (项->second) engine::GameObject::Destroy(&项->second->gameObject());
  面板字典.erase(项);
}

void UI::关闭所有() {
  for (auto& [名称, 已开] : 面板字典) {
    if (已开) engine::GameObject::Destroy(&已开->gameObject());
  }
  面板字典.clear();
}
