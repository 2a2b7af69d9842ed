/*
 * Builds sound effects and music loops by mixing synthesised tones, plucks, growls and noise into
 * a buffer, levelling it and saving it as a .wav file. Effects have one function each, some taking
 * a weapon index or variant number that shifts pitch, length and noise seed. Music is data in a
 * Track, which Calm or Battle renders bar by bar before laying the melody on top. WriteSounds
 * drives it all and sends effects through a fade that the music skips. Seeds are fixed or derived
 * from the arguments, so each layer asks for the same noise on every run.
 */
#include "tools/art/sounds.h"

#include <string>

#include "tools/art/synth.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// Going through u8string makes the path library read the bytes as UTF-8 whatever the system's
// narrow encoding, which the Chinese names need. The suffix is appended to the last name without a
// separator.
fs::path PathOf(const fs::path& root, const std::string& relative) {
  return root / fs::path(std::u8string(relative.begin(), relative.end())).concat(".wav");
}

Sound ButtonClick() {
  Sound s(0.12);
  s.Mix(Sine(1320, 0.12, 0.002, 0.025), 0, 0.6f);
  s.Mix(Sine(880, 0.12, 0.002, 0.04), 0, 0.5f);
  s.Mix(NoiseBurst(6000, 0.02, 0.0005, 0.004, 3), 0, 0.3f);
  s.Normalise(0.6f);
  return s;
}

// Two plucks 80 ms apart, the second a fifth lower (76 down to 69).
Sound BackButton() {
  Sound s(0.3);
  s.Mix(Pluck(Note(76), 0.3, 5, 0.6), 0, 0.7f);
  s.Mix(Pluck(Note(69), 0.25, 6, 0.6), 0.08, 0.7f);
  s.Normalise(0.6f);
  return s;
}

Sound CraftSuccess() {  // a rising arpeggio of bells with a shimmer on top
  Sound s(1.4);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    s.Mix(Sine(Note(notes[i]), 1.2, 0.003, 0.35), i * 0.09, 0.5f);
    // The factor 2.76 is not a whole multiple of the note, which gives the metallic colour; this
    // layer is also shorter and quieter than the note itself.
    s.Mix(Sine(Note(notes[i]) * 2.76, 0.6, 0.002, 0.12), i * 0.09, 0.12f);  // bell partial
  }
  s.Mix(NoiseBurst(9000, 0.8, 0.3, 0.2, 9), 0.3, 0.05f);
  s.Normalise(0.7f);
  return s;
}

Sound KitchenOpen() {  // a rush of flame and a warm low chord
  Sound s(1.2);
  s.Mix(NoiseBurst(1800, 1.2, 0.35, 0.35, 21), 0, 0.7f);
  s.Mix(Sine(Note(48), 1.2, 0.25, 0.5), 0, 0.35f);
  s.Mix(Sine(Note(55), 1.2, 0.3, 0.5), 0, 0.25f);
  // Nine crackles, 90 ms apart from 0.25 s to 0.97 s, each with its own seed so that they do not
  // repeat one another.
  for (int i = 0; i < 9; ++i)
    s.Mix(NoiseBurst(5000, 0.03, 0.001, 0.006, 40 + i), 0.25 + i * 0.09, 0.35f);
  s.Normalise(0.65f);
  return s;
}

// A swing through the air and a dull strike; heavier weapons (by index) sound lower.
Sound Melee(int index) {
  // The remainder takes eleven values, so pitch stays within 0.75 to 1.25 for non-negative indexes
  // and jumps between neighbours: index 1 gives 0.95, 2 gives 1.15 and 3 gives 0.80.
  const double pitch = 0.75 + (index * 37 % 11) / 20.0;
  Sound s(0.35);
  s.Mix(NoiseBurst(1400 * pitch, 0.22, 0.08, 0.05, uint32_t(index) + 100), 0, 0.8f);
  // The strike and its noise both start at 0.12 s, while the swing is still sounding; move them
  // together.
  s.Mix(Chirp(180 * pitch, 70 * pitch, 0.18, 0.002, 0.06), 0.12, 0.9f);
  s.Mix(NoiseBurst(3500, 0.05, 0.001, 0.012, uint32_t(index) + 300), 0.12, 0.4f);
  s.Normalise(0.7f);
  return s;
}

