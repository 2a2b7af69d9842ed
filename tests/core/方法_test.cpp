/*
 * Exercises the general helper singleton: random draws, range and number parsing, resource loading
 * with its cache, clearing of object trees, colours, time, application calls and rotation. The
 * loading tests write files into a resource root under the fixture's data directory and use a
 * small template kind, so they depend on file names and not on template contents. Random results
 * are checked by counts with wide margins.
 */
#include "core/方法.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/配置.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace {

// A template kind of our own, so that loading works without the real template reader: each
// instance is a new root named after the file.
class 测试模板 : public engine::Prefab {
 public:
  explicit 测试模板(std::string 名) : 名_(std::move(名)) {}
  engine::GameObject* Instantiate() const override { return engine::GameObject::Create(名_); }

 private:
  std::string 名_;
};

class 方法测试 : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    根_ = dataDir() / "资源";
    eng().resources().AddRoot(根_);
    // The loader looks only at the file's name, so the default content "x" of 写 is enough for a
    // template.
    eng().resources().RegisterKind<engine::Prefab>(
        {".模板"}, [](const std::filesystem::path& 文件) -> std::shared_ptr<engine::Asset> {
          return std::make_shared<测试模板>(文件.stem().string());
        });
  }
  void 写(const std::string& 路径, const std::string& 内容 = "x") {
    const auto 文件 = 根_ / 路径;
    std::filesystem::create_directories(文件.parent_path());
    std::ofstream(文件, std::ios::binary) << 内容;
  }
  方法& 法() { return 方法::单例(); }

 private:
  std::filesystem::path 根_;
};

TEST_F(方法测试, IntegerDrawsIncludeBothEnds) {
  std::map<int, int> 次数;
  for (int i = 0; i < 4000; ++i) {
    EXPECT_EQ(法().随机数(3, 3), 3);
    ++次数[法().随机数(0, 1)];
    const float f = 法().随机数(0.f, 1.f);
    ASSERT_TRUE(f >= 0.f && f <= 1.f) << f;
  }
  EXPECT_EQ(次数.size(), 2u);
  // The spread of 4000 even draws is about 32, so 150 is rarely reached by chance.
  EXPECT_NEAR(次数[0], 2000, 150);
}

TEST_F(方法测试, RangeStringsCoverBothEndsAndNothingElse) {
  std::map<int, int> 次数;
  for (int i = 0; i < 2000; ++i) ++次数[法().切割属性("2-5")];
  ASSERT_EQ(次数.size(), 4u);
  EXPECT_EQ(次数.begin()->first, 2);
  EXPECT_EQ(次数.rbegin()->first, 5);
  // Four values share 2000 draws, about 500 each; 350 catches an end that is drawn too seldom.
  for (auto [值, n] : 次数) EXPECT_GT(n, 350) << 值;
  EXPECT_EQ(法().切割属性("7-7"), 7);
  EXPECT_EQ(法().切割属性("0-0"), 0);
}

TEST_F(方法测试, MalformedRangeStringsFailQuotingTheText) {
  // Each text breaks one part of the form: no dash, a side missing, a letter or space inside,
  // something after the second number, or a first number too large for an int.
  for (const std::string 文本 :
       {"", "25", "-", "2-", "-5", "a-5", "2-b", "2 -5", "2-5x", "99999999999-1"}) {
    try {
      法().切割属性(文本);
      ADD_FAILURE() << "accepted \"" << 文本 << "\"";
    } catch (const std::invalid_argument& 错误) {
      // The message must quote the whole text, so that a bad entry in the data can be found from
      // the error alone.
      EXPECT_NE(std::string(错误.what()).find("\"" + 文本 + "\""), std::string::npos)
          << 错误.what();
    }
  }
}

TEST_F(方法测试, TemplatesGiveNewInstancesAndAssetsAreShared) {
  写("预制体/卡.模板");
  写("表/说明.txt", "内容");
  engine::GameObject* 一 = 法().加载<engine::GameObject>("预制体/卡");
  engine::GameObject* 二 = 法().加载<engine::GameObject>("预制体/卡");
  ASSERT_TRUE(一 && 二);
  EXPECT_NE(一, 二);
  EXPECT_EQ(一->name(), "卡");
  auto 文 = 法().加载<engine::TextAsset>("表/说明");
  ASSERT_TRUE(文);
  EXPECT_EQ(文->text, "内容");
  // The same pointer as before: an asset is shared between callers, while each template load above
  // made its own object.
  EXPECT_EQ(法().加载<engine::TextAsset>("表/说明"), 文);
}

