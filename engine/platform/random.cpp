/*
 * Turns a 64-bit seed into four state words and steps them to give raw draws, which the range
 * methods map onto integers or floats. They share that one state, so an extra draw anywhere shifts
 * all later results. An integer call with max <= min draws nothing.
 */
#include "engine/platform/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed by reference, so at most one word can be zero; an all-zero state would
  // yield zeros forever.
  for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
  const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 45);
  return result;
}

int Random::RangeExclusive(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow int. With span 6 the limit is UINT64_MAX - 3, a
  // multiple of 6, so the top four draws are redrawn.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do draw = NextU64();
  while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

int Random::RangeInclusive(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t draw;
  do draw = NextU64();
  while (draw >= limit);
  return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  // 2^24 + 1 equally spaced values from 0 to 1, both ends included.
  constexpr uint64_t kSteps = 1u << 24;
  // Up to 2^24 float holds every integer, so draw converts exactly.
  const uint64_t draw = NextU64() % (kSteps + 1);
  const float unit = static_cast<float>(draw) / static_cast<float>(kSteps);
  return min + (max - min) * unit;
}

}  // namespace engine
