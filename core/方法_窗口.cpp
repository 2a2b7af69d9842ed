// 方法's routines that act on the window: switching scenes and the desktop resolution.
#include "core/方法.h"
#include "engine/resources/prefab.h"

namespace {
constexpr int 默认宽度 = 540;
constexpr int 默认高度 = 1080;
}  // namespace

// Returns at once; the coroutine takes both arguments by value because it outlives this call and
// the caller's string.
void 方法::切换场景(const std::string& 场景, std::function<void()> 事件) {
  StartCoroutine(切换场景携程(场景, std::move(事件)));
}

engine::Task 方法::切换场景携程(std::string 场景, std::function<void()> 事件) {
  auto 请求 = engine::Engine::current().resources().LoadAsync<engine::Prefab>(场景);
  engine::Until 等待{[请求] { return 请求->done(); }};
  co_await 等待;
  auto* 模板 = dynamic_cast<engine::Prefab*>(请求->asset().get());
  // Tested before anything is unloaded, so a failed load leaves the current scene standing and 事件
  // uncalled.
  if (!模板) {
    engine::log().Error("切换场景: no scene template \"" + 场景 + "\"");
    co_return;
  }
  // Unloading comes before instantiating, so the new scene is not among the roots taken down.
  engine::Engine::current().scene().Unload();
  模板->Instantiate();
  if (事件) 事件();
}

void 方法::设置分辨率() {
  auto& 偏好 = *engine::Engine::current().services().preferences;
  // Only a stored 1 means windowed; any other value selects full screen.
  engine::Engine::current().services().app->SetWindowMode(偏好.GetInt("分辨率1", 默认宽度),
                                                          偏好.GetInt("分辨率2", 默认高度),
                                                          偏好.GetInt("窗口化", 1) == 1);
}

void 方法::设置分辨率(int 分辨率1, int 分辨率2, int 窗口化) {
  auto& 偏好 = *engine::Engine::current().services().preferences;
  偏好.SetInt("分辨率1", 分辨率1);
  偏好.SetInt("分辨率2", 分辨率2);
  偏好.SetInt("窗口化", 窗口化);
  // The overload reads the preferences back, so the three values must be stored first.
  设置分辨率();
}

void 方法::初始化端游分辨率() {
  auto& 偏好 = *engine::Engine::current().services().preferences;
  // Each key is tested separately: a stored width of 720 with no height becomes 720 x 1080.
  if (!偏好.HasKey("分辨率1")) 偏好.SetInt("分辨率1", 默认宽度);
  if (!偏好.HasKey("分辨率2")) 偏好.SetInt("分辨率2", 默认高度);
  if (!偏好.HasKey("窗口化")) 偏好.SetInt("窗口化", 1);
  设置分辨率();
}
