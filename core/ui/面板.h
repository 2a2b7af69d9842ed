#pragma once
// The base of every screen, dialog, card and battle unit: a component on the root of a template's
// instance. When the panel is created it indexes its active subtree once: every UI component by
// the name of its object (in depth-first order), and the first object of every name. Each button
// found then calls 点击 with its object's name, and a press on it while it is not interactable
// shows 受阻原因 as a toast. Elements added or activated later are not indexed.
//
// Element names are the contract between a template and its code: asking for a name the panel
// does not hold is an error (面板查找错误) naming the panel and the element.
//
// A screen derived from it gives its event listeners as one list (事件监听); the base adds them
// when the panel starts and removes them when it is destroyed. The screen's own first-frame and
// last steps are 开始 and 结束. Callbacks a screen hands out (button listeners, loads, adverts)
// are bound to it with 绑定 or an owner-bound AddListener, so they are skipped once it is gone.
// How a screen opens and is laid out: core/ui/UI.h.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/事件.h"
#include "engine/core/behaviour.h"
#include "engine/core/content_error.h"
#include "engine/core/ref.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

struct 玩家;

namespace engine::ui {
class Button;
}

// A content error: the template lacks an element its code names.
class 面板查找错误 : public engine::ContentError {
 public:
  面板查找错误(const std::string& 面板名, const std::string& 元素名);
};

// An indexed object. Our objects are their own scene nodes, so the node is the object itself;
// 矩形 is empty for a plain node.
struct UI对象项 {
  engine::Ref<engine::GameObject> 对象;
  engine::Ref<engine::ui::RectTransform> 矩形;
};

class 面板 : public engine::Behaviour {
 public:
  engine::ui::Vec2 隐藏位置{3000, 3000};
  engine::ui::Vec2 显示位置{0, 0};
  std::map<std::string, std::vector<engine::Ref<engine::ui::Widget>>> UI组件;
  std::map<std::string, UI对象项> UI对象;
  engine::GameObject* t = nullptr;  // the panel's own node: its object
  engine::ui::RectTransform* rt = nullptr;
  engine::GameObject* g = nullptr;

  // The first component of the name that is a T and still exists; null when none is.
  template <class T>
  T* 获取组件(const std::string& 名称) const {
    for (const auto& 组件 : 组件列表(名称)) {
      if (auto* 对 = dynamic_cast<T*>(组件.get()); 对 && !对->destroying()) return 对;
    }
    return nullptr;
  }
  // The first object of the name (null once it was destroyed).
  engine::GameObject* 获取对象(const std::string& 名称) const;

  // Called with the button's object name on every click of a button indexed at creation.
  virtual void 点击(const std::string& 名称);
  // Why the button of that name cannot act now, for a press on it while it is not interactable;
  // the base shows a non-empty answer as a toast. A screen that dims a button answers here.
  virtual std::string 受阻原因(const std::string& 名称);
  // The same for a button the panel makes itself (a row, a card's button): a press on it while
  // it is not interactable shows 原因() as a toast, while this panel exists.
  void 说明受阻(engine::ui::Button& 按钮, std::function<std::string()> 原因);
  // Moves the panel off-screen to 隐藏位置; it stays alive and indexed.
  void 隐藏();
  // Destroys the panel's object at the end of the frame.
  void 关闭();

  // The current slot's player (当前玩家), none outside a game.
  std::shared_ptr<玩家> wj() const;

  // Runs for every panel right after its 开始; a higher layer sets it (the screens show a
  // screen's first-time hint from there).
  static inline void (*开始钩子)(面板&) = nullptr;

  // fn as a callback that runs only while this panel exists.
  template <class F>
  engine::WhileAlive<F> 绑定(F fn) const {
    return engine::WhileAlive<F>(*this, std::move(fn));
  }

 protected:
  // Stores t, rt and g and indexes the subtree. Panels put their own set-up in 开始.
  void Awake() final;
  // Adds the listeners of 事件监听, then runs 开始.
  void Start() final;
  // Runs 结束, then removes the listeners added at the start.
  void OnDestroy() final;

  // The event listeners of this panel, asked once when it starts.
  virtual 监听表 事件监听() { return {}; }
  // The panel's first frame, after its listeners were added.
  virtual void 开始() {}
  // Before the panel's object is freed.
  virtual void 结束() {}

 private:
  const std::vector<engine::Ref<engine::ui::Widget>>& 组件列表(const std::string& 名称) const;
  void 索引();

  监听表 已监听_;
};
