// The command line: values it cannot use are a clear error naming the option, never an
// exception's bare name.
#include "app/game/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(CommandLine, AFontFaceIndexBeyondAnIntIsAClearError) {
  std::ostringstream errors;
  EXPECT_FALSE(ParseCommandLine({"--font", "X:99999999999"}, errors));
  const std::string text = errors.str();
  EXPECT_EQ(text.rfind("lingxu: --font FILE[:INDEX]: the face index 99999999999", 0), 0u) << text;
  EXPECT_NE(text.find("usage:"), std::string::npos);

  std::ostringstream none;
  const auto line = ParseCommandLine({"--font", "/usr/share/fonts/a.ttc:2"}, none);
  ASSERT_TRUE(line) << none.str();
  EXPECT_EQ(line->font, "/usr/share/fonts/a.ttc:2");
}

}  // namespace
