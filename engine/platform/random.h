#pragma once
// The shared random generator. The distributions are our own so that a seed gives the same
// sequence with every compiler and standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // Uniform integer in [min, max), the platform's half-open form; min when max <= min.
  int RangeExclusive(int min, int max);
  // Uniform integer in [min, max], both ends included.
  int RangeInclusive(int min, int max);
  // Uniform float in [min, max], both ends possible.
  float Range(float min, float max);

 private:
  uint64_t state_[4];
};

}  // namespace engine
