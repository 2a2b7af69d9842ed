#pragma once
// The card face of a location on the list. Every building kind, horde level and lord has a picture
// of its own, named after its table entry, so that a new row of the tables needs no code: the art
// tool draws one for every row it reads. The shared face of the kind follows as the fallback for a
// row the build has not drawn (content tried with --resources).
#include <string>
#include <vector>

struct 据点;

namespace 据点外观 {
// Folders of the per-entry faces: buildings (and the home) by 名称, hordes by level, lords by the
// zombie index of the lord.
inline constexpr const char* 建筑目录 = "图片/卡牌/建筑/";
inline constexpr const char* 尸潮目录 = "图片/卡牌/尸潮/";
inline constexpr const char* 领主目录 = "图片/卡牌/领主/";

// The faces to try, most specific first; the last is the kind's shared face. A vehicle shows its
// item, the card face named by its 索引.
std::vector<std::string> 卡牌图片(const 据点& r);
}  // namespace 据点外观
