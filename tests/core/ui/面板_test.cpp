#include "core/ui/面板.h"

#include <gtest/gtest.h>

#include "core/events/事件.h"
#include "core/events/事件名.h"
#include "core/方法.h"
#include "engine/templates/script_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/system.h"
#include "engine/ui/text.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fixture_files.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Text;

class 记点击面板 : public 面板 {
 public:
  std::vector<std::string> 点过;
  void 点击(const std::string& 名称) override { 点过.push_back(名称); }
  std::string 受阻原因(const std::string& 名称) override {
    return 名称 == "确定" ? "不能确定" : "";
  }
};

constexpr 事件键<std::string> 文本事件{"测试文本"};
constexpr 事件键<int> 数字事件{"测试数字"};

// A screen with a listener list: what it hears, and when its own steps ran.
class 听事件面板 : public 面板 {
 public:
  std::vector<std::string> 听到;
  int 结束次数 = 0;
  void 听文本(const std::string& 文本) { 听到.push_back(文本); }
  void 听数字(int 数) { 听到.push_back(std::to_string(数)); }

 protected:
  监听表 事件监听() override {
    return {{文本事件, 监听(this, &听事件面板::听文本)},
            {数字事件, 监听(this, &听事件面板::听数字)}};
  }
  // The listeners are there before the panel's own first step.
  void 开始() override { 事件::单例().触发事件(文本事件, "开始"); }
  void 结束() override { ++结束次数; }
};

size_t 听众数(std::string_view 名称) {
  auto 条 = 事件::单例().事件字典.find(名称);
  if (条 == 事件::单例().事件字典.end()) return 0;
  if (auto* 文本 = dynamic_cast<事件单位<std::string>*>(条->second.get())) return 文本->函数.size();
  return dynamic_cast<事件单位<int>&>(*条->second).函数.size();
}

// 面板
// ├─ 文本            (text "甲")
// ├─ 组
// │  ├─ 文本         (text "乙", image)
// │  └─ 确定         (button)
// └─ 隐              (inactive at creation, with a button "取消")
class 面板Test : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    根 = GameObject::Create("面板");
    文本甲 = GameObject::Create("文本", 根)->AddComponent<Text>();
    文本甲->set_text("甲");
    auto* 组 = GameObject::Create("组", 根);
    auto* 乙 = GameObject::Create("文本", 组);
    文本乙 = 乙->AddComponent<Text>();
    文本乙->set_text("乙");
    乙->AddComponent<engine::ui::Image>();
    确定 = GameObject::Create("确定", 组)->AddComponent<Button>();
    auto* 隐 = GameObject::Create("隐", 根);
    隐->SetActive(false);
    取消 = GameObject::Create("取消", 隐)->AddComponent<Button>();
    板 = 根->AddComponent<记点击面板>();
  }
  GameObject* 根 = nullptr;
  Text* 文本甲 = nullptr;
  Text* 文本乙 = nullptr;
  Button* 确定 = nullptr;
  Button* 取消 = nullptr;
  记点击面板* 板 = nullptr;
};

TEST_F(面板Test, IndexesEveryComponentByNameAndTheFirstObjectOfEachName) {
  EXPECT_EQ(板->g, 根);
  EXPECT_EQ(板->t, 根);
  EXPECT_EQ(板->rt, engine::ui::RectTransform::Find(*根));
  ASSERT_EQ(板->UI组件.at("文本").size(), 3u);  // two texts and an image, in traversal order
  EXPECT_EQ(板->UI组件.at("文本")[0].get(), 文本甲);
  EXPECT_EQ(板->UI组件.at("文本")[1].get(), 文本乙);
  EXPECT_EQ(板->获取组件<Text>("文本"), 文本甲);
  EXPECT_EQ(板->获取组件<engine::ui::Image>("文本"),
            文本乙->gameObject().GetComponent<engine::ui::Image>());
  EXPECT_EQ(板->获取组件<Button>("文本"), nullptr);  // a known name without that kind
  EXPECT_EQ(板->获取对象("文本"), &文本甲->gameObject());
  EXPECT_EQ(板->获取对象("面板"), 根);  // the panel's own node is indexed too
  EXPECT_EQ(板->UI对象.at("组").矩形.get(), engine::ui::RectTransform::Find(*根->FindChild("组")));

  // A destroyed component no longer counts: the next one of the name answers.
  GameObject::Destroy(&文本甲->gameObject());
  eng().Tick();
  EXPECT_EQ(板->获取组件<Text>("文本"), 文本乙);
  EXPECT_EQ(板->获取对象("文本"), nullptr);
}

