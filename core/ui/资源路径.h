#pragma once
// How the game addresses its resources: relative paths without extension.
//
//   "画布"                         the canvas template with its five layers
//   "预制体/" + folder + "/" + name  panels, dialogs, cards, battle pieces ("预制体/弹条" has no
//   folder) "图片/{0}"                     the icon of the item with that 索引 "图片/卡牌/" + name
//   card faces "图片/地图解锁{0}", "图片/聚灵{0}", "图片/背包/选中格子", "图片/背包/未选中格子"
//   sound folders                  "按钮音效/", "游戏配乐/", "近战音效/", "远程武器音效/",
//                                  "僵尸挨打音效/", "僵尸死亡音效/", "僵尸出场音效/"
//   "XML/" + name                  the data tables
#include <string>

namespace 资源路径 {

inline constexpr const char* 画布 = "画布";

inline std::string 模板(const std::string& 文件夹, const std::string& 名称) {
  return "预制体/" + 文件夹 + "/" + 名称;
}
inline std::string 道具图标(int 索引) {
  return "图片/" + std::to_string(索引);
}
inline std::string 卡牌图片(const std::string& 名称) {
  return "图片/卡牌/" + 名称;
}
inline std::string 地图解锁图片(int 编号) {
  return "图片/地图解锁" + std::to_string(编号);
}
inline std::string 聚灵图片(int 品质) {
  return "图片/聚灵" + std::to_string(品质);
}
inline std::string 数据表(const std::string& 名称) {
  return "XML/" + 名称;
}

}  // namespace 资源路径
