/*
 * Keeps 当前 and the text of the field in step, whether the change comes from typing or from a
 * button. 初始化 has to come before 开始, which derives the first value from 最高; until then 点击 ignores
 * every tap. The chosen number leaves only through 确定_.
 */
#include "core/widgets/操作数量.h"

#include <algorithm>
#include <charconv>

#include "core/音效.h"
#include "engine/ui/input_field.h"

namespace {
constexpr const char* 按钮音效 = "按钮音效/按钮";
}

int 操作数量::输入数量(const std::string& f, int 最低, int 最高) {
  const char* 头 = f.data();
  const char* 尾 = f.data() + f.size();
  if (头 != 尾 && *头 == '+') ++头;  // from_chars takes a minus only
  int 值 = 0;
  const auto [停处, 错] = std::from_chars(头, 尾, 值);
  // "12a" stops before the end and "99999999999" overflows; both return 0 without being clamped to
  // 最低.
  if (错 != std::errc() || 停处 != 尾) return 0;
  // The inner max keeps the bounds in order, which std::clamp requires, when 最高 is below 最低.
  return std::clamp(值, 最低, std::max(最低, 最高));
}

void 操作数量::初始化(std::function<void(int)> 确定, int 最高值) {
  确定_ = std::move(确定);
  最高 = std::max(最高值, 0);
  已初始化_ = true;
}

void 操作数量::开始() {
  最低 = 0;
  // 1 as a start, unless there is nothing to take: an empty stack starts (and stays) at 0.
  当前 = std::min(1, 最高);
  auto& 框 = 输入框();
  框.set_text(std::to_string(当前));
  框.onValueChanged().AddListener(*this, [this](const std::string& f) { 输入框更新(f); });
}

engine::ui::InputField& 操作数量::输入框() const {
  auto* 框 = 获取组件<engine::ui::InputField>("输入框");
  if (!框) throw 面板查找错误(g->name(), "输入框");
  return *框;
}

void 操作数量::显示() {
  输入框().set_text(std::to_string(当前));
}

void 操作数量::输入框更新(const std::string& f) {
  当前 = 输入数量(f, 最低, 最高);
  输入框().set_text(std::to_string(当前));
}

void 操作数量::点击(const std::string& 名称) {
  if (!已初始化_) return;
  if (名称 == g->name()) {  // the backdrop
    关闭();
    return;
  }
  const bool 是按钮 = 名称 == "取消" || 名称 == "确定" || 名称 == "最低" || 名称 == "拉满" ||
                      名称 == "减一" || 名称 == "加一";
  if (!是按钮) return;
  音效::单例().播放音效(按钮音效);
  if (名称 == "取消") {
    关闭();
  } else if (名称 == "确定") {
    // At 0 the dialog just closes, without a call to the opener.
    if (当前 > 0 && 当前 <= 最高 && 确定_) 确定_(当前);
    关闭();
  } else if (名称 == "最低") {
    当前 = 最低;
    显示();
  } else if (名称 == "拉满") {
    当前 = 最高;
    显示();
  } else if (名称 == "减一") {
    if (当前 > 0) --当前;
    显示();
  } else if (名称 == "加一") {
    if (当前 < 最高) ++当前;
    显示();
  }
}
