#pragma once
// Runs scenario scripts on a fresh game for tests, keeping what the script wrote to its output and
// its error stream. The scenario tests of the automation driver and of the game both use it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/automation/driver.h"
#include "engine/automation/script.h"

class ScriptRunner : public ::testing::Test {
 protected:
  ~ScriptRunner() override { driver_.reset(); }

  // Parses the script (a parse error fails the test and gives kScriptUnreadable), ends the game of
  // the run before, then runs the script on a new game made from setup. Returns the script's exit
  // code; out_ and errors_ hold what this run wrote.
  int Run(const std::string& text, engine::automation::GameSetup setup) {
    std::ostringstream parse_errors;
    auto script = engine::automation::ParseScript(text, setup.hooks, parse_errors);
    EXPECT_TRUE(script) << parse_errors.str();
    if (!script) return engine::automation::kScriptUnreadable;
    driver_.reset();
    driver_ = std::make_unique<engine::automation::Driver>(std::move(setup));
    out_.str({});
    errors_.str({});
    return engine::automation::RunScript(*driver_, *script, out_, errors_);
  }

  std::unique_ptr<engine::automation::Driver> driver_;
  std::ostringstream out_, errors_;
};
