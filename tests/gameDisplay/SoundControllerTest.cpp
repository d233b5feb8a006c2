/*
 * Plays effects through the sound controller and checks what the silent device recorded: how many
 * plays, from which file, and which were cut short. The tests first set the sound switch, then
 * call onStart, then playSound. Only the one that asks what happens before the start leaves
 * onStart out.
 */
#include "SoundWorld.h"
#include "gameDisplay/SoundController.h"

using gameDisplay::SoundsNames;

namespace {
class SoundControllerTest : public soundtest::SoundWorld {
 protected:
  // Needs at least one recorded play, since back() on an empty list is undefined; assert the count
  // first.
  std::string lastEffectFile() const {
    const auto& p = audio->effectPath(audio->effectPlays().back().effect);
    return p.substr(p.find_last_of('/') + 1);
  }
};
}  // namespace

TEST_F(SoundControllerTest, RolePlaysItsEffectOnceFromTheBeginning) {
  sounds.onStart();
  sounds.playSound(SoundsNames::UPGRADE_BOUGHT);
  ASSERT_EQ(effectsPlayed(), 1);
  EXPECT_EQ(lastEffectFile(), "cashRegister1.wav");
  EXPECT_DOUBLE_EQ(audio->effectPlays()[0].startMs, 0);
}

TEST_F(SoundControllerTest, WithSoundsOffNothingPlaysAndTheSwitchIsFollowedAtOnce) {
  restore(1, 0);
  sounds.onStart();
  sounds.playSound(SoundsNames::CLICK_1);
  EXPECT_EQ(effectsPlayed(), 0);
  settings.setValue(SK::SOUND_ENABLED, 1);
  sounds.playSound(SoundsNames::CLICK_1);
  EXPECT_EQ(effectsPlayed(), 1);
  settings.setValue(SK::SOUND_ENABLED, 0);
  sounds.playSound(SoundsNames::CLICK_1);
  EXPECT_EQ(effectsPlayed(), 1);
}

TEST_F(SoundControllerTest, SoundsPlayRegardlessOfTheSwitchUntilStart) {
  // The switch is off in the settings, yet the click still plays because onStart has not run.
  restore(1, 0);
  sounds.playSound(SoundsNames::CLICK_2);
  EXPECT_EQ(effectsPlayed(), 1);
}

TEST_F(SoundControllerTest, MusicSwitchLeavesTheEffectsAlone) {
  restore(0, 1);
  music.onStart();
  sounds.onStart();
  sounds.playSound(SoundsNames::LEVEL_UP);
  EXPECT_EQ(effectsPlayed(), 1);
}

TEST_F(SoundControllerTest, QuickPageSoundsEachCutTheOneBeforeOtherEffectsOverlap) {
  sounds.onStart();
  for (int i = 0; i < 3; ++i) sounds.playSound(SoundsNames::VORBIS_NAVIGATION_BUTTON, true);
  sounds.playSound(SoundsNames::CLICK_1);
  sounds.playSound(SoundsNames::CLICK_1);
  const auto& plays = audio->effectPlays();
  ASSERT_EQ(plays.size(), 5u);
  EXPECT_TRUE(plays[0].stopped);
  EXPECT_TRUE(plays[1].stopped);
  EXPECT_FALSE(plays[2].stopped);
  // Of five plays two were cut, which leaves the last page sound and both clicks.
  EXPECT_EQ(audio->effectsSounding(), 3);
}
