/*
 * Plays short sine tones through SdlAudio on whatever audio device opens, and skips the tests
 * where none does. The fixture makes its clock current before it opens the audio, and writeTone
 * fills a temporary folder with the sounds to load. Sound runs in real time, but the end of a
 * track is noticed on the fixture's clock, so a test that waits for an end has to move both.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/SdlAudio.h"
#include "velora/Clock.h"

using platform::Audio;
using platform::SdlAudio;

namespace {

// A tone of `ms` milliseconds as 16-bit mono WAV.
std::string writeTone(const std::filesystem::path& dir, int ms = 500,
                      const char* name = "tone.wav") {
  // 500 ms gives 22050 * 500 / 1000 = 11025 samples, which is 22050 bytes of data.
  const int rate = 22050, n = rate * ms / 1000;
  std::vector<std::int16_t> pcm(n);
  for (int i = 0; i < n; ++i) pcm[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
  const std::string path = (dir / name).string();
  FILE* f = std::fopen(path.c_str(), "wb");
  // Fields go out in the host's byte order, which is what WAV expects on a little-endian machine.
  auto u32 = [f](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
  auto u16 = [f](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts what follows this field: 36 bytes of header and the samples, so 22086 for
  // 500 ms.
  u32(36 + n * 2);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(n * 2);
  std::fwrite(pcm.data(), 2, n, f);
  std::fclose(f);
  return path;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.makeCurrent();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("sdl_audio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    audio = SdlAudio::open(error);
    // A skip here leaves out the test body but not TearDown, which therefore has to cope with a
    // null audio.
    if (!audio) GTEST_SKIP() << "no audio device: " << error;
  }
  void TearDown() override {
    // Lets go of the audio before its sound files are deleted and while the clock still exists.
    audio.reset();
    std::filesystem::remove_all(dir);
  }
  velora::Clock clock;
  std::filesystem::path dir;
  std::shared_ptr<SdlAudio> audio;
};

}  // namespace

TEST_F(SdlAudioTest, UnreadableFilesAndUnknownHandlesPlayNothing) {
  EXPECT_EQ(audio->loadEffect((dir / "missing.wav").string()), Audio::NONE);
  EXPECT_EQ(audio->loadMusic((dir / "missing.wav").string()), Audio::NONE);
  EXPECT_FALSE(audio->playEffect(Audio::NONE, 0).valid());
  // Both loads above failed, so 7 is a handle that was never given out.
  EXPECT_FALSE(audio->playEffect(7, 0).valid());
  EXPECT_FALSE(audio->playMusic(Audio::NONE, 0));
  EXPECT_FALSE(audio->musicPlaying());
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 0);
  // An effect is decoded when first played; one that won't decode stays silent.
  std::ofstream(dir / "broken.wav") << "not a sound";
  const auto broken = audio->loadEffect((dir / "broken.wav").string());
  EXPECT_FALSE(audio->playEffect(broken, 0).valid());
  EXPECT_FALSE(audio->playEffect(broken, 0).valid());
}

TEST_F(SdlAudioTest, EffectsPlayFromAPositionInsideTheSoundOnly) {
  const auto h = audio->loadEffect(writeTone(dir));
  ASSERT_NE(h, Audio::NONE);
  const Audio::Playback whole = audio->playEffect(h, 0);
  EXPECT_TRUE(whole.valid());
  const Audio::Playback part = audio->playEffect(h, 250);
  EXPECT_TRUE(part.valid());
  // The serial tells two plays of one effect apart, so that a stop can be aimed at one of them.
  EXPECT_NE(whole.serial, part.serial);
  EXPECT_FALSE(audio->playEffect(h, 600).valid());  // past its end
  audio->stopEffect(whole);
  audio->stopEffect(whole);  // twice: nothing more
}

TEST_F(SdlAudioTest, StoppedMusicReportsNoEnd) {
  const auto h = audio->loadMusic(writeTone(dir));
  ASSERT_NE(h, Audio::NONE);
  int ends = 0;
  audio->on(Audio::MUSIC_FINISHED, [&](velora::Event&) { ++ends; });
  ASSERT_TRUE(audio->playMusic(h, 0));
  EXPECT_TRUE(audio->musicPlaying());
  EXPECT_GE(audio->musicPosition(), 0);
  audio->stopMusic();
  EXPECT_FALSE(audio->musicPlaying());
  // An end wrongly left pending by the stop would be delivered during this advance.
  clock.advance(500);
  EXPECT_EQ(ends, 0);
}

TEST_F(SdlAudioTest, QueuedTrackPlaysOnWhenTheTrackEnds) {
  const auto first = audio->loadMusic(writeTone(dir, 200, "first.wav"));
  const auto second = audio->loadMusic(writeTone(dir, 2000, "second.wav"));
  int ends = 0;
  audio->on(Audio::MUSIC_FINISHED, [&](velora::Event&) { ++ends; });
  // Starting 100 ms into a 200 ms track leaves about 100 ms to wait for its end.
  ASSERT_TRUE(audio->playMusic(first, 100));
  audio->queueMusic(second);
  // The device pulls in real time; the main loop looks on its clock.
  for (int waited = 0; ends == 0 && waited < 5000; waited += 10) {
    // Both times move 10 ms a pass. The loop gives up after about 5 s, so an end that never comes
    // fails the assertion below instead of hanging the test.
    SDL_Delay(10);
    clock.advance(10);
  }
  ASSERT_EQ(ends, 1);
  EXPECT_TRUE(audio->musicPlaying());
  EXPECT_LT(audio->musicPosition(), 1500) << "the queued track counts from its start";
  audio->stopMusic();
  EXPECT_FALSE(audio->musicPlaying());
}
