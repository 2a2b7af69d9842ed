// Every picture and sound the game names exists in the built resource tree: the fixed paths of
// the game's resource conventions, every path literal in the game's code and templates, and
// every numbered path expanded over the indices the tables hold (items, weapons, vehicles).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path U8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsSound(const std::string& path) {
  return path.rfind("图片/", 0) != 0;
}

// Whether a resource exists under either root with one of its kind's extensions.
bool Exists(const std::string& path) {
  const std::vector<std::string> extensions = IsSound(path)
                                                  ? std::vector<std::string>{".wav", ".ogg"}
                                                  : std::vector<std::string>{".qoi", ".png"};
  for (const fs::path root :
       {fs::path(LINGXU_GENERATED_RESOURCES), fs::path(LINGXU_SOURCE_RESOURCES)}) {
    for (const auto& extension : extensions) {
      if (fs::is_regular_file(root / U8(path + extension))) return true;
    }
  }
  return false;
}

// The item table by group: "武器" -> its indices, and "" -> every index.
std::map<std::string, std::vector<int>> ItemIndices() {
  std::map<std::string, std::vector<int>> groups;
  pugi::xml_document document;
  const fs::path table = fs::path(LINGXU_SOURCE_RESOURCES) / U8("XML/道具.xml");
  if (!document.load_file(table.c_str())) return groups;
  for (const auto& group : document.child("数据").children()) {
    for (const auto& item : group.children()) {
      const int index = item.attribute("索引").as_int();
      groups[group.name()].push_back(index);
      groups[""].push_back(index);
    }
  }
  return groups;
}

// The attribute of every element at depth 2 (child of a child of the root) of a table, or at
// depth 1 when depth is 1.
std::vector<std::string> TableAttributes(const char* table, int depth, const char* attribute) {
  std::vector<std::string> values;
  pugi::xml_document document;
  const fs::path file = fs::path(LINGXU_SOURCE_RESOURCES) / U8(std::string("XML/") + table);
  if (!document.load_file(file.c_str())) return values;
  for (const auto& row : document.child("数据").children()) {
    if (depth == 1) {
      if (row.attribute(attribute)) values.push_back(row.attribute(attribute).as_string());
      continue;
    }
    for (const auto& inner : row.children()) {
      if (inner.attribute(attribute)) values.push_back(inner.attribute(attribute).as_string());
    }
  }
  return values;
}

std::vector<std::string> Numbered(const std::string& prefix, int first, int last) {
  std::vector<std::string> paths;
  for (int i = first; i <= last; ++i) paths.push_back(prefix + std::to_string(i));
  return paths;
}

// The concrete paths behind a pattern: a path ending in "{0}" (or in "/", the prefix a caller
// appends to). Empty for a pattern this test does not know, which fails.
std::vector<std::string> Expand(const std::string& pattern,
                                std::map<std::string, std::vector<int>>& items) {
  std::string prefix = pattern;
  if (prefix.size() >= 3 && prefix.compare(prefix.size() - 3, 3, "{0}") == 0)
    prefix.resize(prefix.size() - 3);
  auto over = [&](const std::vector<int>& indices) {
    std::vector<std::string> paths;
    for (int index : indices) paths.push_back(prefix + std::to_string(index));
    return paths;
  };
  if (prefix == "图片/") {
    auto paths = over(items[""]);
    paths.push_back("图片/选中地图");
    paths.push_back("图片/未选中地图");
    return paths;
  }
  if (prefix == "图片/卡牌/") {
    auto paths = over(items["载具"]);
    paths.push_back("图片/卡牌/尸潮");
    paths.push_back("图片/卡牌/boss");
    return paths;
  }
  // Location cards by table entry: building kinds and the home by name, horde levels, lords.
  auto each = [&](const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const auto& name : names) paths.push_back(prefix + name);
    return paths;
  };
  if (prefix == "图片/卡牌/建筑/") {
    auto names = TableAttributes("据点.xml", 2, "名字");
    for (const auto& home : TableAttributes("家.xml", 1, "名字")) names.push_back(home);
    return each(names);
  }
  if (prefix == "图片/卡牌/尸潮/")
    return Numbered(prefix, 1, int(TableAttributes("尸潮分级.xml", 1, "索引").size()));
  if (prefix == "图片/卡牌/领主/") return each(TableAttributes("据点.xml", 2, "怪物索引"));
  if (prefix == "图片/地图解锁") return Numbered(prefix, 0, 8);
  if (prefix == "图片/聚灵") return Numbered(prefix, 1, 4);
  if (prefix == "近战音效/" || prefix == "远程武器音效/") return over(items["武器"]);
  if (prefix == "僵尸出场音效/僵尸低吼出现") return Numbered(prefix, 1, 3);
  if (prefix == "僵尸挨打音效/僵尸受攻击") return Numbered(prefix, 1, 7);
  if (prefix == "僵尸死亡音效/僵尸死亡") return Numbered(prefix, 1, 6);
  return {};
}

