// Synthesizes the game's sound effects and music loops into 16-bit mono WAV files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "gameDisplay/MusicNames.h"
#include "gameDisplay/SoundsNames.h"

namespace {

constexpr int RATE = 22050;
constexpr double PI = std::numbers::pi;
constexpr double TAU = 2 * PI;

using Buffer = std::vector<double>;

// Small deterministic noise and choice source, so every build writes the same files.
struct Rng {
  std::uint32_t s;
  explicit Rng(std::uint32_t seed) : s(seed ? seed : 1) {}
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uni() { return (next() & 0xffffff) / double(0x1000000); }
  double noise() { return uni() * 2 - 1; }
  int pick(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
int samples(double seconds) { return static_cast<int>(seconds * RATE); }

void mixAt(Buffer& out, const Buffer& in, double at, double gain = 1) {
  const size_t start = samples(at);
  if (out.size() < start + in.size()) out.resize(start + in.size());
  for (size_t i = 0; i < in.size(); ++i) out[start + i] += in[i] * gain;
}

// Mixes into a loop: what runs past the end sounds again from the start, so the loop's end
// flows into its beginning.
void mixLooped(Buffer& out, const Buffer& in, double at, double gain = 1) {
  const size_t start = samples(at);
  for (size_t i = 0; i < in.size(); ++i) out[(start + i) % out.size()] += in[i] * gain;
}

// A smooth rise from 0 to 1 over `length` seconds.
double ramp(double t, double length) {
  return t >= length ? 1 : 0.5 - 0.5 * std::cos(PI * t / length);
}

// Fades a sound's first and last moments, so it leaves and reaches silence without a click.
void fadeEdges(Buffer& b, double attack, double release) {
  const size_t n = b.size();
  for (size_t i = 0; i < n; ++i)
    b[i] *= ramp(double(i) / RATE, attack) * ramp(double(n - 1 - i) / RATE, release);
}

// The release a note of this length gets at its end.
double releaseOf(double seconds) { return std::min(0.08, seconds / 4); }

// Attack then exponential decay.
double env(double t, double attack, double decay) {
  if (t < attack) return ramp(t, attack);
  return std::exp(-(t - attack) / decay);
}

// A struck tone: frequency-modulated sine with a decaying modulation index.
Buffer fmTone(double hz, double seconds, double ratio, double index, double decay,
              double attack = 0.005) {
  Buffer b(samples(seconds));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / RATE;
    const double e = env(t, attack, decay);
    const double mod = index * e * std::sin(TAU * hz * ratio * t);
    b[i] = e * std::sin(TAU * hz * t + mod);
  }
  fadeEdges(b, 0, releaseOf(seconds));
  return b;
}

// A bell: inharmonic sine partials with their own decays.
Buffer bell(double hz, double seconds, double decay) {
  const double partials[][3] = {{1, 1, 1}, {2.76, 0.5, 0.6}, {5.4, 0.25, 0.35}, {8.93, 0.12, 0.2}};
  Buffer b(samples(seconds));
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / RATE;
    double v = 0;
    for (const auto& p : partials)
      v += p[1] * std::sin(TAU * hz * p[0] * t) * env(t, 0.003, decay * p[2]);
    b[i] = v * 0.6;
  }
  fadeEdges(b, 0, releaseOf(seconds));
  return b;
}

struct Biquad {
  double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  static Biquad bandPass(double hz, double q) {
    const double w = TAU * hz / RATE, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
  }
  static Biquad lowPass(double hz, double q) {
    const double w = TAU * hz / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w),
                 a0 = 1 + alpha;
    return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  }
  static Biquad highPass(double hz, double q) {
    const double w = TAU * hz / RATE, alpha = std::sin(w) / (2 * q), c = std::cos(w),
                 a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
  }
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

Buffer noiseBurst(Rng& rng, double seconds, double decay, Biquad filter) {
  Buffer b(samples(seconds));
  for (size_t i = 0; i < b.size(); ++i)
    b[i] = filter(rng.noise()) * env(double(i) / RATE, 0.002, decay);
  fadeEdges(b, 0, releaseOf(seconds));
  return b;
}

// ---- Effects ----

Buffer click1() {
  Rng rng(11);
  Buffer out = noiseBurst(rng, 0.04, 0.006, Biquad::highPass(2500, 0.7));
  mixAt(out, fmTone(1850, 0.05, 1.5, 1.2, 0.012), 0, 0.6);
  return out;
}

Buffer click2() {
  // A round pop: a short tone that drops in pitch.
  Buffer b(samples(0.08));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / RATE;
    phase += TAU * (700 + 900 * std::exp(-t / 0.012)) / RATE;
    b[i] = std::sin(phase) * env(t, 0.002, 0.02);
  }
  fadeEdges(b, 0, releaseOf(0.08));
  return b;
}

