#pragma once
// Every event name of the game with its one argument list. Senders and listeners use these keys,
// so an argument list that does not fit its name fails to compile.
//
//   事件::单例().触发事件(事件名::弹条, "负重已满");
//   事件::单例().添加监听事件(事件名::战斗结束, 监听(this, &战斗::战斗结束));
#include <memory>
#include <string>

#include "core/events/事件键.h"
#include "engine/platform/key_code.h"

namespace engine {
class GameObject;
}
struct 道具;
struct 据点;
struct 据点2;

namespace 事件名 {

// Toasts: show one toast with the text.
inline constexpr 事件键<std::string> 弹条{"弹条"};

// Battle.
inline constexpr 事件键<int> 战斗结束{
    "战斗结束"};  // 0 the player fell, 1 zombies, 2 survivors beaten
inline constexpr 事件键<> 更新装备{"更新装备"};
inline constexpr 事件键<> 更新玩家装备{"更新玩家装备"};
inline constexpr 事件键<> 隐藏战斗面板{"隐藏战斗面板"};

// Inside a location.
inline constexpr 事件键<int> 检测时间消耗{"检测时间消耗"};  // the time units just spent
inline constexpr 事件键<std::shared_ptr<据点2>> 更新道具牌{"更新道具牌"};
inline constexpr 事件键<> 更新层数按钮{"更新层数按钮"};
inline constexpr 事件键<> 移除当前层全部npc{"移除当前层全部npc"};
inline constexpr 事件键<> 移除丧尸卡牌{"移除丧尸卡牌"};
inline constexpr 事件键<> 清理npc{"清理npc"};
inline constexpr 事件键<> 关闭页面{"关闭页面"};

// The location list.
inline constexpr 事件键<> 更新探索按钮{"更新探索按钮"};
inline constexpr 事件键<> 关闭主页据点{"关闭主页据点"};
inline constexpr 事件键<> 更新据点列表{"更新据点列表"};
// The location and the scene object of its card.
inline constexpr 事件键<std::shared_ptr<据点>, engine::GameObject*> 更新据点UI{"更新据点UI"};
// The scene node the icon flies from, and the item.
inline constexpr 事件键<engine::GameObject*, std::shared_ptr<道具>> 移动道具携程{"移动道具携程"};

// The main page.
inline constexpr 事件键<> 更新声望UI{"更新声望UI"};
inline constexpr 事件键<> 更新时间UI{"更新时间UI"};
inline constexpr 事件键<> 更新生命UI{"更新生命UI"};
inline constexpr 事件键<> 更新疲劳UI{"更新疲劳UI"};
inline constexpr 事件键<> 更新饥饿UI{"更新饥饿UI"};
inline constexpr 事件键<> 更新水分UI{"更新水分UI"};
inline constexpr 事件键<> 更新载具UI{"更新载具UI"};
// The new vehicle and its location.
inline constexpr 事件键<std::shared_ptr<道具>, std::shared_ptr<据点>> 更换载具{"更换载具"};
// The item, the scene node it appears at, and a count.
inline constexpr 事件键<std::shared_ptr<道具>, engine::GameObject*, int> 生成道具图标{
    "生成道具图标"};

// The title page.
inline constexpr 事件键<> 回首页{"回首页"};

// The advert counter label.
inline constexpr 事件键<> 更新广告播放次数{"更新广告播放次数"};

// Keyboard: a watched key went down or up.
inline constexpr 事件键<engine::KeyCode> 按下{"按下"};
inline constexpr 事件键<engine::KeyCode> 抬起{"抬起"};

}  // namespace 事件名
