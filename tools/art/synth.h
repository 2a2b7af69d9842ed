#pragma once
// A tiny synthesiser for the generated sounds: mono sample buffers, a few voices (sine, plucked
// string, filtered noise, growl), envelopes and a WAV writer. Every voice is a pure function of
// its parameters and a seed, so a build writes the same bytes every time.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 32000;

class Sound {
 public:
  explicit Sound(double seconds) : samples_(size_t(seconds * kSampleRate), 0.f) {}
  size_t size() const { return samples_.size(); }
  double seconds() const { return double(samples_.size()) / kSampleRate; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }

  // Adds other starting at `at` seconds, scaled by gain. With wrap, what runs past the end
  // continues at the beginning, so a loop joins without a click.
  void Mix(const Sound& other, double at, float gain = 1, bool wrap = false);
  // Scales so that the loudest sample reaches peak.
  void Normalise(float peak);
  // Short fades at both ends, against clicks.
  void FadeEdges(double seconds);
  // One-pole low-pass with the given cut-off, in place.
  void LowPass(double hz);

  // 16-bit PCM mono WAV. Creates the folders; throws on failure.
  void Save(const std::filesystem::path& file) const;

 private:
  std::vector<float> samples_;
};

// A deterministic noise source.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 747796405u + 2891336453u) {}
  float Next();  // uniform in [-1, 1]

 private:
  uint32_t state_;
};

// Envelope: linear attack, then exponential decay with the given time constant.
float Envelope(double t, double attack, double decay);

// Voices. Durations in seconds, frequencies in Hz.
Sound Sine(double hz, double seconds, double attack, double decay, double vibrato = 0);
// Sine whose pitch glides from hz0 to hz1, exponentially.
Sound Chirp(double hz0, double hz1, double seconds, double attack, double decay);
// A plucked string (Karplus-Strong), warm and zither-like.
Sound Pluck(double hz, double seconds, uint32_t seed, double brightness = 0.5);
// Band-limited noise: low-passed at hz, with the envelope.
Sound NoiseBurst(double hz, double seconds, double attack, double decay, uint32_t seed);
// A growl: a buzzing low tone with a slow, uneven wobble.
Sound Growl(double hz, double seconds, double wobble, uint32_t seed);

// Equal-tempered frequency of a MIDI note number.
double Note(int midi);

}  // namespace art
