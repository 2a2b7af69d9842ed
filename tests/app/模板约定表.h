#pragma once
// Every template path the game's code names, with every element name its code looks up in it
// (through 获取组件, 获取对象 or a child lookup). A screen that opens a template adds one row
// here; the contract test loads each template and checks that each name is an element of its
// active tree, as a panel's index would hold it.
#include <string>
#include <vector>

struct 模板约定 {
  std::string 路径;
  std::vector<std::string> 元素;
};

inline const std::vector<模板约定>& 模板约定表() {
  static const std::vector<模板约定> 表 = {
      {"画布", {"底层", "中层", "上层", "顶层", "弹层"}},
      {"预制体/弹条", {"文本"}},
      {"预制体/弹条面板", {}},
      {"预制体/数量面板", {"输入框", "取消", "确定", "最低", "拉满", "减一", "加一"}},
      {"预制体/移动图标/图标", {"数量文本"}},
      {"预制体/检测报错", {}},
      {"预制体/广告插播", {"倒计时", "关闭"}},
  };
  return 表;
}