// A bright zap of released energy that falls in pitch.
Sound Ranged(int index) {
  // 53 leaves 1 when divided by 13, so pitch climbs by 1/24 per index from 0.8 to 1.3 and starts
  // again at every thirteenth.
  const double pitch = 0.8 + (index * 53 % 13) / 24.0;
  Sound s(0.4);
  s.Mix(Chirp(1500 * pitch, 300 * pitch, 0.3, 0.002, 0.09), 0, 0.6f);
  s.Mix(Chirp(2250 * pitch, 450 * pitch, 0.25, 0.002, 0.06), 0, 0.25f);
  s.Mix(NoiseBurst(7000, 0.06, 0.001, 0.015, uint32_t(index) + 500), 0, 0.3f);
  s.Normalise(0.6f);
  return s;
}

// Variants count from 1; higher ones are longer and higher pitched, from 1.25 s at 71 to 1.75 s at
// 89 for the three in use.
Sound Appear(int variant) {
  const double seconds = 1.0 + 0.25 * variant;
  Sound s(seconds);
  s.Mix(Growl(62 + 9 * variant, seconds, 0.08 + 0.03 * variant, uint32_t(variant) + 700), 0, 1);
  s.Normalise(0.75f);
  return s;
}

// A falling thump, a noise slap and a short growl 40 ms later; each starts higher as the variant
// rises, though the thump always falls to 55.
Sound Hit(int variant) {
  Sound s(0.3);
  s.Mix(Chirp(150 + 14 * variant, 55, 0.2, 0.001, 0.05), 0, 1);
  s.Mix(NoiseBurst(1200 + 260 * variant, 0.12, 0.001, 0.025, uint32_t(variant) + 800), 0, 0.7f);
  s.Mix(Growl(90 + 7 * variant, 0.22, 0.2, uint32_t(variant) + 850), 0.04, 0.35f);
  s.Normalise(0.7f);
  return s;
}

// Higher variants growl lower and last longer. The base 95 - 5 * variant falls to zero at 19,
// which limits how many variants this formula can serve.
Sound Death(int variant) {
  const double seconds = 1.1 + 0.1 * variant;
  Sound s(seconds);
  s.Mix(Growl(95 - 5 * variant, seconds * 0.8, 0.25, uint32_t(variant) + 900), 0, 0.9f);
  s.Mix(Chirp(120 + 10 * variant, 40, seconds, 0.01, 0.35), 0, 0.6f);
  // The thud is placed by proportion, so it lands before the growl ends at 80% of the length: at
  // 0.66 s of 1.2 s for variant 1.
  s.Mix(NoiseBurst(700, 0.3, 0.002, 0.08, uint32_t(variant) + 950), seconds * 0.55, 0.6f);
  s.Normalise(0.7f);
  return s;
}

// Music: a line of notes in eighths (-1 rests), a chord per bar, looped seamlessly.
struct Track {
  // Quarter notes per minute, so an eighth lasts 30 / bpm seconds.
  double bpm;
  std::vector<int> melody;               // MIDI notes per eighth, -1 rest
  // The chords alone set the length of the loop, so the melody should hold eight entries per
  // chord. No chord may be empty, as its first note is read for the bass.
  std::vector<std::vector<int>> chords;  // one chord per bar
};

