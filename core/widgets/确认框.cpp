/*
 * Fills a dialog template with four texts and holds one action until an answer comes. 文案 can
 * prepare the texts, 打开 passes them and the action to 初始化, and 点击 settles the outcome.
 */
#include "core/widgets/确认框.h"

#include "core/ui/UI.h"
#include "core/配置.h"
#include "core/音效.h"
#include "engine/ui/text.h"

namespace {
constexpr const char* 按钮音效 = "按钮音效/按钮";
constexpr size_t 对话层 = 3;  // 顶层: above every screen and dialog, below the toasts

void 写(const 面板& 框, const char* 名称, const std::string& 文本) {
  auto* 字 = 框.获取组件<engine::ui::Text>(名称);
  if (!字) throw 面板查找错误(框.g->name(), 名称);
  字->set_text(文本);
}
}  // namespace

确认内容 确认框::文案(const std::string& 种类, const std::vector<std::string>& 值) {
  const auto 项 = [&](const char* 部分) {
    return 配置::填入(配置::值(文本, 种类 + "." + 部分), 值);
  };
  确认内容 内容{项("标题"), 项("警告"), 项("提示"), 项("确定")};
  if (内容.确定.empty()) 内容.确定 = "确定";
  return 内容;
}

确认框* 确认框::打开(确认内容 内容, std::function<void()> 确定) {
  // The lambda refers to this call's parameters, so it must run before 打开 returns.
  return UI::打开<确认框>(
      模板, UI::单例().层级[对话层].get(), 打开时机::立即(),
      [&内容, &确定](确认框& 框) { 框.初始化(std::move(内容), std::move(确定)); });
}

void 确认框::初始化(确认内容 内容, std::function<void()> 确定) {
  确定_ = std::move(确定);
  写(*this, "标题", 内容.标题);
  写(*this, "警告", 内容.警告);
  获取对象("警告")->SetActive(!内容.警告.empty());
  写(*this, "提示", 内容.提示);
  写(*this, "确定文本", 内容.确定);
}

void 确认框::点击(const std::string& 名称) {
  if (名称 != "取消" && 名称 != "确定") return;
  音效::单例().播放音效(按钮音效);
  if (名称 == "确定" && 确定_) {
    // Moved into a local, so the running action does not depend on the member 确定_ any more.
    const auto 动作 = std::move(确定_);
    确定_ = nullptr;  // a second press in the same frame confirms nothing more
    动作();
  }
  关闭();
}
