/*
 * Checks the sound player against a silent audio device whose time moves only with the test's
 * clock. Tests drive the player by track name, then compare its own names and stop position with
 * what the device reports as playing and queued. Finishing a track on the device reaches the
 * player only when the clock advances next, so the tests step the clock by 1 after an ending. The
 * music tracks form a ring in the order they were added, while effects are kept apart from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/SoundPlayer.h"
#include "platform/SilentAudio.h"
#include "velora/Clock.h"

using engine::SoundPlayer;
using platform::SilentAudio;

namespace {

// Three tracks A, B, C and two effects over silent audio, on a fresh clock.
class SoundPlayerTest : public ::testing::Test {
 protected:
  SoundPlayerTest() {
    // The clock is made current before any track plays, since advancing it moves the music
    // position and delivers the endings.
    clock.makeCurrent();
    player.add("a.wav", "A", SoundPlayer::MUSIC_TYPE);
    player.add("b.wav", "B", SoundPlayer::MUSIC_TYPE);
    player.add("c.wav", "C", SoundPlayer::MUSIC_TYPE);
    // Given no type, this one is expected among the effects, next to paper.
    player.add("click.wav", "click");
    player.add("paper.wav", "paper", SoundPlayer::SOUND_TYPE);
  }
  static std::string fileOf(const std::string& p) {
    // With no slash the search gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    // With a slash, "dir/a.wav" gives "a.wav".
    return p.empty() ? "" : p.substr(p.find_last_of('/') + 1);
  }
  // The file of the track the device plays now ("" for none).
  std::string playing() const { return fileOf(audio->playingMusicPath()); }
  // The file the device goes on into when the playing track ends ("" for none).
  std::string queued() const { return fileOf(audio->queuedMusicPath()); }

  velora::Clock clock;
  // Declared ahead of the player, which is built from it; the tests keep their share to look at
  // the device directly.
  std::shared_ptr<SilentAudio> audio = std::make_shared<SilentAudio>();
  SoundPlayer player{audio};
};

}  // namespace

TEST_F(SoundPlayerTest, RegistersEffectsAndTracksApartAndTheFirstTrackIsTheLastPlayed) {
  EXPECT_EQ(player.getMusicNames(), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(player.getSoundNames(), (std::vector<std::string>{"click", "paper"}));
  // The last played name starts as the first track although nothing has played, which gives
  // resume() and the next and previous steps a place to start.
  EXPECT_EQ(player.getLastMusicName(), "A");
  EXPECT_EQ(player.getCurMusicName(), "");
  EXPECT_EQ(audio->musicPath(0), platform::Audio::soundPath("a.wav"));
}

TEST_F(SoundPlayerTest, PlayingTheSameTrackDoesNotRestartItAnotherKeepsThePosition) {
  player.play("A");
  clock.advance(5000);
  player.play("A", 1000);  // already playing: startMs ignored
  EXPECT_EQ(playing(), "a.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 5000);

  clock.advance(2000);
  player.play("B", 300);
  // A ran for 5000 and then 2000 more before B replaced it, so its stop position is 7000. B starts
  // at the 300 it was asked for.
  EXPECT_DOUBLE_EQ(player.getStopPosition(), 7000);
  EXPECT_EQ(playing(), "b.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 300);
  EXPECT_EQ(player.getCurMusicName(), "B");
  EXPECT_EQ(player.getLastMusicName(), "B");
}

TEST_F(SoundPlayerTest, PauseThenResumeContinuesTheSameTrackWhereItStopped) {
  player.play("B");
  clock.advance(42000);
  player.pause();
  EXPECT_EQ(player.getCurMusicName(), "");
  EXPECT_EQ(playing(), "");
  EXPECT_DOUBLE_EQ(player.getStopPosition(), 42000);
  // Time that passes during the pause must not move the stored position.
  clock.advance(10000);
  player.pause();  // nothing plays: nothing changes
  EXPECT_DOUBLE_EQ(player.getStopPosition(), 42000);

  player.resume();
  EXPECT_EQ(playing(), "b.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 42000);
  clock.advance(1000);
  player.resume();  // already playing: not restarted
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 43000);
}

TEST_F(SoundPlayerTest, ResumeBeforeAnyTrackStartsTheFirstFromTheBeginning) {
  player.resume();
  EXPECT_EQ(playing(), "a.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 0);
  EXPECT_EQ(player.getCurMusicName(), "A");
}

TEST_F(SoundPlayerTest, PlaylistPlaysInACircle) {
  player.play("A");
  clock.advance(3000);
  audio->finishMusic();
  EXPECT_EQ(player.getCurMusicName(), "A");  // the end arrives on the next turn
  clock.advance(1);
  EXPECT_EQ(playing(), "b.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 0);
  // B ends and C takes over, then C ends and the ring closes at A.
  audio->finishMusic();
  clock.advance(1);
  audio->finishMusic();
  clock.advance(1);
  EXPECT_EQ(playing(), "a.wav");  // after C comes A again
  EXPECT_EQ(player.getCurMusicName(), "A");
}

TEST_F(SoundPlayerTest, TheDeviceIsToldInAdvanceWhichTrackFollows) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, because the steps capture nothing and get the player as
    // an argument.
    void (*act)(SoundPlayer&);
    const char* playing;
    const char* queued;
  };
  // Each step from where the one before left the player.
  const Case cases[] = {
      {"play", [](SoundPlayer& p) { p.play("A"); }, "a.wav", "b.wav"},
      {"play the last", [](SoundPlayer& p) { p.play("C"); }, "c.wav", "a.wav"},
      {"next", [](SoundPlayer& p) { p.playNextMusic(); }, "a.wav", "b.wav"},
      {"previous", [](SoundPlayer& p) { p.playPrevMusic(); }, "c.wav", "a.wav"},
      {"pause", [](SoundPlayer& p) { p.pause(); }, "", ""},
      {"resume", [](SoundPlayer& p) { p.resume(); }, "c.wav", "a.wav"},
  };
  for (const Case& c : cases) {
    c.act(player);
    EXPECT_EQ(playing(), c.playing) << c.what;
    // The queued file has to follow each change of track: behind C comes A again, and a pause
    // leaves nothing queued.
    EXPECT_EQ(queued(), c.queued) << c.what;
  }
}

TEST_F(SoundPlayerTest, AtAnEndTheQueuedTrackPlaysOnAndTheNamesFollowIt) {
  player.play("B");
  clock.advance(30000);
  audio->finishMusic();
  clock.advance(1);
  EXPECT_EQ(player.getCurMusicName(), "C");
  EXPECT_EQ(player.getLastMusicName(), "C");
  EXPECT_EQ(playing(), "c.wav");
  EXPECT_EQ(queued(), "a.wav");
  // C was entered through the ending of B, not by a switch in the middle, so no stop position is
  // left over from B's 30000.
  EXPECT_DOUBLE_EQ(player.getStopPosition(), 0);

  clock.advance(4000);
  player.pause();  // the position is the one in the track that plays on
  // The change of track falls within the 1 ms step above, so the position may differ by up to that
  // much.
  EXPECT_NEAR(player.getStopPosition(), 4000, 1);
  player.resume();
  EXPECT_EQ(playing(), "c.wav");
  player.playNextMusic();  // the buttons still count from the track that plays on
  EXPECT_EQ(player.getCurMusicName(), "A");
}

TEST_F(SoundPlayerTest, ATrackAloneInThePlaylistFollowsItself) {
  // A second player on the same device, with a playlist of its own that holds one track.
  SoundPlayer one(audio);
  one.add("solo.wav", "S", SoundPlayer::MUSIC_TYPE);
  one.play("S");
  EXPECT_EQ(queued(), "solo.wav");
  audio->finishMusic();
  clock.advance(1);
  EXPECT_EQ(one.getCurMusicName(), "S");
  EXPECT_EQ(playing(), "solo.wav");
  EXPECT_EQ(queued(), "solo.wav");
}

TEST_F(SoundPlayerTest, ATrackAddedWhileTheLastPlaysIsQueuedNext) {
  player.play("C");
  player.add("d.wav", "D", SoundPlayer::MUSIC_TYPE);
  // While C was last its follower was A; adding D puts D between them, so the queue has to be
  // updated during play.
  EXPECT_EQ(queued(), "d.wav");
  audio->finishMusic();
  clock.advance(1);
  EXPECT_EQ(player.getCurMusicName(), "D");
  EXPECT_EQ(queued(), "a.wav");
}

TEST_F(SoundPlayerTest, PausedMusicDoesNotMoveOnWhenAnOldEndArrives) {
  player.play("A");
  audio->finishMusic();
  // The ending is already on its way when the pause comes. Its delivery on the next advance must
  // not start B.
  player.pause();  // between the end and its delivery
  clock.advance(1);
  EXPECT_EQ(playing(), "");
  EXPECT_EQ(player.getCurMusicName(), "");
}

// One step from a playing track, forwards if next is true and backwards if not, with the name
// expected after it.
struct StepCase {
  const char* playing;
  bool next;
  const char* expected;
};

TEST_F(SoundPlayerTest, NextAndPreviousWrapAroundAndStartFromZero) {
  const StepCase cases[] = {
      {"A", true, "B"},
      {"C", true, "A"},
      {"A", false, "C"},
      {"B", false, "A"},
  };
  for (const StepCase& c : cases) {
    // The third case finds A already playing, left there at 0 by the second, so play() does not
    // restart it and 2500 is still the position it stops at.
    player.play(c.playing);
    clock.advance(2500);
    if (c.next)
      player.playNextMusic();
    else
      player.playPrevMusic();
    EXPECT_EQ(player.getCurMusicName(), c.expected) << c.playing << (c.next ? " next" : " prev");
    EXPECT_DOUBLE_EQ(audio->musicPosition(), 0);
    // The track left behind ran for 2500, and that is kept even though the new one starts from 0.
    EXPECT_DOUBLE_EQ(player.getStopPosition(), 2500);
  }
}

TEST_F(SoundPlayerTest, NextWhilePausedCountsFromTheLastTrack) {
  player.play("B");
  // Pausing empties the current name, so the step to C can only be counted from the last played
  // one, B.
  player.pause();
  player.playNextMusic();
  EXPECT_EQ(player.getCurMusicName(), "C");
}

TEST_F(SoundPlayerTest, EffectsOverlapUnlessThePreviousIsCut) {
  player.play("click");
  player.play("paper");
  EXPECT_EQ(audio->effectsSounding(), 2);
  // The last argument cuts only the latest effect. That is the first paper, at index 1, while
  // click at index 0 sounds on.
  player.play("paper", 0, true);
  ASSERT_EQ(audio->effectPlays().size(), 3u);
  EXPECT_FALSE(audio->effectPlays()[0].stopped);
  EXPECT_TRUE(audio->effectPlays()[1].stopped);
  EXPECT_FALSE(audio->effectPlays()[2].stopped);
  player.stopLastSound();
  EXPECT_TRUE(audio->effectPlays()[2].stopped);
  EXPECT_EQ(player.getCurMusicName(), "");  // effects never touch the music
}

TEST_F(SoundPlayerTest, UnknownNameDoesNothing) {
  player.play("A");
  // An unknown name is dropped even with the cut flag set, and the music goes on.
  player.play("nothing", 0, true);
  EXPECT_EQ(player.getCurMusicName(), "A");
  EXPECT_TRUE(audio->effectPlays().empty());
}

TEST_F(SoundPlayerTest, TrackThatFailedToLoadStillKeepsThePlaylistOrder) {
  auto broken = std::make_shared<SilentAudio>();
  // The path is marked as failing before the player adds it, so X is a track the device cannot
  // play.
  broken->failPath(platform::Audio::soundPath("x.wav"));
  SoundPlayer p(broken);
  p.add("x.wav", "X", SoundPlayer::MUSIC_TYPE);
  p.add("y.wav", "Y", SoundPlayer::MUSIC_TYPE);
  p.play("X");
  // The name moves to X although the device stays silent, which lets the next step count from X
  // and reach Y.
  EXPECT_EQ(p.getCurMusicName(), "X");
  EXPECT_FALSE(broken->musicPlaying());
  p.playNextMusic();
  EXPECT_EQ(p.getCurMusicName(), "Y");
  EXPECT_TRUE(broken->musicPlaying());

  // Y ends with nothing that can follow it: the playlist still steps on by name, to X, and
  // from there to Y again.
  broken->finishMusic();
  clock.advance(1);
  EXPECT_EQ(p.getCurMusicName(), "X");
  EXPECT_FALSE(broken->musicPlaying());
  p.playNextMusic();
  EXPECT_EQ(p.getCurMusicName(), "Y");
  EXPECT_TRUE(broken->musicPlaying());
}