// Whether a folder of the resource tree holds any file.
bool HasFiles(const std::string& folder) {
  for (const fs::path root :
       {fs::path(LINGXU_GENERATED_RESOURCES), fs::path(LINGXU_SOURCE_RESOURCES)}) {
    std::error_code error;
    if (fs::is_directory(root / U8(folder), error) && !fs::is_empty(root / U8(folder), error))
      return true;
  }
  return false;
}

bool IsPattern(const std::string& path) {
  return path.back() == '/' || (path.size() >= 3 && path.compare(path.size() - 3, 3, "{0}") == 0);
}

// The resource conventions of the game: every fixed path and pattern, whether or not the code
// that uses it has been written yet.
const std::vector<std::string> kConventions = {
    "图片/{0}",
    "图片/卡牌/{0}",
    "图片/地图解锁{0}",
    "图片/聚灵{0}",
    "图片/背包/选中格子",
    "图片/背包/未选中格子",
    "图片/卡牌/柜子",
    "图片/卡牌/室内丧尸",
    "图片/卡牌/床",
    "图片/卡牌/npc",
    "图片/卡牌/种植",
    "图片/卡牌/厨房",
    "图片/卡牌/武器台",
    "图片/卡牌/防具台",
    "图片/卡牌/药品台",
    "图片/卡牌/酿酒",
    "图片/卡牌/雨水收集",
    "图片/卡牌/丢弃物品",
    "图片/卡牌/据点",
    "图片/卡牌/建筑/",
    "图片/卡牌/尸潮/",
    "图片/卡牌/领主/",
    "按钮音效/按钮",
    "按钮音效/据点内返回按钮",
    "按钮音效/三工作台合成成功",
    "按钮音效/打开厨房弹窗",
    "游戏配乐/主页面城市据点内",
    "游戏配乐/远行页面背景音乐",
    "游戏配乐/追着丧尸跑战斗",
    "近战音效/{0}",
    "远程武器音效/{0}",
    "僵尸出场音效/僵尸低吼出现{0}",
    "僵尸挨打音效/僵尸受攻击{0}",
    "僵尸死亡音效/僵尸死亡{0}",
};

// Path literals in the game's code ("...") and templates (sprite="...").
std::set<std::string> NamedInSources() {
  static const std::regex literal(
      "\"((?:图片|按钮音效|游戏配乐|近战音效|远程武器音效|僵尸出场音效|僵尸挨打音效|僵尸死亡音效)/"
      "[^\"\\\\]*)\"");
  std::set<std::string> found;
  const fs::path source(LINGXU_SOURCE_DIR);
  for (const char* folder :
       {"core", "data", "world", "screens", "battle", "ads", "app", "resources"}) {
    if (!fs::is_directory(source / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(source / folder)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h" && extension != ".xml") continue;
      const std::string text = ReadFile(entry.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        found.insert((*it)[1]);
    }
  }
  return found;
}

TEST(ResourcePaths, EveryPictureAndSoundTheGameNamesIsBuilt) {
  auto items = ItemIndices();
  ASSERT_FALSE(items[""].empty()) << "the item table XML/道具.xml did not read";
  ASSERT_FALSE(items["武器"].empty());

  std::set<std::string> named(kConventions.begin(), kConventions.end());
  const auto in_sources = NamedInSources();
  named.insert(in_sources.begin(), in_sources.end());

  std::set<std::string> missing, unknown;
  size_t checked = 0;
  for (const auto& path : named) {
    ++checked;
    if (!IsPattern(path) && Exists(path)) continue;
    // A numbered path, or a prefix the code appends a number to ("图片/地图解锁" + n).
    if (const auto concrete = Expand(path, items); !concrete.empty()) {
      for (const auto& one : concrete) {
        ++checked;
        if (!Exists(one)) missing.insert(one);
      }
    } else if (path.back() == '/' && HasFiles(path)) {
      continue;  // a whole folder, named where the code appends a name
    } else {
      (IsPattern(path) ? unknown : missing).insert(path);
    }
  }
  EXPECT_GT(checked, items[""].size());
  std::ostringstream report;
  for (const auto& path : missing) report << "  " << path << "\n";
  EXPECT_TRUE(missing.empty()) << "not in the built resource tree:\n" << report.str();
  std::ostringstream patterns;
  for (const auto& path : unknown) patterns << "  " << path << "\n";
  EXPECT_TRUE(unknown.empty())
      << "numbered paths this test cannot expand (teach Expand and tools/art):\n"
      << patterns.str();
}

}  // namespace
