#pragma once
// Pictures the code names by a number or a name. Resources are addressed by relative path
// without extension; templates are named by the classes that script them (their 模板), the data
// tables by the table readers.
//
//   "图片/{0}"         the icon of the item with that 索引
//   "图片/卡牌/" + name  card faces
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/resources/image_asset.h"

namespace 资源路径 {

inline std::string 道具图标(int 索引) {
  return "图片/" + std::to_string(索引);
}
inline std::string 卡牌图片(const std::string& 名称) {
  return "图片/卡牌/" + 名称;
}

// The first of the candidates the resource roots hold a picture for; the last when none is there.
inline std::string 首个图片(const std::vector<std::string>& 候选) {
  if (候选.empty()) return {};
  for (const auto& 图片 : 候选) {
    if (engine::Engine::current().resources().Resolve<engine::ImageAsset>(图片)) return 图片;
  }
  return 候选.back();
}

}  // namespace 资源路径
