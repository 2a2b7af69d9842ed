/*
 * Ties a panel's name index and event listeners to its life. Awake records the root and indexes
 * the subtree, Start subscribes and then runs 开始, and OnDestroy runs 结束 before unsubscribing.
 * Lookups read that index and throw 面板查找错误 for a name it lacks.
 */
#include "core/ui/面板.h"

#include "core/events/事件名.h"
#include "core/当前玩家.h"
#include "engine/ui/button.h"

面板查找错误::面板查找错误(const std::string& 面板名, const std::string& 元素名)
    : engine::ContentError("panel \"" + 面板名 + "\" has no element \"" + 元素名 + "\"") {}

void 面板::Awake() {
  g = &gameObject();
  t = g;
  rt = &engine::ui::RectTransform::Of(*g);
  索引();
}

void 面板::Start() {
  // Kept so that OnDestroy removes the same entries that were added, without asking 事件监听 again.
  已监听_ = 事件监听();
  for (const auto& 项 : 已监听_) 项.添加();
  开始();
  // 开始 may already have closed the panel; the hook is then skipped.
  if (开始钩子 && !g->destroying()) 开始钩子(*this);
}

void 面板::OnDestroy() {
  结束();
  for (const auto& 项 : 已监听_) 项.移除();
  已监听_.clear();
}

void 面板::索引() {
  for (engine::ui::Widget* 组件 : g->GetComponentsInChildren<engine::ui::Widget>()) {
    const std::string& 名称 = 组件->gameObject().name();
    UI组件[名称].push_back(组件);
    if (auto* 按钮 = dynamic_cast<engine::ui::Button*>(组件)) {
      // The lambda holds its own copy of the name, so renaming the object later does not change
      // what 点击 receives.
      按钮->onClick().AddListener(*this, [this, 名称] { 点击(名称); });
      说明受阻(*按钮, [this, 名称] { return 受阻原因(名称); });
    }
  }
  // Returning false skips an inactive object with its children; try_emplace keeps the first object
  // when names repeat.
  g->Traverse([this](engine::GameObject& 对象) {
    if (!对象.activeSelf()) return false;
    UI对象.try_emplace(对象.name(), UI对象项{&对象, engine::ui::RectTransform::Find(对象)});
    return true;
  });
}

const std::vector<engine::Ref<engine::ui::Widget>>& 面板::组件列表(const std::string& 名称) const {
  auto 项 = UI组件.find(名称);
  if (项 == UI组件.end()) throw 面板查找错误(g ? g->name() : std::string(), 名称);
  return 项->second;
}

engine::GameObject* 面板::获取对象(const std::string& 名称) const {
  auto 项 = UI对象.find(名称);
  if (项 == UI对象.end()) throw 面板查找错误(g ? g->name() : std::string(), 名称);
  return 项->second.对象.get();
}

void 面板::点击(const std::string&) {}

std::string 面板::受阻原因(const std::string&) {
  return {};
}

void 面板::说明受阻(engine::ui::Button& 按钮, std::function<std::string()> 原因) {
  按钮.onRefused().AddListener(*this, [原因 = std::move(原因)] {
    if (auto 文本 = 原因(); !文本.empty()) 事件::单例().触发事件(事件名::弹条, 文本);
  });
}

std::shared_ptr<玩家> 面板::wj() const {
  return 当前玩家::取();
}

void 面板::隐藏() {
  if (rt) rt->set_anchoredPosition(隐藏位置);
}

void 面板::关闭() {
  engine::GameObject::Destroy(g);
}
