/*
 * Checks the object pool 对象池, which parks instances in one bucket per template path and makes a
 * new instance when the bucket has none to give. The tests take objects directly and through a
 * callback, store them again and follow their identity, name and parent. They also cover a missing
 * template and the loss of the pool's root object.
 */
#include "core/ui/对象池.h"

#include <gtest/gtest.h>

#include "engine/ui/system.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fixture_files.h"

namespace {

using engine::GameObject;

class 对象池Test : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    const auto root = dataDir() / "fixture-resources";
    fixture_files::WriteText(root / "预制体/测试/图标.xml", "<Element><Image/></Element>\n");
    eng().resources().AddRoot(root);
  }
  static constexpr const char* 路径 = "预制体/测试/图标";
};

TEST_F(对象池Test, AnEmptyBucketGivesAFreshInstanceAndStoredObjectsComeBackInOrder) {
  对象池& 池 = 对象池::单例();
  GameObject* 新的 = 池.取出对象(路径);
  ASSERT_NE(新的, nullptr);
  EXPECT_EQ(新的->name(), "图标");
  EXPECT_FALSE(池.对象容器);  // nothing stored yet

  GameObject* 第一 = 新的;
  GameObject* 第二 = 池.取出对象(路径);
  auto* 别处 = GameObject::Create("别处");
  第二->SetParent(别处);
  池.存入对象(路径, 第一);
  池.存入对象(路径, 第二);
  // A second entry for 第一 would be handed out by the third take below, which expects a new
  // instance.
  池.存入对象(路径, 第一);  // already parked: still once in the bucket
  ASSERT_TRUE(池.对象容器);
  EXPECT_EQ(池.对象容器->name(), "对象池");
  GameObject* 桶 = 池.对象字典.at(路径).父元素.get();
  EXPECT_EQ(桶->name(), "图标");
  EXPECT_EQ(桶->parent(), 池.对象容器.get());
  EXPECT_EQ(第二->parent(), 桶);
  EXPECT_FALSE(第一->activeSelf());

  EXPECT_EQ(池.取出对象(路径), 第一);
  EXPECT_EQ(池.取出对象(路径), 第二);
  EXPECT_TRUE(第二->activeSelf());
  EXPECT_EQ(第二->parent(), nullptr);
  GameObject* 第三 = 池.取出对象(路径);  // empty again: a new instance
  EXPECT_NE(第三, 第一);
  EXPECT_NE(第三, 第二);
  EXPECT_EQ(池.取出对象("预制体/测试/没有"), nullptr);
}

TEST_F(对象池Test, TheCallbackFormNamesNewInstancesAndHandsStoredOnesAtOnce) {
  对象池& 池 = 对象池::单例();
  GameObject* 收到 = nullptr;
  池.取出对象(路径, [&](GameObject* 对象) { 收到 = 对象; });
  EXPECT_EQ(收到, nullptr);  // a first load arrives on a later frame
  eng().RunFrames(2);
  ASSERT_NE(收到, nullptr);
  // Instances loaded through the callback form carry the full path as their name, while the direct
  // form gives 图标.
  EXPECT_EQ(收到->name(), 路径);

  GameObject* 存的 = 收到;
  池.存入对象(路径, 存的);
  收到 = nullptr;
  池.取出对象(路径, [&](GameObject* 对象) { 收到 = 对象; });
  // No frame has run since the request, so the stored object must have come back within the call
  // itself.
  EXPECT_EQ(收到, 存的);

  bool 回调了 = false;
  池.取出对象("预制体/测试/没有", [&](GameObject* 对象) {
    回调了 = true;
    EXPECT_EQ(对象, nullptr);
  });
  eng().RunFrames(2);
  EXPECT_TRUE(回调了);
}

TEST_F(对象池Test, ADestroyedRootIsMadeAgainAndWhatWentWithItIsNotHandedOut) {
  对象池& 池 = 对象池::单例();
  池.存入对象(路径, 池.取出对象(路径));
  // The bucket and the parked object hang under the root and go with it, so the next store needs a
  // new root and a new bucket.
  GameObject::Destroy(池.对象容器.get());
  eng().Tick();
  EXPECT_FALSE(池.对象容器);
  GameObject* 新的 = 池.取出对象(路径);  // the parked one went with the root
  ASSERT_NE(新的, nullptr);
  池.存入对象(路径, 新的);
  ASSERT_TRUE(池.对象容器);
  EXPECT_EQ(新的->parent()->parent(), 池.对象容器.get());
  EXPECT_EQ(池.取出对象(路径), 新的);
}

}  // namespace
