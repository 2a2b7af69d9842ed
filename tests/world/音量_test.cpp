// The volume steps of the settings panel stop at 0 and 10.
#include "world/音量.h"

#include <gtest/gtest.h>

namespace {

TEST(音量, StepsStopAtTheBounds) {
  struct 例 {
    float 原, 低, 高;
  };
  for (const 例 c :
       {例{0, 0, 1}, 例{5, 4, 6}, 例{10, 9, 10}, 例{0.5f, 0, 1.5f}, 例{9.5f, 8.5f, 10}}) {
    EXPECT_EQ(音量::调低(c.原), c.低) << c.原;
    EXPECT_EQ(音量::调高(c.原), c.高) << c.原;
  }
}

}  // namespace
