#pragma once
// How the screens open a battle and the horde encounter without knowing the battle layer (the
// battle layer installs these two openers at boot), and how the battle opens the backpack in its
// equipment mode without knowing the screens (the backpack screen installs that one). With
// nothing installed (tests of the world, tools) they open nothing.
//
//   战斗入口::打开战斗(战斗入口::类型_室内丧尸);  // the zombies of the current floor
#include <functional>
#include <memory>
#include <string>
#include <utility>

struct 据点;
namespace engine {
class GameObject;
}

namespace 战斗入口 {
inline constexpr int 类型_尸潮 = 0;      // the horde 玩家.遭遇尸潮
inline constexpr int 类型_室内丧尸 = 1;  // every zombie card of the current floor
inline constexpr int 类型_敌对npc = 2;   // every survivor card of the current floor

// Opens "预制体/战斗/战斗" over 资源.战斗父级 and sets it up for the battle type (战斗::初始化).
inline std::function<void(int 战斗类型)> 打开战斗器;
// Opens "预制体/遭遇尸潮" over 资源.顶级父级 for the horde (遭遇尸潮::初始化).
inline std::function<void(std::shared_ptr<据点> 尸潮)> 打开遭遇尸潮器;

// Opens the backpack over 父级 showing only one kind of equipment, "武器" or "防具" (the battle's
// switch buttons); installed by the backpack screen. Until then the buttons open nothing.
inline std::function<void(engine::GameObject* 父级, const std::string& 模式)> 打开装备背包器;

inline void 打开战斗(int 战斗类型) {
  if (打开战斗器) 打开战斗器(战斗类型);
}
inline void 打开装备背包(engine::GameObject* 父级, const std::string& 模式) {
  if (打开装备背包器) 打开装备背包器(父级, 模式);
}
inline void 打开遭遇尸潮(std::shared_ptr<据点> 尸潮) {
  if (打开遭遇尸潮器) 打开遭遇尸潮器(std::move(尸潮));
}
}  // namespace 战斗入口
