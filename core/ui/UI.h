#pragma once
// The canvas "画布" and its five layers, bottom to top, and a registry of panels opened by name.
// The screens use only the layers; the registry (打开, 调用, 关闭, 关闭所有) is there for panels
// that want one instance per name.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/ui/面板.h"
#include "core/单例.h"
#include "core/方法.h"

class UI : public 普通单例<UI> {
 public:
  // Loads a new canvas from the template "画布"; throws when it or one of its layers is missing.
  UI();

  std::map<std::string, engine::Ref<面板>> 面板字典;
  engine::Ref<engine::GameObject> 画布;
  std::array<engine::Ref<engine::GameObject>, 5> 层级;
  std::array<std::string, 5> 层级名称{"底层", "中层", "上层", "顶层", "弹层"};

  // Loads the template at 名称 across frames, stretches it over 层级[父级索引], attaches a new
  // T, gives it to 事件, names the object 名称 and registers it. A name already registered gives
  // the registered panel to 事件 instead (null when it is not a T), without loading or moving
  // anything.
  template <class T>
  void 打开(const std::string& 名称, int 父级索引, std::function<void(T*)> 事件 = {});
  // The registered panel as T, or null.
  template <class T>
  T* 调用(const std::string& 名称) const;
  // Destroys the registered panel's object and forgets it; an unknown name does nothing.
  void 关闭(const std::string& 名称);
  void 关闭所有();

 private:
  engine::GameObject& 层(int 父级索引) const;
  // Places a new instance over a layer as every full-screen panel is placed.
  static void 铺满(engine::GameObject& 对象, engine::GameObject& 父级);
  void 登记(const std::string& 名称, 面板* 新面板);
};

template <class T>
void UI::打开(const std::string& 名称, int 父级索引, std::function<void(T*)> 事件) {
  if (auto 项 = 面板字典.find(名称); 项 != 面板字典.end() && 项->second) {
    if (事件) 事件(dynamic_cast<T*>(项->second.get()));
    return;
  }
  engine::Ref<engine::GameObject> 父级 = &层(父级索引);
  方法::单例().加载<engine::GameObject>(
      名称, [this, 名称, 父级, 事件 = std::move(事件)](engine::GameObject* 对象) {
        if (!对象) {
          engine::log().Error("UI: no template \"" + 名称 + "\" to open");
          return;
        }
        if (!父级) {
          engine::GameObject::Destroy(对象);
          return;
        }
        铺满(*对象, *父级);
        T* 新面板 = 对象->AddComponent<T>();
        if (事件) 事件(新面板);
        对象->set_name(名称);
        登记(名称, 新面板);
      });
}

template <class T>
T* UI::调用(const std::string& 名称) const {
  auto 项 = 面板字典.find(名称);
  return 项 == 面板字典.end() ? nullptr : dynamic_cast<T*>(项->second.get());
}
