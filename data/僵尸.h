#pragma once
// A zombie: the template in the zombie table and, once deep-copied, a zombie in a location or a
// battle.
#include <cstdint>
#include <string>

struct 僵尸 {
  std::int32_t 索引 = 0;
  std::string 名字;
  std::int32_t 等级 = 0;  // zombies are drawn by level
  std::int32_t 血量 = 0;
  std::int32_t 血量上限 = 0;  // set to 血量 when the table is read
  std::int32_t 伤害 = 0;
  std::int32_t 防御 = 0;
  std::int32_t 移速 = 0;
  std::int32_t 射程 = 0;
  std::string 飞行文字;
  float 飞行速度 = 0;

  template <class V>
  void 字段(V&& v) {
    v("索引", 索引);
    v("名字", 名字);
    v("等级", 等级);
    v("血量", 血量);
    v("血量上限", 血量上限);
    v("伤害", 伤害);
    v("防御", 防御);
    v("移速", 移速);
    v("射程", 射程);
    v("飞行文字", 飞行文字);
    v("飞行速度", 飞行速度);
  }
};
