// Libraries opened while the game runs: functions found by name, and a reason for what is not.
#include "engine/sdl/run_time_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using engine::sdl::RunTimeLibrary;

TEST(RunTimeLibrary, FindsFunctionsAndNamesWhatIsMissing) {
  RunTimeLibrary c("libc.so.6");
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(c.Find("strlen", length)) << c.why();
  EXPECT_EQ(length("灵墟"), std::strlen("灵墟"));
  void (*none)() = nullptr;
  EXPECT_FALSE(c.Find("no_such_function_here", none));
  EXPECT_NE(c.why().find("no_such_function_here"), std::string::npos) << c.why();
  EXPECT_FALSE(c.Find("strlen", length)) << "a chain stops at its first miss";
  EXPECT_EQ(length, nullptr);

  RunTimeLibrary gone("liblingxu-no-such-library.so.0");
  EXPECT_FALSE(gone.Find("strlen", length));
  EXPECT_NE(gone.why().find("liblingxu-no-such-library.so.0"), std::string::npos) << gone.why();
}

}  // namespace
