/*
 * Runs the stored callback on "确定" and then closes; "取消" closes without running it.
 */
#include "screens/locations/删除据点.h"

#include "screens/界面.h"

void 删除据点::初始化(std::function<void()> 确定) {
  确定_ = std::move(确定);
}

void 删除据点::点击(const std::string& 名称) {
  if (名称 == "取消") {
    界面::播放按钮音效();
    关闭();
  } else if (名称 == "确定") {
    界面::播放按钮音效();
    if (确定_) 确定_();
    关闭();
  }
}
