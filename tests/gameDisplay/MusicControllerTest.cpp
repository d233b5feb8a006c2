/*
 * Tests how the music follows its switch, the app's activation and the playlist buttons. The
 * fixture supplies the settings, the player, a silent audio device and a clock moved by hand, so
 * playing positions can be checked exactly in milliseconds. The controller reacts to the switch
 * from onStart() on. A stop keeps the position and a later start continues from it, while pausing
 * in the background leaves the switch itself untouched.
 */
#include "SoundWorld.h"
#include "gameDisplay/MusicController.h"

using gameDisplay::MusicNames;
using gameDisplay::SoundsNames;

namespace {
class MusicControllerTest : public soundtest::SoundWorld {};
}  // namespace

TEST_F(MusicControllerTest, StartPlaysTheFirstTrackWhenMusicIsOn) {
  music.onStart();
  EXPECT_EQ(player.getCurMusicName(), MusicNames::SUMMER);
  EXPECT_EQ(playingFile(), "summerOmbrix.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 0);
}

TEST_F(MusicControllerTest, RestoredWithMusicOffStartsSilentAndSwitchingOnStartsFromZero) {
  // The first argument is the music switch: 0 means off.
  restore(0, 1);
  music.onStart();
  EXPECT_EQ(playingFile(), "");
  // Time spent in silence must not count as playing time, so the first track still begins at 0.
  clock.advance(30000);
  settings.setValue(SK::MUSIC_ENABLED, 1);
  EXPECT_EQ(player.getCurMusicName(), MusicNames::SUMMER);
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 0);
}

TEST_F(MusicControllerTest, SwitchingOffAndOnContinuesWhereTheMusicStopped) {
  music.onStart();
  clock.advance(42000);
  settings.setValue(SK::MUSIC_ENABLED, 0);
  EXPECT_EQ(playingFile(), "");
  EXPECT_DOUBLE_EQ(player.getStopPosition(), 42000);
  // Five seconds pass while the music is off. The position must stay at 42000 and not move on to
  // 47000.
  clock.advance(5000);
  settings.setValue(SK::MUSIC_ENABLED, 1);
  EXPECT_EQ(playingFile(), "summerOmbrix.wav");
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 42000);
  // Restarting here would make the music jump for a setting that did not change.
  settings.setValue(SK::MUSIC_ENABLED, 1);  // on again while on: no restart
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 42000);
}

TEST_F(MusicControllerTest, SwitchIsNotFollowedBeforeStart) {
  // Off and on again would start a track if the controller were already listening.
  settings.setValue(SK::MUSIC_ENABLED, 0);
  settings.setValue(SK::MUSIC_ENABLED, 1);
  EXPECT_EQ(playingFile(), "");
}

TEST_F(MusicControllerTest, SoundSwitchLeavesTheMusicAlone) {
  music.onStart();
  sounds.onStart();
  settings.setValue(SK::SOUND_ENABLED, 0);
  EXPECT_EQ(player.getCurMusicName(), MusicNames::SUMMER);
}

TEST_F(MusicControllerTest, DeactivationPausesAndCutsTheEffectActivationResumes) {
  music.onStart();
  sounds.onStart();
  clock.advance(7000);
  // Leaves an effect in play, so the deactivation has something to cut off.
  sounds.playSound(SoundsNames::CASH_REGISTER);
  music.onDeactivate();
  EXPECT_EQ(playingFile(), "");
  // Makes sure that there is a first entry before it is read below.
  ASSERT_EQ(effectsPlayed(), 1);
  EXPECT_TRUE(audio->effectPlays()[0].stopped);
  clock.advance(60000);  // nothing moves while in the background
  music.onActivate();
  EXPECT_EQ(playingFile(), "summerOmbrix.wav");
  // Resumes at the 7000 reached before the pause, and the minute in the background is not added.
  EXPECT_DOUBLE_EQ(audio->musicPosition(), 7000);
}

TEST_F(MusicControllerTest, DeactivationWithMusicOffThenActivationPlaysNothing) {
  restore(0, 1);
  music.onStart();
  music.onDeactivate();
  // Coming back must obey the switch: there was no music to pause, so there is none to resume.
  music.onActivate();
  EXPECT_EQ(playingFile(), "");
  EXPECT_EQ(player.getCurMusicName(), "");
}

TEST_F(MusicControllerTest, PlaylistButtonsStepInACircleOnlyWithMusicOn) {
  music.onStart();
  music.playNextMusic();
  EXPECT_EQ(player.getCurMusicName(), MusicNames::MOOSE);
  // With two tracks the second step is already back at the first, and a step backwards from the
  // first wraps to the last.
  music.playNextMusic();
  EXPECT_EQ(player.getCurMusicName(), MusicNames::SUMMER);
  music.playPrevMusic();
  EXPECT_EQ(player.getCurMusicName(), MusicNames::MOOSE);

  settings.setValue(SK::MUSIC_ENABLED, 0);
  music.playNextMusic();
  music.playPrevMusic();
  // The buttons do nothing while the music is off: no track is current, and the last one played is
  // still remembered.
  EXPECT_EQ(player.getCurMusicName(), "");
  EXPECT_EQ(player.getLastMusicName(), MusicNames::MOOSE);
}

TEST_F(MusicControllerTest, ExtraTracksAreAddedOnceAndJoinTheCircle) {
  music.addDravelMusic();  // restored as bought
  // The second call must not add the two extra tracks again, or the circle would play them twice.
  music.addDravelMusic();  // bought again in the market
  EXPECT_EQ(player.getMusicNames(),
            (std::vector<std::string>{MusicNames::SUMMER, MusicNames::MOOSE, MusicNames::FRACTAL,
                                      MusicNames::COLDLINE}));
  music.onStart();
  // Play starts on the first track, so four steps visit the other three and come back to it.
  for (const char* expected :
       {MusicNames::MOOSE, MusicNames::FRACTAL, MusicNames::COLDLINE, MusicNames::SUMMER}) {
    music.playNextMusic();
    EXPECT_EQ(player.getCurMusicName(), expected);
  }
  // The track ends by itself here, with no button pressed, and the playlist must move on from the
  // first track to the second.
  audio->finishMusic();
  clock.advance(1);
  EXPECT_EQ(player.getCurMusicName(), MusicNames::MOOSE);
  EXPECT_EQ(playingFile(), "mooseOmbrix.wav");
}
