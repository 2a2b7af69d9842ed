#include "core/ui/对象池.h"

#include <algorithm>

#include "core/方法.h"

void 对象池::存入对象(const std::string& 名称, engine::GameObject* 对象) {
  if (!对象) return;
  if (!对象容器) 对象容器 = engine::GameObject::Create("对象池");
  对象池数据& 桶 = 对象字典[名称];
  // A holder that went with a destroyed root is made again; what it held went with it.
  if (!桶.父元素) {
    桶.父元素 = engine::GameObject::Create(对象->name(), 对象容器.get());
    桶.列表.clear();
  }
  // Stored twice, it would be handed out twice.
  if (std::find(桶.列表.begin(), 桶.列表.end(), 对象) == 桶.列表.end()) 桶.列表.push_back(对象);
  对象->SetParent(桶.父元素.get());
  对象->SetActive(false);
}

engine::GameObject* 对象池::取出存放的(const std::string& 名称) {
  auto 桶 = 对象字典.find(名称);
  if (桶 == 对象字典.end()) return nullptr;
  auto& 列表 = 桶->second.列表;
  while (!列表.empty()) {
    engine::GameObject* 对象 = 列表.front().get();
    列表.pop_front();
    // An object destroyed while parked (with its holder, say) is skipped.
    if (!对象 || 对象->destroying()) continue;
    对象->SetActive(true);
    对象->SetParent(nullptr);
    return 对象;
  }
  return nullptr;
}

engine::GameObject* 对象池::取出对象(const std::string& 名称) {
  if (engine::GameObject* 对象 = 取出存放的(名称)) return 对象;
  return 方法::单例().加载<engine::GameObject>(名称);
}

void 对象池::取出对象(const std::string& 名称, std::function<void(engine::GameObject*)> 事件) {
  if (engine::GameObject* 对象 = 取出存放的(名称)) {
    if (事件) 事件(对象);
    return;
  }
  方法::单例().加载<engine::GameObject>(名称,
                                        [名称, 事件 = std::move(事件)](engine::GameObject* 对象) {
                                          if (对象) 对象->set_name(名称);
                                          if (事件) 事件(对象);
                                        });
}
