// The sound files the build synthesizes: effects that never click, music that never dips.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameDisplay/MusicNames.h"
#include "gameDisplay/SoundsNames.h"
#include "platform/Audio.h"

using gameDisplay::MusicNames;
using gameDisplay::SoundsNames;

namespace {

struct Sound {
  int rate = 0;
  std::vector<double> samples;  // -1 to 1

  // Rounds down to whole samples: 0.002 s at a rate of 44100 is 88.2, so 88.
  int count(double seconds) const { return static_cast<int>(seconds * rate); }
  // There is no bounds check: from + n must not exceed the number of samples.
  std::vector<double> part(int from, int n) const {
    return {samples.begin() + from, samples.begin() + from + n};
  }
};

// Reads one of the build's 16-bit mono files, from where the game reads it.
Sound load(const char* file) {
  Sound s;
  const std::string path = platform::Audio::soundPath(file);
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // The failure is recorded without ending the test, and the empty Sound with rate 0 then fails
  // the caller's length check (0 > 0) before any part is cut.
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
    ADD_FAILURE() << path << ": " << SDL_GetError();
    return s;
  }
  EXPECT_EQ(spec.format, AUDIO_S16LSB) << file;
  EXPECT_EQ(spec.channels, 1) << file;
  s.rate = spec.freq;
  const auto* pcm = reinterpret_cast<const Sint16*>(data);
  // Two bytes make one sample, and dividing by 32768 maps -32768 to exactly -1 and 32767 to just
  // under 1.
  for (Uint32 i = 0; i < bytes / 2; ++i) s.samples.push_back(pcm[i] / 32768.0);
  SDL_FreeWAV(data);
  return s;
}

double peak(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m = std::max(m, std::abs(x));
  return m;
}

double rms(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x * x;
  // An empty part gives 0 instead of dividing by zero.
  return v.empty() ? 0 : std::sqrt(sum / v.size());
}

}  // namespace

TEST(SynthesizedSounds, EveryEffectStartsAndEndsOnSilence) {
  for (const auto& e : SoundsNames::ALL) {
    const Sound s = load(e.file);
    const int edge = s.count(0.002);
    // More than four edges long, so the windows at the two ends cannot overlap.
    ASSERT_GT(static_cast<int>(s.samples.size()), 4 * edge) << e.file;
    EXPECT_GT(peak(s.samples), 0.5) << e.file << " is nearly silent";
    EXPECT_LT(peak(s.part(0, edge)), 0.01) << e.file << " clicks in";
    EXPECT_LT(peak(s.part(s.samples.size() - edge, edge)), 0.01) << e.file << " clicks out";
  }
}

TEST(SynthesizedSounds, EveryTrackKeepsItsLoudnessAcrossItsLoopSeam) {
  std::vector<MusicNames::Track> tracks(MusicNames::START_TRACKS.begin(),
                                        MusicNames::START_TRACKS.end());
  tracks.insert(tracks.end(), MusicNames::EXTRA_TRACKS.begin(), MusicNames::EXTRA_TRACKS.end());
  for (const auto& t : tracks) {
    const Sound s = load(t.file);
    const int seam = s.count(0.05);
    const int n = static_cast<int>(s.samples.size());
    ASSERT_GT(n, s.count(10)) << t.file;
    // The middle without both seams is the yardstick; the length check above keeps its size
    // positive.
    const double body = rms(s.part(seam, n - 2 * seam));
    const double end = rms(s.part(n - seam, seam)), start = rms(s.part(0, seam));
    EXPECT_GT(body, 0.01) << t.file << " is nearly silent";
    // Each side is judged alone, since an average could hide a quiet end behind a loud start. With
    // a body of 0.2, both must lie between 0.1 and 0.4.
    for (const double side : {end, start}) {
      EXPECT_GT(side, body / 2) << t.file << " dips at its seam";
      EXPECT_LT(side, body * 2) << t.file << " bursts at its seam";
    }
  }
}
