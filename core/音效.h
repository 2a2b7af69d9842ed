#pragma once
// Music and sound effects. The music plays on one player of its own; every effect gets a new
// player on the holder "音效播放器", and the per-frame step removes the players whose effect has
// finished. Volumes are settings from 0 to 10 kept in the preferences "音乐" and "音效"; players
// take a tenth of them. Clips load through 方法's cache, so the first play of a sound starts a
// few frames late.
#include <functional>
#include <string>
#include <vector>

#include "core/单例.h"
#include "engine/audio/audio_player.h"

class 音效 : public 继承单例<音效> {
 public:
  static constexpr const char* 类名 = "音效";

  engine::Ref<engine::AudioPlayer> 播放器;  // the music player, on "音乐播放器"
  engine::Ref<engine::GameObject> 播放器2;  // "音效播放器", holder of the effect players
  std::vector<engine::Ref<engine::AudioPlayer>>
      音效列表;  // effects that have started, oldest first
  float 音乐音量 = 5;
  float 音效音量 = 5;

  // New player objects and the volumes from the preferences (5 when absent), written back.
  void 初始化();
  void 设置音量(float 新音量);
  void 改变音效音量(float 新音量);
  void 播放背景音乐(const std::string& 名称);
  // Each call plays on a new player; 事件 receives it once the clip has started.
  void 播放音效(const std::string& 名称, bool 循环 = false,
                std::function<void(engine::AudioPlayer*)> 事件 = {});
  void 暂停背景音乐();
  void 停止背景音乐();
  void 停止音效(engine::AudioPlayer* au);

 protected:
  void Update() override;

 private:
  void 新建音乐播放器();
};