TEST_F(面板Test, LookupsOfUnknownNamesFailNamingPanelAndElement) {
  // Inactive at creation: not indexed, even once shown.
  根->FindChild("隐")->SetActive(true);
  for (const std::string 名称 : {"隐", "取消", "没有"}) {
    try {
      板->获取对象(名称);
      ADD_FAILURE() << 名称;
    } catch (const 面板查找错误& 错误) {
      EXPECT_EQ(std::string(错误.what()), "panel \"面板\" has no element \"" + 名称 + "\"");
    }
    EXPECT_THROW(板->获取组件<Button>(名称), 面板查找错误);
  }
}

TEST_F(面板Test, ButtonsIndexedAtCreationCallClickWithTheirName) {
  确定->Click();
  取消->Click();  // under an object that was inactive at creation
  auto* 新按钮 = GameObject::Create("新按钮", 根)->AddComponent<Button>();
  新按钮->Click();  // made after indexing
  确定->Click();
  EXPECT_EQ(板->点过, (std::vector<std::string>{"确定", "确定"}));
}

// A press on a dimmed button says why in a toast: for the panel's own buttons its 受阻原因, for
// a button it made later the reason it gave; an empty reason says nothing.
TEST_F(面板Test, APressOnADimmedButtonToastsWhy) {
  struct 记录 {
    std::vector<std::string> 条;
    void 记(const std::string& 文本) { 条.push_back(文本); }
  } 弹条;
  事件::单例().添加监听事件(事件名::弹条, 监听(&弹条, &记录::记));
  auto* 新按钮 = GameObject::Create("新按钮", 根)->AddComponent<Button>();
  板->说明受阻(*新按钮, [] { return std::string("还不行"); });
  const engine::ui::PointerEvent 按{};
  for (Button* 钮 : {确定, 新按钮}) {
    钮->OnPointerClick(按);  // interactable: a click, no toast
    钮->set_interactable(false);
    钮->OnPointerClick(按);
  }
  取消->gameObject().parent()->SetActive(true);
  取消->set_interactable(false);
  取消->OnPointerClick(按);  // no reason given
  EXPECT_EQ(弹条.条, (std::vector<std::string>{"不能确定", "还不行"}));
  EXPECT_EQ(板->点过, std::vector<std::string>{"确定"});
  事件::单例().移除监听事件(事件名::弹条, 监听(&弹条, &记录::记));
}

TEST_F(面板Test, HiddenAndShownAgainKeepsStateAndIndex) {
  文本乙->set_text("改过");
  板->隐藏();
  EXPECT_EQ(板->rt->anchoredPosition(), (engine::ui::Vec2{3000, 3000}));
  eng().RunFrames(3);
  确定->Click();  // still listening while hidden
  板->rt->set_anchoredPosition(板->显示位置);
  eng().Tick();
  EXPECT_EQ(板->rt->anchoredPosition(), (engine::ui::Vec2{0, 0}));
  EXPECT_EQ(板->UI组件.at("文本")[1]->gameObject().GetComponent<Text>()->text(), "改过");
  EXPECT_EQ(板->获取对象("确定"), &确定->gameObject());
  确定->Click();
  EXPECT_EQ(板->点过, (std::vector<std::string>{"确定", "确定"}));
}

