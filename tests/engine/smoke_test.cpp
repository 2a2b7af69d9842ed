/*
 * Passes once the test program builds with the engine header included.
 */
#include <gtest/gtest.h>
#include "engine/core/engine.h"
TEST(Smoke, Builds) { SUCCEED(); }
