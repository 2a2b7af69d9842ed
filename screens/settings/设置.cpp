/*
 * Runs the settings panel, from volume steps to gifts and the way back to the title page. 点击
 * passes a press to the sound object or the gift rules and then redraws the text or buttons it
 * affects, while Update refreshes the daily countdown between presses. The flag 进入设置页面 links the
 * two: 初始化 sets it and 关闭设置 clears it, and without it Update only rests.
 */
#include "screens/settings/设置.h"

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/配置.h"
#include "core/音效.h"
#include "data/资源.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "screens/界面.h"
#include "world/saves/存档.h"
#include "world/saves/存档数据.h"
#include "world/免费礼包.h"
#include "world/数字文本.h"
#include "world/玩家.h"
#include "world/礼包码.h"
#include "world/音量.h"

namespace {
constexpr std::int64_t 倒计时查看微秒 = 250000;  // four looks a second
}  // namespace

void 设置::初始化() {
  更新音乐();
  更新音效();
  进入设置页面 = true;
  更新礼包按钮();
}

// A gift already claimed is dimmed; a press on it says so.
void 设置::更新礼包按钮() {
  const auto 角色 = wj();
  const auto& cd = 资源::单例().cd;
  // The pointer is tested before the rule is asked, so a missing character, or missing save data
  // on the next line, simply dims the button.
  获取组件<engine::ui::Button>("新手礼包")->set_interactable(角色 && 免费礼包::新手礼包可领(*角色));
  获取组件<engine::ui::Button>("每日礼包")->set_interactable(cd && 免费礼包::每日礼包可领(*cd));
}

std::string 设置::受阻原因(const std::string& 名称) {
  if (名称 == "新手礼包") return 配置::值(文本配置, "礼包受阻_新手已领");
  if (名称 == "每日礼包") return 配置::值(文本配置, "礼包受阻_每日已领");
  return {};
}

void 设置::更新音乐() {
  获取组件<engine::ui::Text>("音乐")->set_text("音乐：" + 数字文本::小数(音效::单例().音乐音量));
}

void 设置::更新音效() {
  获取组件<engine::ui::Text>("音效")->set_text("音效：" + 数字文本::小数(音效::单例().音效音量));
}

std::int64_t 设置::现在() {
  return engine::Engine::current().services().clock->NowLocalSeconds();
}

std::int64_t 设置::计算距离下次免费领取每日礼包时间() const {
  const auto& cd = 资源::单例().cd;
  return cd ? 免费礼包::计算距离下次免费领取每日礼包时间(*cd, 现在()) : 0;
}

// The countdown changes once a second: between two looks the panel lets the frame loop rest, and
// once the gift is there nothing changes until a click.
void 设置::Update() {
  const auto& cd = 资源::单例().cd;
  if (!进入设置页面 || !cd) {
    RestUntil(kRestForever);
    return;
  }
  获取组件<engine::ui::Text>("每日倒计时")->set_text(免费礼包::每日倒计时(*cd, 现在()));
  更新礼包按钮();  // the countdown may just have brought the gift back
  // The flag is read after 每日倒计时 has run, because that call may have just changed it. While the
  // gift is still pending, the next look is a quarter of a second away: from 10000000 microseconds
  // it is due at 10250000, so a new second appears with little delay.
  RestUntil(cd->每日礼包可领取 ? kRestForever
                               : engine::Engine::current().timeUs() + 倒计时查看微秒);
}

void 设置::提示(const std::vector<std::string>& 文本们) {
  // One event is fired for each text, in the order given; an empty list shows nothing.
  for (const auto& 文本 : 文本们) 事件::单例().触发事件(事件名::弹条, 文本);
}

void 设置::点击(const std::string& 名称) {
  界面::播放按钮音效();
  auto& 声音 = 音效::单例();
  const auto 角色 = wj();
  if (名称 == "01") {
    声音.设置音量(音量::调低(声音.音乐音量));
    更新音乐();
  } else if (名称 == "02") {
    声音.设置音量(音量::调高(声音.音乐音量));
    更新音乐();
  } else if (名称 == "11") {
    声音.改变音效音量(音量::调低(声音.音效音量));
    更新音效();
  } else if (名称 == "12") {
    声音.改变音效音量(音量::调高(声音.音效音量));
    更新音效();
  } else if (名称 == "领取礼包码按钮") {
    领取礼包码();
  } else if (名称 == "新手礼包") {
    if (角色) 提示(免费礼包::领取新手礼包(*角色));
    更新礼包按钮();
  } else if (名称 == "每日礼包") {
    if (角色 && 资源::单例().cd) 提示(免费礼包::领取每日礼包(*资源::单例().cd, *角色, 现在()));
    更新礼包按钮();
  } else if (名称 == "关闭按钮") {
    关闭设置();
  } else if (名称 == "返回主页面") {
    关闭设置();
    // The slot is written before 回首页 is fired, since 首页 answers that event by destroying the
    // screens beside it.
    存档::单例().保存存档();
    事件::单例().触发事件(事件名::回首页);
  }
  存档::单例().保存存档();
}

void 设置::领取礼包码() {
  const auto 角色 = wj();
  if (!角色) return;
  const std::string 文本 = 获取组件<engine::ui::InputField>("礼包码输入框")->text();
  // The typed text goes to the rules unchanged, and whatever they return, success or refusal, is
  // shown as messages.
  提示(礼包码::领取礼包码(*角色, 文本, 礼包码::读取()));
}

void 设置::关闭设置() {
  进入设置页面 = false;
  关闭();
}
