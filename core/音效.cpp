#include "core/音效.h"

#include <algorithm>

#include "core/方法.h"
#include "engine/core/engine.h"

namespace {
engine::Preferences& 偏好() {
  return *engine::Engine::current().services().preferences;
}
constexpr float 默认音量 = 5;
}  // namespace

void 音效::新建音乐播放器() {
  auto* 对象 = engine::GameObject::Create("音乐播放器");
  播放器 = 对象->AddComponent<engine::AudioPlayer>();
}

void 音效::初始化() {
  // The earlier player stays in the scene, but silent: two tracks must never play at once.
  if (播放器) 播放器->Stop();
  新建音乐播放器();
  播放器2 = engine::GameObject::Create("音效播放器");
  音乐音量 = 偏好().GetFloat("音乐", 默认音量);
  音效音量 = 偏好().GetFloat("音效", 默认音量);
  偏好().SetFloat("音乐", 音乐音量);
  偏好().SetFloat("音效", 音效音量);
}

void 音效::设置音量(float 新音量) {
  音乐音量 = 新音量;
  偏好().SetFloat("音乐", 新音量);
  if (播放器) 播放器->set_volume(新音量 / 10);
}

void 音效::改变音效音量(float 新音量) {
  音效音量 = 新音量;
  偏好().SetFloat("音效", 新音量);
  for (auto& 播放 : 音效列表) {
    if (播放) 播放->set_volume(新音量 / 10);
  }
}

void 音效::播放背景音乐(const std::string& 名称) {
  if (!播放器) 新建音乐播放器();
  方法::单例().加载<engine::AudioClip>(
      名称, engine::WhileAlive(*this, [this](std::shared_ptr<engine::AudioClip> 音乐) {
        if (!音乐 || !播放器) return;
        engine::AudioPlayer& 播放 = *播放器;
        播放.set_clip(std::move(音乐));
        播放.set_volume(音乐音量 / 10);
        播放.set_loop(true);
        播放.Play();
      }));
}

void 音效::播放音效(const std::string& 名称, bool 循环,
                    std::function<void(engine::AudioPlayer*)> 事件) {
  if (!播放器2) 播放器2 = engine::GameObject::Create("音效播放器");
  engine::Ref<engine::AudioPlayer> 播放 = 播放器2->AddComponent<engine::AudioPlayer>();
  engine::Ref<音效> 自己(this);
  方法::单例().加载<engine::AudioClip>(
      名称, [自己, 播放, 循环, 事件 = std::move(事件)](std::shared_ptr<engine::AudioClip> 声音) {
        if (!播放) return;
        if (!声音 || !自己) {
          // Nothing to play: the player would never sound and never finish, so it goes now.
          engine::Component::Destroy(播放.get());
          return;
        }
        播放->set_clip(std::move(声音));
        播放->set_volume(自己->音效音量 / 10);
        播放->set_loop(循环);
        播放->Play();
        自己->音效列表.push_back(播放);
        if (事件) 事件(播放.get());
      });
}

void 音效::暂停背景音乐() {
  if (播放器) 播放器->Pause();
}

void 音效::停止背景音乐() {
  if (播放器) 播放器->Stop();
}

void 音效::停止音效(engine::AudioPlayer* au) {
  auto 位置 = std::find(音效列表.begin(), 音效列表.end(), au);
  if (!au || 位置 == 音效列表.end()) return;
  音效列表.erase(位置);
  au->Stop();
  engine::Component::Destroy(au);
}

void 音效::Update() {
  for (size_t i = 音效列表.size(); i-- > 0;) {
    engine::AudioPlayer* 播放 = 音效列表[i].get();
    if (播放 && 播放->isPlaying()) continue;
    if (播放) engine::Component::Destroy(播放);
    音效列表.erase(音效列表.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Sounding effects are looked at a few times a second; with none, the clean-up waits for
  // whatever frame comes next.
  constexpr int64_t 查看间隔 = 250000;
  RestUntil(音效列表.empty() ? kRestForever : engine::Engine::current().timeUs() + 查看间隔);
}
