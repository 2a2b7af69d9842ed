/*
 * Builds sounds as float sample buffers and writes them as WAV files. Each voice fills a Sound
 * sample by sample from an oscillator, a noise source or a delay line, shapes it, and fades the
 * edges last so that it starts and ends at zero. Callers can then layer voices with Mix, and
 * Normalise brings the sum to a known peak before Save clips it to 16 bits. Randomness comes only
 * from a seeded Noise, so the order of Next calls is part of the result.
 */
#include "tools/art/synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace art {
namespace {
constexpr double kTau = 6.283185307179586;
}

// A negative start counts as 0. Without wrap the overhang is dropped; with it, one second mixed at
// 1.5 into a two-second loop puts its sample 16000 at index 0. The buffer never grows, and sums
// may pass 1.
void Sound::Mix(const Sound& other, double at, float gain, bool wrap) {
  const size_t start = size_t(std::max(0.0, at) * kSampleRate);
  for (size_t i = 0; i < other.size(); ++i) {
    size_t j = start + i;
    if (j >= size()) {
      if (!wrap || size() == 0) break;
      j %= size();
    }
    samples_[j] += other[i] * gain;
  }
}

void Sound::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::abs(s));
  // Silence has no peak to scale from and would divide by zero.
  if (loudest <= 0) return;
  for (float& s : samples_) s *= peak / loudest;
}

void Sound::FadeEdges(double seconds) {
  // The cap at half the length keeps the two fades from overlapping. At 0.004 seconds each fade is
  // 128 samples; when n is 0 the loop, and with it the division, is skipped.
  const size_t n = std::min(size() / 2, size_t(seconds * kSampleRate));
  for (size_t i = 0; i < n; ++i) {
    const float g = float(i) / float(n);
    samples_[i] *= g;
    samples_[size() - 1 - i] *= g;
  }
}

void Sound::LowPass(double hz) {
  // The share of the gap to the input closed per sample: 1000 Hz gives about 0.18. The filter
  // starts from 0 on each call, so calling it twice gives a steeper cut.
  const float a = float(1 - std::exp(-kTau * hz / kSampleRate));
  float y = 0;
  for (float& s : samples_) s = y += a * (s - y);
}

void Sound::Save(const std::filesystem::path& file) const {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  if (!out) throw std::runtime_error("cannot write " + file.string());
  // Bytes are put out low end first by hand, as WAV requires, whatever the byte order of the
  // machine.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](uint16_t v) {
    out.put(char(v & 0xff));
    out.put(char(v >> 8));
  };
  const uint32_t data_bytes = uint32_t(size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 leading bytes, hence 36 of the 44 header bytes plus the
  // data.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  // Clamping comes before scaling because a louder sample would wrap round in 16 bits.
  for (float s : samples_) u16(uint16_t(int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767))));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

float Noise::Next() {
  state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
  // The low 24 bits fit a float exactly: 0 gives -1, 0x800000 gives 0, and the top value falls
  // just short of 1.
  return float(state_ & 0xffffff) / float(0x800000) - 1.f;
}

float Envelope(double t, double attack, double decay) {
  // An attack of 0 never enters this branch for t from 0 up, so nothing divides by zero. One decay
  // after the peak the level is about 0.37.
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / decay));
}

Sound Sine(double hz, double seconds, double attack, double decay, double vibrato) {
  Sound s(seconds);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // Vibrato is a fraction of hz that grows to full depth over half a second: 0.01 at 440 Hz
    // swings by 4.4 Hz. Adding up the phase keeps the wave continuous while the frequency moves.
    const double f = hz * (1 + vibrato * std::sin(kTau * 5.2 * t) * std::min(1.0, t * 2));
    phase += kTau * f / kSampleRate;
    // a touch of the octave makes it rounder than a bare sine
    s[i] = float((std::sin(phase) + 0.18 * std::sin(2 * phase)) * Envelope(t, attack, decay));
  }
  s.FadeEdges(0.004);
  return s;
}

Sound Chirp(double hz0, double hz1, double seconds, double attack, double decay) {
  Sound s(seconds);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // Equal times cover equal pitch ratios: a glide from 200 to 800 Hz passes 400 halfway. Both
    // ends must be above 0.
    phase += kTau * hz0 * std::pow(hz1 / hz0, t / seconds) / kSampleRate;
    s[i] = float(std::sin(phase) * Envelope(t, attack, decay));
  }
  s.FadeEdges(0.003);
  return s;
}

Sound Pluck(double hz, double seconds, uint32_t seed, double brightness) {
  Sound s(seconds);
  // The delay line holds whole samples, so 440 Hz gets 72. At least 2 are needed for the averaging
  // to have a neighbour.
  const size_t period = std::max<size_t>(2, size_t(kSampleRate / hz));
  std::vector<float> line(period);
  Noise noise(seed);
  float smooth = 0;
  // Brightness smooths the starting noise: 1 leaves it raw, smaller values take away the highs.
  for (float& v : line) v = smooth += float(brightness) * (noise.Next() - smooth);
  const float damping = 0.996f;
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t k = i % period;
    const float out = line[k];
    // Averaging with the next sample wears down the highs on each pass round the line, and damping
    // makes the whole tone die away.
    line[k] = damping * 0.5f * (line[k] + line[(k + 1) % period]);
    s[i] = out;
  }
  s.FadeEdges(0.003);
  return s;
}

Sound NoiseBurst(double hz, double seconds, double attack, double decay, uint32_t seed) {
  Sound s(seconds);
  Noise noise(seed);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = noise.Next() * Envelope(double(i) / kSampleRate, attack, decay);
  s.LowPass(hz);
  s.LowPass(hz);
  s.FadeEdges(0.003);
  return s;
}

Sound Growl(double hz, double seconds, double wobble, uint32_t seed) {
  Sound s(seconds);
  Noise noise(seed);
  double phase = 0;
  float rough = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kSampleRate;
    // Heavily smoothed noise drifts slowly, which makes the pitch uneven. This draw and the one
    // for the hiss below share one generator, so swapping them changes the sound.
    rough += 0.002f * (noise.Next() - rough);
    const double f = hz * (1 + wobble * std::sin(kTau * 3.1 * t) + 8 * rough);
    phase += kTau * f / kSampleRate;
    // A sawtooth in -1..1: a quarter turn gives 0.5, three quarters give -0.5.
    const double saw = 2 * (phase / kTau - std::floor(phase / kTau + 0.5));
    const double swell = std::sin(3.14159265 * std::min(1.0, t / seconds));
    s[i] = float((0.7 * saw + 0.3 * noise.Next()) * swell);
  }
  s.LowPass(hz * 6);
  s.LowPass(hz * 6);
  s.FadeEdges(0.01);
  return s;
}

// Twelve semitones double the frequency: 69 is 440 Hz, 81 is 880 Hz.
double Note(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace art