Buffer cashRegister() {
  Rng rng(21);
  // The drawer's clack, then the bell ring and a rattle of coins.
  Buffer out = noiseBurst(rng, 0.08, 0.015, Biquad::bandPass(1800, 1.2));
  mixAt(out, noiseBurst(rng, 0.06, 0.012, Biquad::bandPass(900, 1.5)), 0.05, 0.8);
  mixAt(out, bell(2093, 1.0, 0.5), 0.11, 0.7);
  mixAt(out, bell(2637, 0.9, 0.4), 0.13, 0.5);
  for (int k = 0; k < 7; ++k)
    mixAt(out, fmTone(3200 + rng.uni() * 2400, 0.06, 3.1, 2, 0.015),
          0.16 + k * 0.035 + rng.uni() * 0.02, 0.18);
  return out;
}

Buffer arpeggio(const std::vector<double>& notes, double step, double last, double bright) {
  Buffer out;
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool end = i + 1 == notes.size();
    const double len = end ? last : step * 1.6;
    Buffer tone = fmTone(midiHz(notes[i]), len, 2, bright, end ? last / 3 : step * 0.9);
    // A fifth above, softly, for a brassier fanfare.
    Buffer over = fmTone(midiHz(notes[i] + 12), len, 1, bright * 0.5, end ? last / 4 : step * 0.6);
    mixAt(out, tone, i * step, 0.7);
    mixAt(out, over, i * step, 0.25);
  }
  return out;
}

Buffer levelUp() { return arpeggio({72, 76, 79, 84, 88}, 0.09, 0.7, 2.5); }
Buffer levelUpMini1() { return arpeggio({79, 84}, 0.09, 0.35, 1.8); }
Buffer levelUpMini2() { return arpeggio({76, 79, 84, 91}, 0.07, 0.45, 2.2); }

Buffer paper() {
  Rng rng(31);
  // A page turning: a swish of band-passed noise with crackle on the way.
  Buffer b(samples(0.32));
  Biquad bp = Biquad::bandPass(3000, 0.8), hp = Biquad::highPass(5000, 0.7);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / RATE;
    const double shape = std::sin(PI * std::min(1.0, t / 0.3));
    const double crackle = rng.uni() < 0.01 ? rng.noise() * 3 : 0;
    b[i] = bp(rng.noise()) * shape * shape * 0.9 + hp(crackle) * shape * 0.5;
  }
  return b;
}

Buffer laugh() {
  // Four "ha" syllables: a voiced buzz through two vowel formants, falling in pitch.
  Buffer out;
  Biquad f1 = Biquad::bandPass(750, 5), f2 = Biquad::bandPass(1250, 6);
  for (int k = 0; k < 4; ++k) {
    Buffer syl(samples(0.16));
    double phase = 0;
    const double hz = 260 - k * 18;
    for (size_t i = 0; i < syl.size(); ++i) {
      const double t = double(i) / RATE;
      phase += (hz * (1 - t * 0.6)) / RATE;
      const double saw = 2 * (phase - std::floor(phase)) - 1;
      const double v = f1(saw) * 1.2 + f2(saw) * 0.8;
      syl[i] = v * std::sin(PI * std::min(1.0, t / 0.15));
    }
    mixAt(out, syl, k * 0.17, 1);
  }
  return out;
}

