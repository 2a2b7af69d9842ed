// Background loads: each request of a frame completes on its own, whatever the others do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/resources/resources.h"

namespace {

// Requests four assets in one frame, two good, one whose loader throws and one without a file, and
// checks that a single Pump completes all of them. The fixture writes the files and registers a
// loader that throws for the stem "bad"; the test then reads each request's asset and error to
// tell the outcomes apart.
class Probe : public engine::Asset {};

class BackgroundLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("lingxu-resources-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(root_);
    // "bad" gets a real file, so its failure comes from the loader and not from a missing file;
    // "none" is left out on purpose of this list.
    for (const char* name : {"good1", "bad", "good2"})
      std::ofstream(root_ / (std::string(name) + ".probe")) << name;
    resources_.AddRoot(root_);
    resources_.RegisterKind<Probe>({".probe"}, [](const std::filesystem::path& file) {
      if (file.stem() == "bad") throw std::runtime_error("bad.probe: cannot be read");
      return std::make_shared<Probe>();
    });
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
  engine::Resources resources_;
};

TEST_F(BackgroundLoads, OneThatThrowsFailsAloneAndTheOthersOfItsFrameLoad) {
  auto first = resources_.LoadAsync<Probe>("good1");
  auto bad = resources_.LoadAsync<Probe>("bad");
  auto missing = resources_.LoadAsync<Probe>("none");
  auto last = resources_.LoadAsync<Probe>("good2");
  // The loader's exception must not leave Pump; it is kept in the request and rethrown from there
  // below.
  EXPECT_NO_THROW(resources_.Pump());
  for (auto* request : {&first, &bad, &missing, &last}) EXPECT_TRUE((*request)->done());
  EXPECT_TRUE(first->asset());
  EXPECT_TRUE(last->asset());
  EXPECT_FALSE(missing->asset());
  // A missing file is no error: asset and error are both empty, while a loader that threw leaves
  // an error.
  EXPECT_FALSE(missing->error());
  EXPECT_FALSE(bad->asset());
  ASSERT_TRUE(bad->error());
  EXPECT_THROW(std::rethrow_exception(bad->error()), std::runtime_error);
  EXPECT_TRUE(engine::log().Contains("loading \"bad\": bad.probe: cannot be read"));
  // The failure is not cached as a miss: a later load reads the file again.
  EXPECT_THROW(resources_.Load<Probe>("bad"), std::runtime_error);
}

}  // namespace