// The way every screen is made: its template carries the panel, which indexes the whole
// instance once it is complete.
TEST_F(面板Test, APanelCarriedByATemplateIndexesTheWholeInstance) {
  engine::ScriptRegistry::Register<记点击面板>("记点击面板");
  const auto 根目录 = dataDir() / "fixture-resources";
  fixture_files::WriteText(
      根目录 / "预制体/测试/对话框.xml",
      "<Element><Script class=\"记点击面板\"/>"
      "<Element name=\"内容\"><Element name=\"确定\"><Image/><Button/>"
      "<Element name=\"文本\"><Text text=\"确定\"/></Element></Element></Element>"
      "<Element name=\"提示\" active=\"false\"><Text/></Element></Element>\n");
  eng().resources().AddRoot(根目录);
  GameObject* 实例 = 方法::单例().加载<GameObject>("预制体/测试/对话框");
  ASSERT_NE(实例, nullptr);
  auto* 对话框 = 实例->GetComponent<记点击面板>();
  ASSERT_NE(对话框, nullptr);
  EXPECT_EQ(对话框->获取组件<Text>("文本")->text(), "确定");
  EXPECT_EQ(对话框->获取对象("对话框"), 实例);
  EXPECT_THROW(对话框->获取对象("提示"), 面板查找错误);
  对话框->获取组件<Button>("确定")->Click();
  EXPECT_EQ(对话框->点过, std::vector<std::string>{"确定"});
}

TEST_F(面板Test, TheListenerListIsAddedAtTheStartAndRemovedOnDestruction) {
  auto* 甲 = GameObject::Create("甲")->AddComponent<听事件面板>();
  auto* 乙 = GameObject::Create("乙")->AddComponent<听事件面板>();
  事件::单例().触发事件(文本事件, "早");  // before the first frame nobody listens
  EXPECT_EQ(听众数("测试文本"), 0u);
  eng().Tick();
  EXPECT_EQ(听众数("测试文本"), 2u);
  EXPECT_EQ(听众数("测试数字"), 2u);
  事件::单例().触发事件(数字事件, 7);
  EXPECT_EQ(甲->听到, (std::vector<std::string>{"开始", "开始", "7"}));

  // Destroying one removes exactly its own listeners, after its last step.
  engine::Ref<听事件面板> 留下 = 乙;
  甲->关闭();
  eng().Tick();
  EXPECT_EQ(听众数("测试文本"), 1u);
  EXPECT_EQ(听众数("测试数字"), 1u);
  事件::单例().触发事件(文本事件, "后");
  EXPECT_EQ(留下->听到, (std::vector<std::string>{"开始", "7", "后"}));
  EXPECT_EQ(留下->结束次数, 0);

  // A panel destroyed before it started has added nothing and removes nothing.
  auto* 丙 = GameObject::Create("丙")->AddComponent<听事件面板>();
  丙->关闭();
  eng().Tick();
  EXPECT_EQ(听众数("测试文本"), 1u);
}

// Callbacks bound to a panel, for a button added later or a load that arrives across frames,
// are skipped once the panel is gone.
TEST_F(面板Test, CallbacksBoundToThePanelAreSkippedOnceItIsDestroyed) {
  auto* 新按钮 = GameObject::Create("新按钮")->AddComponent<Button>();
  std::vector<std::string> 调用;
  新按钮->onClick().AddListener(*板, [&] { 调用.push_back("按钮"); });
  std::function<void(int)> 回调 = 板->绑定([&](int 数) { 调用.push_back(std::to_string(数)); });
  新按钮->Click();
  回调(1);
  ASSERT_EQ(调用, (std::vector<std::string>{"按钮", "1"}));
  板->关闭();
  eng().Tick();
  新按钮->Click();
  回调(2);
  EXPECT_EQ(调用, (std::vector<std::string>{"按钮", "1"}));
}

TEST_F(面板Test, CloseDestroysThePanelAtTheEndOfTheFrame) {
  engine::Ref<GameObject> 对象 = 根;
  engine::Ref<Text> 子 = 文本乙;
  板->关闭();
  EXPECT_TRUE(对象);  // still there for the rest of the frame
  eng().Tick();
  EXPECT_FALSE(对象);
  EXPECT_FALSE(子);
}

}  // namespace