Buffer booster() {
  Rng rng(41);
  // A rising whoosh with an engine-like tone that climbs and then sparkles.
  Buffer b(samples(0.8));
  double phase = 0;
  Biquad lp = Biquad::lowPass(2500, 0.7);
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / RATE;
    const double hz = 180 * std::pow(7.0, std::min(t / 0.6, 1.0));
    phase += TAU * hz / RATE;
    const double e = std::min(1.0, t / 0.05) * (t < 0.6 ? 1 : std::exp(-(t - 0.6) / 0.06));
    b[i] = e * (0.5 * std::sin(phase + 1.5 * std::sin(phase * 0.5)) + 0.35 * lp(rng.noise()));
  }
  fadeEdges(b, 0, 0.05);
  for (int k = 0; k < 4; ++k) mixAt(b, bell(2400 + 400 * k, 0.3, 0.15), 0.5 + k * 0.05, 0.15);
  return b;
}

Buffer rest() {
  // A calm, soft chord that swells and fades.
  Buffer out;
  for (double n : {60.0, 64.0, 67.0, 72.0}) {
    Buffer b(samples(1.6));
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = double(i) / RATE;
      const double e = std::min(1.0, t / 0.3) * std::exp(-t / 0.7);
      b[i] = e * (std::sin(TAU * midiHz(n) * t) + 0.2 * std::sin(TAU * midiHz(n) * 2 * t));
    }
    fadeEdges(b, 0, 0.4);
    mixAt(out, b, 0, 0.3);
  }
  return out;
}

// ---- Music ----

struct Song {
  double bpm;
  std::vector<std::vector<int>> chords;  // one chord per bar, MIDI notes
  std::vector<int> scale;                // melody notes to choose from
  int bars;
  std::uint32_t seed;
  double leadRatio, leadIndex, leadDecay;  // lead timbre
  bool arpeggiate;                         // an eighth-note arpeggio under the tune
  double swing;                            // delay of off-beat eighths, in beats
  double pad;                              // loudness of long soft chords, 0 for none
};

Buffer kick() {
  Buffer b(samples(0.25));
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / RATE;
    phase += TAU * (50 + 90 * std::exp(-t / 0.03)) / RATE;
    b[i] = std::sin(phase) * env(t, 0.002, 0.09);
  }
  fadeEdges(b, 0, releaseOf(0.25));
  return b;
}

constexpr double PAD_FADE = 0.35;

double rmsOf(const Buffer& b) {
  double sum = 0;
  for (double v : b) sum += v * v;
  return b.empty() ? 0 : std::sqrt(sum / b.size());
}

// Tames the accents of a loop: where its short-term loudness passes `above` times its average,
// the excess is divided by `ratio`, so the downbeats do not tower over the rest. The level
// follower runs over the loop once before it acts, so the start is treated like the end.
void evenOut(Buffer& b, double above, double ratio) {
  const double threshold = above * rmsOf(b);
  const double attack = 1 - std::exp(-1 / (0.005 * RATE));
  const double release = 1 - std::exp(-1 / (0.15 * RATE));
  double level = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (double& v : b) {
      level += (v * v > level ? attack : release) * (v * v - level);
      const double r = std::sqrt(level);
      if (pass == 1 && r > threshold) v *= std::pow(r / threshold, 1 / ratio - 1);
    }
}

