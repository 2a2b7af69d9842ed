#pragma once
// Named values of the mode numbers of 玩家 and of 消耗时间.
namespace 主页类型值 {
inline constexpr int 据点列表 = 0;  // the main page shows the location list
inline constexpr int 据点内 = 1;    // the main page shows the inside of a location
}  // namespace 主页类型值

namespace 地图状态值 {
inline constexpr int 在地图上 = 0;
inline constexpr int 远行中 = 1;  // travelling between maps
}  // namespace 地图状态值

// The work flag of 玩家::消耗时间: resting gains energy, anything else is work and spends it.
namespace 作息 {
inline constexpr int 休息 = 0;
inline constexpr int 劳作 = 1;
}  // namespace 作息
