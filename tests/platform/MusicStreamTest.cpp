#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/MusicStream.h"

using platform::MusicStream;

namespace {

using Samples = std::vector<std::int16_t>;

// Mono 16-bit at 1 kHz: one sample a millisecond, passed through unconverted.
const MusicStream::Format PLAIN{AUDIO_S16SYS, 1, 1000};

// A track of n samples counting up from first: never zero, so a silent gap shows.
Samples track(int first, int n) {
  Samples s(n);
  for (int i = 0; i < n; ++i) s[i] = static_cast<std::int16_t>(first + i);
  return s;
}

MusicStream::Pcm pcm(const Samples& s, MusicStream::Format format = PLAIN) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()),
          static_cast<std::uint32_t>(s.size() * sizeof(std::int16_t)), format};
}

// What the mixer hears over `samples` samples pulled `buffer` samples at a time; the mixer's
// silence is 0.
Samples pullAll(MusicStream& stream, int samples, int buffer) {
  Samples out(samples, 0);
  for (int at = 0; at < samples; at += buffer) {
    const int n = std::min(buffer, samples - at);
    stream.pull(reinterpret_cast<std::uint8_t*>(out.data() + at),
                static_cast<std::uint32_t>(n * sizeof(std::int16_t)));
  }
  return out;
}

Samples joined(std::initializer_list<const Samples*> parts) {
  Samples all;
  for (const Samples* p : parts) all.insert(all.end(), p->begin(), p->end());
  return all;
}

}  // namespace

TEST(MusicStreamTest, QueuedTrackFollowsSampleForSampleWhereverTheBufferEnds) {
  const Samples a = track(1, 300), b = track(1000, 200);
  Samples expected = joined({&a, &b});
  expected.resize(450);
  // Buffers that end before, on and after the join, and one that holds both tracks whole.
  for (int buffer : {1, 7, 100, 300, 512}) {
    MusicStream stream(PLAIN);
    stream.play(pcm(a), 0);
    stream.queue(pcm(b));
    const Samples heard = pullAll(stream, 450, buffer);
    EXPECT_EQ(heard, expected) << "buffer " << buffer;
    const MusicStream::State s = stream.state();
    EXPECT_EQ(s.ends, 1) << "buffer " << buffer;
    EXPECT_TRUE(s.playing);
    EXPECT_DOUBLE_EQ(s.positionMs, 150) << "into the queued track";
  }
}

TEST(MusicStreamTest, ATrackQueuedAfterItselfLoopsWithoutAGapAndThenEndsUnlessQueuedAgain) {
  const Samples a = track(5, 64);
  MusicStream stream(PLAIN);
  stream.play(pcm(a), 0);
  stream.queue(pcm(a));
  Samples expected = joined({&a, &a});
  expected.resize(160, 0);  // nothing queued after the second round: silence
  EXPECT_EQ(pullAll(stream, 160, 48), expected);
  EXPECT_EQ(stream.takeEnds(), 2);
  EXPECT_EQ(stream.takeEnds(), 0) << "taken ends are seen";
  EXPECT_FALSE(stream.state().playing);
}

TEST(MusicStreamTest, WithoutAQueueTheMusicEndsAndLeavesTheRestOfTheBuffer) {
  const Samples a = track(1, 10);
  MusicStream stream(PLAIN);
  stream.play(pcm(a), 4);  // from the fifth sample
  Samples out(12, -7);     // -7: what the mixer had there
  stream.pull(reinterpret_cast<std::uint8_t*>(out.data()), 12 * sizeof(std::int16_t));
  EXPECT_EQ(out, (Samples{5, 6, 7, 8, 9, 10, -7, -7, -7, -7, -7, -7}));
  EXPECT_EQ(stream.state().ends, 1);
  EXPECT_FALSE(stream.state().playing);
}

TEST(MusicStreamTest, StartPastTheEndEndsAtOnceAndStopOrANewPlayForgetsQueueAndEnds) {
  const Samples a = track(1, 10), b = track(50, 10);
  MusicStream stream(PLAIN);
  stream.play(pcm(a), 999);
  stream.queue(pcm(b));
  EXPECT_EQ(pullAll(stream, 4, 4), (Samples{50, 51, 52, 53}));
  EXPECT_EQ(stream.state().ends, 1);

  stream.play(pcm(a), 0);  // a new start: the old end and queue are gone
  EXPECT_EQ(stream.state().ends, 0);
  EXPECT_EQ(pullAll(stream, 12, 12), (Samples{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}));

  stream.play(pcm(a), 0);
  stream.queue(pcm(b));
  stream.stop();
  EXPECT_EQ(pullAll(stream, 4, 4), Samples(4, 0));
  EXPECT_EQ(stream.state().ends, 0) << "a stop is no end";
  EXPECT_FALSE(stream.state().playing);
}

TEST(MusicStreamTest, ConvertedMusicRunsOnThroughTheJoinAndAnotherFormatIsRefused) {
  // 0.1 s each of a steady level, mono at 22.05 kHz, to a stereo 44.1 kHz device.
  const MusicStream::Format file{AUDIO_S16SYS, 1, 22050};
  const Samples a(2205, 8000), b(2205, 8000), other(100, 8000);
  MusicStream stream({AUDIO_S16SYS, 2, 44100});
  stream.play(pcm(a, file), 0);
  EXPECT_FALSE(stream.queue(pcm(other, {AUDIO_S16SYS, 2, 22050})));
  EXPECT_TRUE(stream.queue(pcm(b, file)));
  const Samples heard = pullAll(stream, 2 * 44100 * 3 / 10, 2 * 1024);
  const auto loud = [](std::int16_t x) { return x > 4000; };
  const auto first = std::find_if(heard.begin(), heard.end(), loud);
  const auto last = std::find_if(heard.rbegin(), heard.rend(), loud).base();
  ASSERT_LT(first, last);
  EXPECT_TRUE(std::all_of(first, last, loud)) << "a dip inside the music";
  // Both tracks are heard whole: 0.2 s of stereo frames, give or take the converter's edges.
  EXPECT_NEAR(static_cast<double>(last - first) / 2, 0.2 * 44100, 0.005 * 44100);
  EXPECT_EQ(stream.takeEnds(), 2);
}