Buffer music(const Song& s) {
  Rng rng(s.seed);
  const double beat = 60.0 / s.bpm;
  const double bar = 4 * beat;
  // Exactly the bars, rendered as a loop.
  Buffer out(samples(s.bars * bar));
  Buffer kickSound = kick();
  // The tune: a two-bar motif per chord pair, repeated with a changed ending.
  std::vector<std::pair<int, int>> motif;  // (eighth index in two bars, scale step)
  for (int e = 0; e < 16; ++e)
    if (e % 2 == 0 ? rng.uni() < 0.8 : rng.uni() < 0.35) motif.push_back({e, rng.pick(5)});
  for (int b = 0; b < s.bars; ++b) {
    const auto& chord = s.chords[b % s.chords.size()];
    const double t0 = b * bar;
    // Bass: root on the beats, octave on the offbeat of beat 4, each note ringing into the next.
    for (int q = 0; q < 4; ++q) {
      const int note = chord[0] - 24 + (q == 3 ? 12 : 0);
      mixLooped(out, fmTone(midiHz(note), beat * 1.1, 1, 1.5, beat * 0.9), t0 + q * beat, 0.45);
    }
    // Each chord fades out while the next fades in, so the chords never leave a hole.
    if (s.pad > 0)
      for (int n : chord) {
        Buffer p(samples(bar + PAD_FADE));
        for (size_t i = 0; i < p.size(); ++i) {
          const double t = double(i) / RATE;
          p[i] = std::sin(TAU * midiHz(n) * t) + 0.3 * std::sin(TAU * midiHz(n) * 1.004 * t);
        }
        fadeEdges(p, PAD_FADE, PAD_FADE);
        mixLooped(out, p, t0, s.pad);
      }
    if (s.arpeggiate)
      for (int e = 0; e < 8; ++e) {
        const int note = chord[e % chord.size()] + (e >= 4 ? 12 : 0);
        mixLooped(out, fmTone(midiHz(note), beat * 0.5, 3, 1.2, beat * 0.15),
                  t0 + e * beat / 2 + (e % 2 ? s.swing * beat : 0), 0.12);
      }
    // Drums: kick on 1 and 3, snare on 2 and 4, hats on the eighths.
    for (int q = 0; q < 4; ++q) {
      if (q % 2 == 0) mixLooped(out, kickSound, t0 + q * beat, 0.6);
      if (q % 2 == 1) {
        Rng sn(s.seed + b * 4 + q);
        mixLooped(out, noiseBurst(sn, 0.18, 0.05, Biquad::bandPass(1800, 0.8)), t0 + q * beat,
                  0.35);
        mixLooped(out, fmTone(190, 0.1, 1, 0.5, 0.03), t0 + q * beat, 0.2);
      }
      for (int h = 0; h < 2; ++h) {
        Rng hat(s.seed * 7 + b * 8 + q * 2 + h);
        mixLooped(out, noiseBurst(hat, 0.05, h ? 0.01 : 0.02, Biquad::highPass(7000, 0.7)),
                  t0 + q * beat + h * (0.5 + s.swing) * beat, 0.18);
      }
    }
    // Lead: the motif over this chord, its notes pulled to the chord on strong eighths.
    if (b % 2 == 0) {
      const bool lastPhrase = b + 2 >= s.bars;
      for (auto [e, step] : motif) {
        const auto& c = s.chords[(b + e / 8) % s.chords.size()];
        int note = s.scale[(step + (lastPhrase && e >= 12 ? 0 : b / 2)) % s.scale.size()];
        if (e % 4 == 0) {
          // The chord tone nearest the scale note.
          int best = c[0] + 12;
          for (int ct : c)
            for (int o : {12, 24})
              if (std::abs(ct + o - note) < std::abs(best - note)) best = ct + o;
          note = best;
        }
        if (lastPhrase && e == motif.back().first) note = c[0] + 12;
        const double at = t0 + (e / 2) * beat + (e % 2 ? (0.5 + s.swing) * beat : 0);
        mixLooped(out,
                  fmTone(midiHz(note), beat * 0.9, s.leadRatio, s.leadIndex, s.leadDecay * beat),
                  at, 0.3);
      }
    }
  }
  evenOut(out, 1.5, 3);
  return out;
}