Sound Calm(const Track& track, bool flute, uint32_t seed) {
  const double eighth = 30.0 / track.bpm;
  const double bar = eighth * 8;
  Sound s(bar * double(track.chords.size()));
  for (size_t b = 0; b < track.chords.size(); ++b) {
    for (size_t n = 0; n < track.chords[b].size(); ++n) {
      // Each pad lasts a bar and a half and so overlaps the next chord. In the last bar it
      // outlasts the buffer, as other late notes can, which is why the music passes true to Mix
      // where the effects do not.
      s.Mix(Sine(Note(track.chords[b][n]), bar * 1.5, bar * 0.35, bar * 0.6), b * bar, 0.12f, true);
    }
    // Bass an octave below the chord's first note, struck on the first beat and again, softer, at
    // mid-bar. The offsets added to seed keep the layers' seeds apart for tracks of this length.
    s.Mix(Pluck(Note(track.chords[b][0] - 12), bar, seed + uint32_t(b), 0.4), b * bar, 0.5f, true);
    s.Mix(Pluck(Note(track.chords[b][0] - 12), bar, seed + 50 + uint32_t(b), 0.4),
          b * bar + 4 * eighth, 0.35f, true);
    if (flute) {  // rolling arpeggio under the flute
      for (int k = 0; k < 8; ++k) {
        // The chord is cycled and its second half raised an octave: 62, 66, 69 plays as 62, 66,
        // 69, 62, 78, 81, 74, 78.
        const int note = track.chords[b][size_t(k) % track.chords[b].size()] + (k >= 4 ? 12 : 0);
        s.Mix(Pluck(Note(note), eighth * 3, seed + 100 + uint32_t(b * 8 + k), 0.5),
              b * bar + k * eighth, 0.16f, true);
      }
    }
  }
  for (size_t i = 0; i < track.melody.size(); ++i) {
    const int note = track.melody[i];
    if (note < 0) continue;
    // The hold is capped at four eighths and does not look past the end of the melody: 69, -1, -1,
    // 67 holds the first note for three.
    size_t hold = 1;  // a note lasts until the next one
    while (i + hold < track.melody.size() && track.melody[i + hold] < 0 && hold < 4) ++hold;
    const double at = double(i) * eighth;
    if (flute) {
      s.Mix(Sine(Note(note), eighth * (hold + 1.5), 0.06, eighth * hold * 0.9, 0.006), at, 0.3f,
            true);
    } else {
      s.Mix(Pluck(Note(note), eighth * (hold + 3), seed + 200 + uint32_t(i), 0.7), at, 0.45f, true);
    }
  }
  s.Normalise(0.55f);
  return s;
}

Sound Battle(const Track& track, uint32_t seed) {
  const double eighth = 30.0 / track.bpm;
  const double bar = eighth * 8;
  Sound s(bar * double(track.chords.size()));
  for (size_t b = 0; b < track.chords.size(); ++b) {
    const double start = b * bar;
    for (int k = 0; k < 8; ++k) {
      const double at = start + k * eighth;
      if (k == 0 || k == 3 || k == 4) {  // kick
        s.Mix(Chirp(120, 45, 0.25, 0.001, 0.08), at, 0.9f, true);
      }
      if (k == 2 || k == 6) {  // snare: noise with a body
        s.Mix(NoiseBurst(4500, 0.18, 0.001, 0.05, seed + uint32_t(b * 8 + k)), at, 0.55f, true);
        s.Mix(Sine(190, 0.12, 0.001, 0.03), at, 0.3f, true);
      }
      s.Mix(NoiseBurst(9000, 0.04, 0.0005, 0.008, seed + 500 + uint32_t(b * 8 + k)), at, 0.18f,
            true);  // hat
      // The bass sits two octaves below the chord's first note and steps up a fifth on the fourth
      // and eighth eighths: 64 gives 40, then 47.
      const int root = track.chords[b][0] - 24;
      const int bass = (k % 4 == 3) ? root + 7 : root;
      s.Mix(Pluck(Note(bass), eighth * 1.5, seed + 900 + uint32_t(b * 8 + k), 0.8), at, 0.45f,
            true);
    }
  }
  for (size_t i = 0; i < track.melody.size(); ++i) {
    if (track.melody[i] < 0) continue;
    // Unlike in Calm, melody notes have a fixed length of three eighths, whatever rests follow.
    s.Mix(Pluck(Note(track.melody[i]), eighth * 3, seed + 2000 + uint32_t(i), 0.8),
          double(i) * eighth, 0.4f, true);
  }
  s.Normalise(0.6f);
  return s;
}

