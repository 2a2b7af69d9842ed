#include "core/输入.h"

#include <gtest/gtest.h>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "tests/support/engine_fixture.h"

namespace {

struct 记录者 {
  std::vector<std::string> 收到;
  void 按下了(engine::KeyCode 键) { 收到.push_back("按下" + std::to_string(static_cast<int>(键))); }
  void 抬起了(engine::KeyCode 键) { 收到.push_back("抬起" + std::to_string(static_cast<int>(键))); }
};

class 输入Test : public EngineFixture {};

// A key counts in the frame after it was reported, for that frame only; a repeat while held is
// not a new press, and a key nobody watches raises nothing.
TEST_F(输入Test, KeysRaiseTheirEventsInTheFrameTheyHappen) {
  记录者 记;
  事件::单例().添加监听事件(事件名::按下, 监听(&记, &记录者::按下了));
  事件::单例().添加监听事件(事件名::抬起, 监听(&记, &记录者::抬起了));
  输入& 入 = 输入::单例();
  EXPECT_EQ(入.gameObject().name(), "输入");
  EXPECT_TRUE(入.gameObject().persistent());
  EXPECT_FALSE(入.开启);
  入.开启检测(true);
  EXPECT_TRUE(入.开启);

  auto& 键盘 = *eng().services().keyboard;
  const auto 空格 = engine::KeyCode{32}, 回车 = engine::KeyCode{13};
  auto 检测 = [&] { 入.检测键盘按下(空格); };
  键盘.Press(空格);
  检测();  // reported, but the frame it counts in has not begun
  eng().Tick();
  检测();
  键盘.Press(空格);  // key repeat
  键盘.Press(回车);
  eng().Tick();
  检测();
  键盘.Release(空格);
  eng().Tick();
  检测();
  eng().Tick();
  检测();
  EXPECT_EQ(记.收到, (std::vector<std::string>{"按下32", "抬起32"}));
  EXPECT_TRUE(键盘.held(回车));
}

}  // namespace
