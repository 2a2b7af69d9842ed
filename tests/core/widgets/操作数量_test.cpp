/*
 * Drives the quantity dialog through button clicks and text input, then compares its current
 * quantity, the text in its field and the numbers handed to the confirm callback. The fixture
 * builds a dialog with a maximum of 5 before each test. Clicks and text act at once, so the checks
 * follow them without a frame in between.
 */
#include "core/widgets/操作数量.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/音效.h"
#include "engine/audio/audio_player.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "tests/core/widgets/控件环境.h"

namespace {

TEST(输入数量, ClampsDecimalIntegersAndGivesZeroForAnythingElse) {
  struct Case {
    const char* 文本;
    int 结果;
  };
  // Clamping and failing to parse give different results: "999" is a number and becomes 5, while
  // "2147483648", one past the largest int, counts as no number and becomes 0. "2x" shows that a
  // valid beginning is not enough.
  for (const Case& c : std::vector<Case>{{"3", 3},
                                         {"7", 5},
                                         {"999", 5},
                                         {"007", 5},
                                         {"+4", 4},
                                         {"0", 0},
                                         {"-3", 0},
                                         {"a", 0},
                                         {"", 0},
                                         {"2x", 0},
                                         {"2147483648", 0}}) {
    EXPECT_EQ(操作数量::输入数量(c.文本, 0, 5), c.结果) << '"' << c.文本 << '"';
  }
}

class 操作数量Test : public 控件环境 {
 protected:
  void SetUp() override {
    控件环境::SetUp();
    对象 = 实例(操作数量::模板);
    ASSERT_NE(对象, nullptr);
    板 = 对象->GetComponent<操作数量>();
    // The callback writes to the fixture, so what was confirmed can still be read once the dialog
    // is closing.
    板->初始化([this](int 数) { 确定过.push_back(数); }, 5);
    eng().Tick();
  }
  void 按(const std::string& 名称) {
    // The backdrop's button sits on the dialog's root, which a search among descendants would not
    // return.
    engine::GameObject* 按钮 = 名称 == "背景" ? 对象 : 对象->FindDescendant(名称);
    ASSERT_NE(按钮, nullptr) << 名称;
    按钮->GetComponent<engine::ui::Button>()->Click();
  }
  // Looked up on every call, so it follows 对象 when a test builds another dialog.
  engine::ui::InputField& 输入框() {
    return *对象->FindDescendant("输入框")->GetComponent<engine::ui::InputField>();
  }

  engine::GameObject* 对象 = nullptr;
  操作数量* 板 = nullptr;
  std::vector<int> 确定过;
};

TEST_F(操作数量Test, StartsAtOneWhateverItsMaximum) {
  EXPECT_EQ(板->当前, 1);
  EXPECT_EQ(板->最低, 0);
  EXPECT_EQ(输入框().text(), "1");
}

// With nothing to take (a maximum of 0, or below) it starts at 0, and no button or typed text
// gets a quantity that confirming would hand over.
TEST_F(操作数量Test, AMaximumOfZeroStartsAtZeroAndNeverConfirms) {
  for (int 最高 : {0, -2}) {
    for (const std::vector<std::string>& 按钮 : std::vector<std::vector<std::string>>{
             {"确定"}, {"加一", "确定"}, {"拉满", "确定"}, {"输入", "确定"}}) {
      // Calls the base SetUp, because the fixture's own would initialise the dialog with a maximum
      // of 5. 确定过 is not cleared here, so the check below covers every round so far.
      TearDown();
      控件环境::SetUp();
      对象 = 实例(操作数量::模板);
      板 = 对象->GetComponent<操作数量>();
      板->初始化([this](int 数) { 确定过.push_back(数); }, 最高);
      eng().Tick();
      EXPECT_EQ(板->当前, 0);
      EXPECT_EQ(输入框().text(), "0");
      for (const auto& 名称 : 按钮) {
        if (名称 == "输入") {
          输入框().set_text("3");
        } else {
          按(名称);
        }
      }
      EXPECT_TRUE(确定过.empty()) << 最高 << " " << 按钮.front();
      // Closing only marks the object: no frame has run since the click, so it can still be read.
      EXPECT_TRUE(对象->destroying());
    }
  }
}

TEST_F(操作数量Test, ButtonsStayWithinZeroAndTheMaximum) {
  struct Case {
    std::vector<std::string> 按钮;
    int 结果;
  };
  for (const Case& c : std::vector<Case>{{{"拉满", "加一"}, 5},
                                         {{"最低", "减一"}, 0},
                                         {{"加一", "加一"}, 3},
                                         {{"拉满", "减一", "减一"}, 3}}) {
    // The minimum and one step up give 1 from any quantity, so the cases can share a dialog. The
    // last case then runs 1, 5, 4, 3.
    按("最低");
    按("加一");  // back to 1
    for (const auto& 名称 : c.按钮) 按(名称);
    EXPECT_EQ(板->当前, c.结果) << c.按钮.front();
    EXPECT_EQ(输入框().text(), std::to_string(c.结果));
  }
}

TEST_F(操作数量Test, TypedTextIsClampedOrZeroAndTheFieldShowsTheResult) {
  for (auto [文本, 结果] :
       std::vector<std::pair<std::string, int>>{{"7", 5}, {"-3", 0}, {"a", 0}, {"", 0}, {"4", 4}}) {
    输入框().set_text(文本);
    EXPECT_EQ(板->当前, 结果) << 文本;
    EXPECT_EQ(输入框().text(), std::to_string(结果)) << 文本;
  }
  // Empties the field, which still shows "4" from the last case, without telling the dialog. The
  // typed text is then exactly "999".
  输入框().SetTextWithoutNotify({});
  输入框().Type("999");  // as the platform's text input delivers it
  EXPECT_EQ(输入框().text(), "5");
}

TEST_F(操作数量Test, ConfirmHandsOverTheQuantityAboveZeroAndCloses) {
  按("加一");
  按("确定");
  EXPECT_EQ(确定过, std::vector<int>{2});
  EXPECT_TRUE(对象->destroying());
}

TEST_F(操作数量Test, ConfirmingZeroCancelAndTheBackdropCloseWithoutCallingBack) {
  struct Case {
    std::vector<std::string> 按钮;
    size_t 音效数;  // every button sounds once; the backdrop closes silently
  };
  for (const Case& c : std::vector<Case>{{{"最低", "确定"}, 2}, {{"取消"}, 1}, {{"背景"}, 0}}) {
    // A full rebuild, so that each case counts its sounds from none.
    TearDown();
    SetUp();
    for (const auto& 名称 : c.按钮) 按(名称);
    EXPECT_TRUE(确定过.empty()) << c.按钮.back();
    EXPECT_TRUE(对象->destroying()) << c.按钮.back();
    // The player object may not exist if nothing has sounded, which counts as 0.
    engine::GameObject* 音效对象 = 音效::单例().播放器2.get();
    EXPECT_EQ(音效对象 ? 音效对象->GetComponents<engine::AudioPlayer>().size() : 0u, c.音效数)
        << c.按钮.back();
  }
}

}  // namespace