// Home: A minor pentatonic on a zither over soft pads, slow.
Track HomeTrack() {
  // 64 eighths over eight bars, about 25 seconds at this tempo.
  return {76,
          {69, -1, 72, 74, 76, -1, 74, 72, 69, -1, -1, 67, 69, -1, -1, -1, 72, -1, 74, 76, 79, -1,
           76, 74, 76, -1, -1, 72, 74, -1, -1, -1, 81, -1, 79, 76, 74, -1, 76, -1, 72, -1, 74, 72,
           69, -1, -1, -1, 67, -1, 69, 72, 74, -1, 72, 69, 67, -1, 64, -1, 69, -1, -1, -1},
          {{57, 60, 64},
           {53, 57, 60},
           {48, 52, 55},
           {55, 59, 62},
           {57, 60, 64},
           {53, 57, 60},
           {55, 59, 62},
           {57, 60, 64}}};
}

// Travel: D major pentatonic, a flute over rolling arpeggios.
Track TravelTrack() {
  return {96,
          {74, -1, -1, 76, 78, -1, 81, -1, 83, -1, 81, -1, 78, -1, -1, -1, 76, -1, -1, 78, 76, -1,
           74, -1, 71, -1, 74, -1, 76, -1, -1, -1, 74, -1, -1, 76, 78, -1, 81, -1, 86, -1, 83, -1,
           81, -1, 78, -1, 76, -1, 78, -1, 74, -1, -1, -1, 74, -1, -1, -1, -1, -1, -1, -1},
          {{62, 66, 69},
           {59, 62, 66},
           {55, 59, 62},
           {57, 61, 64},
           {62, 66, 69},
           {59, 62, 66},
           {55, 59, 62},
           {62, 66, 69}}};
}

// Battle: E minor pentatonic, driving drums and bass.
Track BattleTrack() {
  // Battle reads only the first note of a chord, so one note per bar is enough here.
  return {140,
          {76, -1, 79, 76, 74, -1, 71, -1, 74, 76, -1, 71, 69, -1, 71, -1, 76, -1, 79, 81, 83, -1,
           81, 79, 76, -1, 74, 76, -1, -1, 71, -1, 88, -1, 86, 83, 81, -1, 79, -1, 81, 83, -1, 79,
           76, -1, 74, -1, 76, 79, 76, 74, 71, -1, 74, 71, 69, -1, 71, -1, 76, -1, -1, -1},
          {{64}, {64}, {60}, {62}, {64}, {64}, {60}, {59}}};
}

}  // namespace

int WriteSounds(const fs::path& root, const std::vector<ItemEntry>& items) {
  int count = 0;
  auto save = [&](const Sound& sound, const std::string& path) {
    sound.Save(PathOf(root, path));
    ++count;
  };
  // Effects end in a short fade so that none stops with a click; music loops join instead.
  auto effect = [&](Sound sound, const std::string& path) {
    // The sound is taken by value, so the fade works on this function's own copy.
    sound.FadeEdges(0.004);
    save(sound, path);
  };
  effect(ButtonClick(), "按钮音效/按钮");
  effect(BackButton(), "按钮音效/据点内返回按钮");
  effect(CraftSuccess(), "按钮音效/三工作台合成成功");
  effect(KitchenOpen(), "按钮音效/打开厨房弹窗");
  save(Calm(HomeTrack(), false, 1000), "游戏配乐/主页面城市据点内");
  save(Calm(TravelTrack(), true, 3000), "游戏配乐/远行页面背景音乐");
  save(Battle(BattleTrack(), 5000), "游戏配乐/追着丧尸跑战斗");
  // Battle code picks the folder by index (melee below 402); both exist for every weapon so
  // that a table with unusual numbering still sounds.
  for (const auto& item : items) {
    // Only weapons get sounds of their own, and the index alone forms the file name, so it must be
    // unique among them.
    if (item.category != "武器") continue;
    effect(Melee(item.index), "近战音效/" + std::to_string(item.index));
    effect(Ranged(item.index), "远程武器音效/" + std::to_string(item.index));
  }
  // The number is both the variant passed to the formulas and the suffix of the file name, so
  // these loops start at 1.
  for (int i = 1; i <= 3; ++i) effect(Appear(i), "僵尸出场音效/僵尸低吼出现" + std::to_string(i));
  for (int i = 1; i <= 7; ++i) effect(Hit(i), "僵尸挨打音效/僵尸受攻击" + std::to_string(i));
  for (int i = 1; i <= 6; ++i) effect(Death(i), "僵尸死亡音效/僵尸死亡" + std::to_string(i));
  return count;
}

}  // namespace art
