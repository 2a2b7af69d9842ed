#pragma once
// The canvas "画布" with its five layers, bottom to top, and the way every screen is opened and
// laid out.
//
// How a screen is built:
//
// 1. One panel class per template, derived from 面板 (core/ui/面板.h). The class owns the path of
//    the template it scripts as `static constexpr const char* 模板`; templates of rows, buttons
//    and other pieces that carry no script of their own are constants of the class that places
//    them. No path is spelt twice.
// 2. Its event listeners are one list, returned by 事件监听; the base adds them when the panel
//    starts and removes them when it is destroyed. Its own first-frame step is 开始, its last
//    step 结束.
// 3. A callback it hands out is bound to it, so it is skipped once the panel is gone: an
//    owner-bound AddListener for buttons, toggles and input fields it adds itself
//    (`按钮->onClick().AddListener(*this, [this] { ... })`), 绑定(fn) for anything else (an
//    advert's reward, a load). Buttons of its template already reach 点击.
// 4. It is opened with UI::打开: the template, the parent, now or after a background load, and an
//    initialiser that calls the panel's own initialisation. A full-screen panel fills its parent
//    (the default); a sub-page keeps margins (放置::留边); a row keeps its own rect (放置::原样).
//
//      UI::打开<新建游戏>(新建游戏::模板, g->parent(), 打开时机::立即(),
//                         [](新建游戏& 页) { 页.初始化(); });
//      UI::打开<游戏主页>(游戏主页::模板, g->parent(), 打开时机::加载后(this),
//                         [this](游戏主页& 页) { 页.初始化(0); 关闭(); });
//
// 5. A flying item icon is built by 图标移动::生成 (core/widgets/图标移动.h).
// 6. What a button does to the records is a rule in world/; the panel method calls it and
//    redraws, then asks for a save.
// 7. A button that cannot act now is made not interactable (it dims, labels too); the panel says
//    why through 受阻原因, or 说明受阻 for a button it made itself, with a text of 配置/界面 and
//    the reason from a rule in world/.
// 8. An action that cannot be undone asks first: 确认框::打开 (core/widgets/确认框.h) with the
//    texts of its kind in 配置/确认, naming what is lost; the action runs on confirm.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/ui/面板.h"
#include "core/单例.h"
#include "core/方法.h"
#include "engine/core/ref.h"

// Room kept free inside a parent, in canvas units.
struct 边距 {
  float 左 = 0;
  float 下 = 0;
  float 右 = 0;
  float 上 = 0;
};

// Where 打开 puts a new instance under its parent.
class 放置 {
 public:
  // Over the whole parent: anchored position zero, both offsets zero, scale one.
  static 放置 铺满() { return 放置(方式::铺满, {}); }
  // Over the parent less the margins.
  static 放置 留边(边距 边) { return 放置(方式::留边, 边); }
  // At the template's own rect, scale one.
  static 放置 原样() { return 放置(方式::原样, {}); }

  void 放入(engine::GameObject& 对象, engine::GameObject& 父级) const;

 private:
  enum class 方式 { 铺满, 留边, 原样 };
  放置(方式 种类, 边距 边) : 种类_(种类), 边_(边) {}
  方式 种类_;
  边距 边_;
};

// When 打开 places the instance: at once, or once its template has loaded in the background.
// A background open given an owner is dropped (the instance destroyed, nothing initialised) when
// the owner is gone by the time the template arrives.
class 打开时机 {
 public:
  static 打开时机 立即() { return 打开时机(); }
  static 打开时机 加载后(const engine::Lifetime* 主人 = nullptr) {
    打开时机 时机;
    时机.异步_ = true;
    if (主人) {
      时机.主人_ = 主人->token();
      时机.有主人_ = true;
    }
    return 时机;
  }
  bool 异步() const { return 异步_; }
  bool 仍要() const { return !有主人_ || !主人_.expired(); }

 private:
  打开时机() = default;
  bool 异步_ = false;
  bool 有主人_ = false;
  std::weak_ptr<char> 主人_;
};

class UI : public 普通单例<UI> {
 public:
  static constexpr const char* 画布模板 = "画布";

  // Loads a new canvas from the template "画布"; throws when it or one of its layers is missing.
  UI();

  engine::Ref<engine::GameObject> 画布;
  std::array<engine::Ref<engine::GameObject>, 5> 层级;
  std::array<std::string, 5> 层级名称{"底层", "中层", "上层", "顶层", "弹层"};

  // Opens a new instance of the template 模板 under 父级, placed by 放, and calls 初始化 with the
  // panel T of the template (with the object itself when T is engine::GameObject).
  //  - Now: returns the panel, or null when the game ships no such template or there is no
  //    parent (the opener then stays as it is).
  //  - After a background load: returns null; the instance is placed and initialised when it
  //    arrives, unless the parent or the owner is gone by then.
  // A template without the panel T is a content error: logged, and nothing opens.
  template <class T = engine::GameObject>
  static T* 打开(const std::string& 模板, engine::GameObject* 父级, 打开时机 时机,
                 std::function<void(std::type_identity_t<T>&)> 初始化 = {}, 放置 放 = 放置::铺满());

  // Puts 对象 under 父级 over the whole of it: anchored position zero, offsets zero, scale one.
  static void 铺满(engine::GameObject& 对象, engine::GameObject& 父级);
  // The same, less the margins.
  static void 铺满(engine::GameObject& 对象, engine::GameObject& 父级, const 边距& 边);

 private:
  template <class T>
  static T* 安放(engine::GameObject* 对象, const std::string& 模板, engine::GameObject* 父级,
                 const std::function<void(T&)>& 初始化, const 放置& 放);
  static void 缺少脚本(engine::GameObject* 对象, const std::string& 模板);
};

template <class T>
T* UI::打开(const std::string& 模板, engine::GameObject* 父级, 打开时机 时机,
            std::function<void(std::type_identity_t<T>&)> 初始化, 放置 放) {
  if (!时机.异步())
    return 安放<T>(方法::单例().加载<engine::GameObject>(模板), 模板, 父级, 初始化, 放);
  engine::Ref<engine::GameObject> 父(父级);
  方法::单例().加载<engine::GameObject>(
      模板, [模板, 父, 时机, 初始化 = std::move(初始化), 放](engine::GameObject* 对象) {
        if (对象 && !时机.仍要()) {
          engine::GameObject::Destroy(对象);
          return;
        }
        安放<T>(对象, 模板, 父.get(), 初始化, 放);
      });
  return nullptr;
}

template <class T>
T* UI::安放(engine::GameObject* 对象, const std::string& 模板, engine::GameObject* 父级,
            const std::function<void(T&)>& 初始化, const 放置& 放) {
  if (!对象) return nullptr;
  if (!父级) {
    engine::GameObject::Destroy(对象);
    return nullptr;
  }
  放.放入(*对象, *父级);
  T* 面 = nullptr;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    面 = 对象;
  } else {
    面 = 对象->GetComponent<T>();
    if (!面) {
      缺少脚本(对象, 模板);
      return nullptr;
    }
  }
  if (初始化) 初始化(*面);
  return 面;
}