TEST_F(方法测试, AMissStaysAMissForTheRun) {
  EXPECT_EQ(法().加载<engine::GameObject>("预制体/迟到"), nullptr);
  // The failed load leaves an entry in the cache, and that entry is what hides the file written
  // next.
  ASSERT_EQ(法().加载缓存.count("预制体/迟到"), 1u);
  写("预制体/迟到.模板");
  EXPECT_EQ(法().加载<engine::GameObject>("预制体/迟到"), nullptr);

  bool 回调了 = false;
  // The miss is already cached, so the callback runs inside this call, with null, and no frame is
  // needed.
  法().加载<engine::GameObject>("预制体/迟到", [&](engine::GameObject* 物体) {
    回调了 = true;
    EXPECT_EQ(物体, nullptr);
  });
  EXPECT_TRUE(回调了);
}

TEST_F(方法测试, CallbackLoadsAreImmediateWhenCachedAndLaterOtherwise) {
  写("预制体/面板.模板");
  engine::GameObject* 得到 = nullptr;
  int 次数 = 0;
  法().加载<engine::GameObject>("预制体/面板", [&](engine::GameObject* 物体) {
    得到 = 物体;
    ++次数;
  });
  // Nothing is cached yet, so the answer waits for a frame. Callers can't assume either order, as
  // the second load of this path shows.
  EXPECT_EQ(次数, 0);
  eng().Tick();
  ASSERT_EQ(次数, 1);
  ASSERT_NE(得到, nullptr);
  EXPECT_EQ(得到->name(), "面板");

  engine::GameObject* 第一个 = 得到;
  法().加载<engine::GameObject>("预制体/面板", [&](engine::GameObject* 物体) {
    得到 = 物体;
    ++次数;
  });
  // The template is now cached: the callback has run before the call returned, yet with a new
  // instance.
  EXPECT_EQ(次数, 2);
  EXPECT_NE(得到, 第一个);

  // An uncached miss also answers on a later frame, with nothing, and is cached.
  bool 缺失回调 = false;
  法().加载<engine::TextAsset>("表/没有", [&](std::shared_ptr<engine::TextAsset> 文) {
    缺失回调 = true;
    EXPECT_EQ(文, nullptr);
  });
  EXPECT_FALSE(缺失回调);
  eng().Tick();
  EXPECT_TRUE(缺失回调);
  EXPECT_EQ(法().加载缓存.count("表/没有"), 1u);

  // Two requests for one uncached path in the same frame both load, each with its own instance.
  写("预制体/双份.模板");
  std::vector<engine::GameObject*> 双份;
  for (int i = 0; i < 2; ++i) {
    法().加载<engine::GameObject>("预制体/双份",
                                  [&](engine::GameObject* 物体) { 双份.push_back(物体); });
  }
  EXPECT_TRUE(双份.empty());
  eng().Tick();
  ASSERT_EQ(双份.size(), 2u);
  EXPECT_TRUE(双份[0] && 双份[1] && 双份[0] != 双份[1]);
  // Both requests started before there was an entry, and they end up sharing one.
  EXPECT_EQ(法().加载缓存.count("预制体/双份"), 1u);
}

TEST_F(方法测试, ALoadStopsWithItsOwner) {
  写("预制体/面板.模板");
  bool 回调了 = false;
  // Inside a frame, as game code runs: the load starts and its owner goes in the same frame.
  eng().AddHook(engine::Phase::Triggers, [&, 一次 = true]() mutable {
    // Runs the body on the first frame only. Later frames would otherwise call 法() again, which
    // recreates the destroyed singleton and starts another load.
    if (!std::exchange(一次, false)) return;
    法().加载<engine::GameObject>("预制体/面板", [&](engine::GameObject*) { 回调了 = true; });
    engine::GameObject::Destroy(&法().gameObject());
  });
  // More frames than a load needs, as other tests get their answer after one, so a load that went
  // on would show.
  eng().RunFrames(3);
  EXPECT_FALSE(回调了);
  // The load must also leave no instance behind, which the callback flag alone would not reveal.
  EXPECT_EQ(engine::GameObject::Find("面板"), nullptr);
}

