/*
 * Tells the player about save files that were set aside, working from what 存档 recorded of its last
 * read. 需要时打开 opens the panel, 开始 fills it through 说明, and "确定" closes it.
 */
#include "screens/title/存档提示.h"

#include "core/ui/UI.h"
#include "core/配置.h"
#include "engine/ui/text.h"
#include "screens/界面.h"
#include "world/saves/存档.h"

namespace {

std::string 填入(std::string 文本, const std::string& 值) {
  if (const auto 位置 = 文本.find("{0}"); 位置 != std::string::npos) 文本.replace(位置, 3, 值);
  return 文本;
}

}  // namespace

void 存档提示::需要时打开() {
  if (存档::单例().上次读取().搁置的文件.empty()) return;
  UI::打开(模板, UI::单例().层级[4].get(), 打开时机::立即());
}

std::string 存档提示::说明() {
  const auto& 情况 = 存档::单例().上次读取();
  std::string 名单;
  // The separator goes before each name except the first, so names a and b become "a、b".
  for (const auto& 名 : 情况.搁置的文件) 名单 += (名单.empty() ? "" : "、") + 名;
  return 填入(配置::值(文本, "搁置"), 名单) + "\n" +
         配置::值(文本, 情况.从备份恢复 ? "已恢复" : "未恢复");
}

void 存档提示::开始() {
  界面::设置文本(*获取对象("标题"), 配置::值(文本, "标题"));
  界面::设置文本(*获取对象("提示"), 说明());
}

void 存档提示::点击(const std::string& 名称) {
  if (名称 != "确定") return;
  界面::播放按钮音效();
  关闭();
}
