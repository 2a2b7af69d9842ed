// The preference keys and their defaults.
#include "world/saves/偏好.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

using 偏好测试 = EngineFixture;

TEST_F(偏好测试, 默认值与首页补齐) {
  EXPECT_EQ(偏好::音乐音量(), 5.0f);
  EXPECT_EQ(偏好::音效音量(), 5.0f);
  EXPECT_FALSE(偏好::全地图已解锁());
  EXPECT_FALSE(偏好::免广告());
  EXPECT_FALSE(偏好::存储().HasKey(偏好::广告播放次数));

  偏好::存储().SetInt(偏好::广告播放次数, 7);
  偏好::补齐首页默认值();
  // The fallback of -1 tells a stored 0 from an absent key.
  EXPECT_EQ(偏好::存储().GetInt(偏好::全地图解锁, -1), 0);
  EXPECT_EQ(偏好::存储().GetInt(偏好::广告播放次数, -1), 7);  // present values are kept
}

TEST_F(偏好测试, 免广告键来自配置并跨启动保留) {
  ASSERT_FALSE(偏好::免广告键().empty());
  偏好::存储().SetInt(偏好::免广告键(), 1);
  偏好::存储().SetInt(偏好::全地图解锁, 1);
  // Both flags are read only after the restart, so they must come back from stored data and not
  // from the previous engine's memory.
  RestartEngine();
  EXPECT_TRUE(偏好::免广告());
  EXPECT_TRUE(偏好::全地图已解锁());
}