TEST_F(方法测试, ClearingDestroysChildrenOrGrandchildrenAtTheEndOfTheFrame) {
  auto 建树 = [] {
    engine::GameObject* t = engine::GameObject::Create("列表");
    for (int i = 0; i < 2; ++i) {
      engine::GameObject* 子 = engine::GameObject::Create("子", t);
      for (int k = 0; k < 3; ++k) engine::GameObject::Create("孙", 子);
    }
    return t;
  };
  engine::GameObject* 留子 = 建树();
  engine::GameObject* 全清 = 建树();
  // The number is the depth: 1 keeps the children and clears what is under each, 0 clears the
  // children themselves. A null object is accepted and does nothing.
  法().清理(留子, 1);
  法().清理(全清, 0);
  法().清理(nullptr, 0);
  // Deferred: in this frame a rebuilt list sits beside the old one.
  EXPECT_EQ(留子->child(0)->childCount(), 3u);
  EXPECT_EQ(全清->childCount(), 2u);
  eng().Tick();
  ASSERT_EQ(留子->childCount(), 2u);
  EXPECT_EQ(留子->child(0)->childCount(), 0u);
  EXPECT_EQ(留子->child(1)->childCount(), 0u);
  EXPECT_EQ(全清->childCount(), 0u);
}

TEST_F(方法测试, NumberTextsConvertAsThirtyTwoBitIntegers) {
  EXPECT_TRUE(方法::判断数字(nullptr));  // a missing text counts as 0
  // Spaces around the number and a single sign are accepted. The limits of a 32-bit int pass, and
  // one more than the upper limit fails.
  const std::vector<std::pair<std::string, bool>> 情形 = {
      {"12", true},          {" -7 ", true},        {"+5", true},   {"2147483647", true},
      {"-2147483648", true}, {"2147483648", false}, {"1.5", false}, {"", false},
      {" ", false},          {"+-5", false},        {"--5", false}, {"5a", false},
  };
  for (const auto& [文本, 是] : 情形) {
    EXPECT_EQ(方法::判断数字(&文本), 是) << "\"" << 文本 << "\"";
  }
}

TEST_F(方法测试, HtmlColoursParseAfterAHashAndAnythingElseIsTransparentBlack) {
  // The function adds the hash itself, so "#ff8800" ends up with two and fails. Three or four
  // digits are doubled: "f80" reads as ff, 88, 00, where 88 is 136, and "ff88" reads as ff, ff,
  // 88, 88 with the last pair as alpha. Five digits fit no form.
  const std::vector<std::pair<std::string, engine::Color>> 情形 = {
      {"ff8800", {1, 136 / 255.f, 0, 1}},
      {"FF8800", {1, 136 / 255.f, 0, 1}},
      {"f80", {1, 136 / 255.f, 0, 1}},
      {"ff880080", {1, 136 / 255.f, 0, 128 / 255.f}},
      {"f808", {1, 136 / 255.f, 0, 136 / 255.f}},
      {"", {0, 0, 0, 0}},
      {"#ff8800", {0, 0, 0, 0}},
      {"ff88", {1, 1, 136 / 255.f, 136 / 255.f}},
      {"ff880", {0, 0, 0, 0}},
      {"gg8800", {0, 0, 0, 0}},
  };
  for (const auto& [文本, 颜色] : 情形) {
    const engine::Color 得到 = 方法::颜色转换(文本);
    EXPECT_FLOAT_EQ(得到.r, 颜色.r) << 文本;
    EXPECT_FLOAT_EQ(得到.g, 颜色.g) << 文本;
    EXPECT_FLOAT_EQ(得到.b, 颜色.b) << 文本;
    EXPECT_FLOAT_EQ(得到.a, 颜色.a) << 文本;
  }
}

