#pragma once
// A headless engine with the core scripts registered and the canvas "画布" built, as the boot
// leaves them.
#include "core/ui/UI.h"
#include "core/方法.h"
#include "core/核心脚本.h"
#include "tests/support/engine_fixture.h"

class 控件环境 : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    登记核心脚本();
    UI::单例();
  }
  static engine::GameObject* 弹层() { return UI::单例().层级[4].get(); }
  // A new instance of the template under the pop-up layer, or a failed assertion.
  static engine::GameObject* 实例(const std::string& 路径) {
    engine::GameObject* 对象 = 方法::单例().加载<engine::GameObject>(路径);
    EXPECT_NE(对象, nullptr) << 路径;
    if (对象) 对象->SetParent(弹层(), false);
    return 对象;
  }
};