Buffer summer() {
  return music({118,
                {{60, 64, 67}, {67, 71, 74}, {69, 72, 76}, {65, 69, 72}},
                {72, 74, 76, 79, 81, 84, 83},
                16,
                101,
                3.5,
                2.2,
                0.5,
                true,
                0,
                0.07});
}
Buffer moose() {
  return music({96,
                {{65, 69, 72, 76}, {62, 65, 69, 72}, {70, 74, 77, 81}, {72, 76, 79, 82}},
                {72, 74, 77, 79, 81, 84, 86},
                12,
                202,
                1,
                1.8,
                0.7,
                false,
                0.16,
                0.07});
}
Buffer fractal() {
  return music({124,
                {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
                {69, 72, 74, 76, 79, 81, 84},
                16,
                303,
                1,
                3.5,
                0.4,
                true,
                0,
                0.07});
}
Buffer coldline() {
  return music({100,
                {{62, 65, 69}, {58, 62, 65}, {65, 69, 72}, {60, 64, 67}},
                {74, 77, 79, 81, 84, 86, 89},
                12,
                404,
                3.5,
                1.4,
                0.8,
                false,
                0,
                0.07});
}

// An effect starts and ends on a moment of silence, with a short attack and release around it,
// so that it never clicks in or out, wherever its recipe begins or ends.
Buffer withQuietEdges(Buffer b) {
  fadeEdges(b, 0.002, 0.005);
  const size_t quiet = samples(0.0025);
  Buffer out(quiet, 0.0);
  out.insert(out.end(), b.begin(), b.end());
  out.resize(out.size() + quiet, 0.0);
  return out;
}

void normalize(Buffer& b, double peak) {
  double m = 0;
  for (double v : b) m = std::max(m, std::abs(v));
  if (m > 0)
    for (double& v : b) v *= peak / m;
}

void setLoudness(Buffer& b, double rms) {
  const double now = rmsOf(b);
  if (now > 0)
    for (double& v : b) v *= rms / now;
}

bool writeWav(const std::string& path, const Buffer& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(b.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  u32(36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(RATE);
  u32(RATE * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(bytes);
  std::vector<std::int16_t> pcm(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0, 1.0) * 32767));
  std::fwrite(pcm.data(), 2, pcm.size(), f);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tycoon-synth OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  using gameDisplay::MusicNames;
  using gameDisplay::SoundsNames;
  const std::map<std::string, std::function<Buffer()>> effects{
      {SoundsNames::REST, rest},
      {SoundsNames::BOOSTER, booster},
      {SoundsNames::SMEH, laugh},
      {SoundsNames::PAPER, paper},
      {SoundsNames::CLICK_1, click1},
      {SoundsNames::CLICK_2, click2},
      {SoundsNames::LEVEL_UP_MINI_1, levelUpMini1},
      {SoundsNames::LEVEL_UP_MINI_2, levelUpMini2},
      {SoundsNames::CASH_REGISTER, cashRegister},
      {SoundsNames::LEVEL_UP, levelUp},
  };
  const std::map<std::string, std::function<Buffer()>> tracks{
      {MusicNames::SUMMER, summer},
      {MusicNames::MOOSE, moose},
      {MusicNames::FRACTAL, fractal},
      {MusicNames::COLDLINE, coldline},
  };
  // Effects peak at one level; the tracks share one loudness, under that of the effects.
  const auto finishEffect = [](Buffer b) {
    b = withQuietEdges(b);
    normalize(b, 0.8);
    return b;
  };
  // A track is followed by the next one after a moment of silence, so its very first and last
  // samples are drawn to zero; two milliseconds are too short to be heard as a dip.
  const auto finishTrack = [](Buffer b) {
    setLoudness(b, 0.08);
    fadeEdges(b, 0.002, 0.002);
    return b;
  };
  auto make = [&](const auto& table, const char* id, const char* file, const auto& finish) {
    auto it = table.find(id);
    if (it == table.end()) {
      std::fprintf(stderr, "tycoon-synth: no recipe for %s\n", id);
      return false;
    }
    const Buffer b = finish(it->second());
    if (!writeWav(dir + "/" + file, b)) {
      std::fprintf(stderr, "tycoon-synth: cannot write %s/%s\n", dir.c_str(), file);
      return false;
    }
    return true;
  };
  bool ok = true;
  for (const auto& s : SoundsNames::ALL) ok = make(effects, s.id, s.file, finishEffect) && ok;
  for (const auto& t : MusicNames::START_TRACKS) ok = make(tracks, t.id, t.file, finishTrack) && ok;
  for (const auto& t : MusicNames::EXTRA_TRACKS) ok = make(tracks, t.id, t.file, finishTrack) && ok;
  return ok ? 0 : 1;
}