// The draws nothing in the game calls: the power range leaves out its upper end, hits compare
// against the threshold, and random colours are opaque.
TEST_F(方法测试, PowerRangesHitsAndColoursDrawAsDescribed) {
  std::map<int, int> 次数;
  for (int i = 0; i < 2000; ++i) {
    ++次数[法().随机数(std::string("2-5"))];
    ASSERT_TRUE(法().命中(5, 0, 4));
    // A draw from 0 to 4 can be 0 itself, so a threshold of 0 that never hits shows that a draw
    // equal to the threshold is a miss.
    ASSERT_FALSE(法().命中(0, 0, 4));
    ASSERT_TRUE(法().命中(1.f, 0.f, 1.f));
    ASSERT_FALSE(法().命中(-0.5f, 0.f, 1.f));
    const engine::Color 色 = 法().随机颜色();
    ASSERT_EQ(色.a, 1.f);
    ASSERT_TRUE(色.r >= 0 && 色.r <= 1 && 色.g >= 0 && 色.g <= 1 && 色.b >= 0 && 色.b <= 1);
  }
  EXPECT_EQ(次数.size(), 3u);
  EXPECT_EQ(次数.begin()->first, 2);
  EXPECT_EQ(次数.rbegin()->first, 4);
  // With equal ends the single value is still returned, although the upper end is otherwise left
  // out.
  EXPECT_EQ(法().随机数(std::string("3-3")), 3);
  EXPECT_THROW(法().随机数(std::string("3")), std::invalid_argument);
}

TEST_F(方法测试, TimeIsTheLocalClockFormattedAndDifferencesAreAbsolute) {
  auto& 钟 = *eng().services().clock;
  // Read once and used for all the comparisons below, which hold only while the clock stays on the
  // same second.
  const int64_t 现在 = 钟.NowLocalSeconds();
  EXPECT_EQ(法().当前时间("%Y-%m-%d %H:%M:%S"), engine::Clock::Format(现在, "%Y-%m-%d %H:%M:%S"));
  EXPECT_EQ(法().计算当前时间与参数时间的差(现在 - 90), 90);
  EXPECT_EQ(法().计算当前时间与参数时间的差(现在 + 90), 90);
  法().设置游戏帧数(30);
  EXPECT_EQ(eng().targetFrameRate(), 30);
}

TEST_F(方法测试, TheGroupButtonOpensTheConfiguredLink) {
  法().一键加群();
  const auto& 打开过 = eng().services().app->openedUris();
  ASSERT_EQ(打开过.size(), 1u);
  EXPECT_EQ(打开过[0], 配置::值("配置/社区", "群链接"));
  // Comparing with the configuration would also pass if the link were cut short there; the fixed
  // length catches that.
  EXPECT_EQ(打开过[0].size(), 164u);
  法().退出游戏();
  // Quitting is only a request to the application, so the test goes on running.
  EXPECT_TRUE(eng().services().app->quitRequested());
}

// Up along the direction on screen, whatever the parent's own turn.
TEST_F(方法测试, RotationPointsTheUpAxisAlongTheDirection) {
  engine::GameObject* 父 = engine::GameObject::Create("父");
  engine::ui::RectTransform::Of(*父).set_localRotation(30);
  engine::GameObject* 箭头 = engine::GameObject::Create("箭头", 父);
  auto& 矩形 = engine::ui::RectTransform::Of(*箭头);
  const std::vector<engine::ui::Vec2> 方向 = {{0, 1}, {1, 0}, {-1, 0}, {0, -2}, {3, 3}, {-1, 2}};
  for (const engine::ui::Vec2 向 : 方向) {
    法().计算旋转角度(箭头, 向);
    // The up axis is taken through the world matrix, so the parent's 30 degrees count. Dividing
    // both vectors by their lengths compares directions only: {0, -2} is the same as {0, -1}.
    const engine::ui::Vec2 上 = 矩形.worldMatrix().ApplyVector({0, 1});
    EXPECT_NEAR(上.x / 上.length(), 向.x / 向.length(), 1e-4) << 向.x << "," << 向.y;
    EXPECT_NEAR(上.y / 上.length(), 向.y / 向.length(), 1e-4) << 向.x << "," << 向.y;
    EXPECT_LE(std::abs(矩形.localRotation()), 180.f);
  }
  法().计算旋转角度(箭头, {0, 1});
  // Pointing straight up on screen needs a total turn of 0, so the arrow's own is 0 - 30 = -30.
  EXPECT_NEAR(矩形.localRotation(), -30, 1e-3);
  法().计算旋转角度(箭头, {0, 0});  // no direction: unchanged
  EXPECT_NEAR(矩形.localRotation(), -30, 1e-3);
  法().计算旋转角度(nullptr, {1, 0});
}

}  // namespace
