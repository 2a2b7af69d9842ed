/*
 * Covers two kinds of singleton: a plain one that is the same object on every call, and one living
 * on a persistent scene object, which survives an unload and is built again on the next call after
 * being destroyed.
 */
#include "core/单例.h"

#include <gtest/gtest.h>

#include "core/方法.h"
#include "tests/support/engine_fixture.h"

namespace {

struct 计数器 : 普通单例<计数器> {
  int 值 = 0;
};

class 单例测试 : public EngineFixture {};

TEST_F(单例测试, APlainSingletonIsOneInstance) {
  计数器::单例().值 = 5;
  EXPECT_EQ(&计数器::单例(), &计数器::单例());
  EXPECT_EQ(计数器::单例().值, 5);
}

TEST_F(单例测试, ASceneSingletonIsRecreatedAfterItsDestruction) {
  方法& 旧 = 方法::单例();
  EXPECT_EQ(&方法::单例(), &旧);
  engine::GameObject* 旧物体 = &旧.gameObject();
  EXPECT_EQ(旧物体->name(), "方法");
  EXPECT_TRUE(旧物体->persistent());

  engine::GameObject::Destroy(旧物体);
  // Destruction takes effect with the frame; from here 旧 and 旧物体 dangle.
  eng().Tick();
  方法& 新 = 方法::单例();
  EXPECT_EQ(新.gameObject().name(), "方法");
  EXPECT_TRUE(新.gameObject().persistent());
  EXPECT_EQ(engine::GameObject::Find("方法"), &新.gameObject());
  EXPECT_EQ(eng().scene().roots().size(), 1u);
}

TEST_F(单例测试, ASceneSingletonSurvivesASceneChange) {
  方法& 法 = 方法::单例();
  engine::GameObject::Create("场景里的");
  eng().scene().Unload();
  eng().Tick();
  EXPECT_EQ(&方法::单例(), &法);
  EXPECT_EQ(eng().scene().roots().size(), 1u);
}

}  // namespace
