// The mentor's story on a headless game: first tap, money amounts, the bonus answer, the hint
// and the saved flags.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AppStrings.h"
#include "Main.h"
#include "engine/gameFeatures/director/Director.h"
#include "engine/storageSystem/Data.h"
#include "gameDisplay/StoryDirector.h"
#include "gameDisplay/businessesPanel/RosterFixture.h"
#include "gameDisplay/storyDirector/directorObjects/CharacterSpeech.h"
#include "gameDisplay/storyDirector/directorObjects/DialogView.h"

namespace {

using engine::gameFeatures::director::Director;
using gameDisplay::StoryDirector;
using gameDisplay::storyDirector::directorObjects::CharacterSpeech;
using gameDisplay::storyDirector::directorObjects::DialogView;

// Runs a story director over the roster fixture's money, stars and business panel. Tests change
// money or tap, then look at the head of the director's queue, the hint on a row and the
// completion flags.
class StoryDirectorTest : public rosterTest::RosterFixture {
 protected:
  void SetUp() override {
    previousVelora_ = Main::velora;
    previousClock_ = Main::animClock;
    // Main's pointers are shared by the whole process, so the old ones are kept for TearDown. The
    // new ones are set before the base SetUp, so whatever it builds already finds this harness.
    Main::velora = &h.velora();
    Main::animClock = &h.velora().juggler();
    RosterFixture::SetUp();
    director = std::make_shared<Director>();
    h.stage().addChild(director);
  }
  void TearDown() override {
    // The story was built on the director, the counters and the panel, so it goes first, while all
    // of them still exist.
    story.reset();
    director->removeFromParent();
    RosterFixture::TearDown();
    Main::velora = previousVelora_;
    Main::animClock = previousClock_;
  }

  // A new director as a start of the game builds it: restored from saved when given, started.
  void startStory(const engine::storageSystem::Data* saved = nullptr) {
    // On a repeated call the new story is constructed before the old one is destroyed, but the old
    // one is gone by the time the new one is restored and started.
    story = std::make_unique<StoryDirector>(303, 540, *director, money, stars, *panel);
    if (saved) story->onRestore(*saved);
    story->onStart();
  }
  void startStoryWith(const engine::storageSystem::Data& record) { startStory(&record); }
  engine::storageSystem::Data saved() {
    engine::storageSystem::Data d("n6");
    story->onStore(d);
    return d;
  }
  // Null when the head is not a speech, so speech() and dialog() also tell which kind is showing.
  CharacterSpeech* speech() const { return dynamic_cast<CharacterSpeech*>(director->head()); }
  DialogView* dialog() const { return dynamic_cast<DialogView*>(director->head()); }
  // A failed ASSERT here leaves only this helper, not the test that called it.
  void tapNext() {
    ASSERT_NE(speech(), nullptr);
    ASSERT_NE(speech()->getNextButton(), nullptr);
    h.tap(*speech()->getNextButton());
  }
  void closeSpeech() {
    while (speech()) tapNext();
  }
  // Flags stand in script order: 0 is the speech on the first tap, 1 the speech about money, 2 the
  // bonus question, 3 the hint on the first row. True means already done, so a test opens just the
  // scripts it wants.
  static engine::storageSystem::Data flagsRecord(std::vector<bool> flags) {
    engine::storageSystem::Data d("n6");
    platform::StoreList list;
    for (bool f : flags) list.emplace_back(f);
    d.putArray(StoryDirector::A_COMPLETE_FLAGS, std::move(list));
    return d;
  }

  std::shared_ptr<Director> director;
  std::unique_ptr<StoryDirector> story;

 private:
  velora::Velora* previousVelora_ = nullptr;
  velora::Juggler* previousClock_ = nullptr;
};

TEST_F(StoryDirectorTest, FirstTapAnywhereTellsTheFirstSpeechPageByPage) {
  startStory();
  EXPECT_EQ(director->queueLength(), 0);
  h.tap(10, 10);
  ASSERT_NE(speech(), nullptr);
  EXPECT_EQ(speech()->getText().text(), AppStrings::smidtSpeech1_0.toString());
  // The flag is set as soon as the first page is up, not when the speech has been read to its end.
  EXPECT_EQ(story->getCompleteFlags(), (std::vector<bool>{true, false, false, false}));

  tapNext();
  ASSERT_NE(speech(), nullptr);
  EXPECT_EQ(speech()->getText().text(), AppStrings::smidtSpeech1_1.toString());
  tapNext();
  EXPECT_EQ(director->queueLength(), 0);
  EXPECT_EQ(director->numChildren(), 0);

  // The first tap was the only one that counts.
  h.tap(10, 10);
  EXPECT_EQ(director->queueLength(), 0);
}

TEST_F(StoryDirectorTest, ATapBeforeTheStartShowsNothing) {
  // Built by hand because startStory would call onStart at once. The early tap must neither show
  // the speech nor use it up, so the same tap after the start still brings it.
  story = std::make_unique<StoryDirector>(303, 540, *director, money, stars, *panel);
  h.tap(10, 10);
  EXPECT_EQ(director->queueLength(), 0);
  story->onStart();
  h.tap(10, 10);
  EXPECT_NE(speech(), nullptr);
}

TEST_F(StoryDirectorTest, OneBigRiseRunsSpeechThenQuestionAndTheHintAtOnce) {
  startStoryWith(flagsRecord({true, false, false, false}));
  money.setNumber(2000);
  EXPECT_EQ(director->queueLength(), 0);

  // One change passes all the remaining amounts together, so three scripts fire at once.
  money.setNumber(60000);
  ASSERT_NE(speech(), nullptr);
  EXPECT_EQ(speech()->getText().text(), AppStrings::smidtSpeech2_0.toString());
  // The speech on screen counts as queued, so it and the waiting question make 2. The hint sits on
  // the row and takes no place in the queue.
  EXPECT_EQ(director->queueLength(), 2);
  EXPECT_TRUE(row(0).isTouchMeShown());
  EXPECT_FALSE(row(1).isTouchMeShown());
  // The question is flagged as done although it still waits behind the speech.
  EXPECT_EQ(story->getCompleteFlags(), (std::vector<bool>(4, true)));

  // One page: its only Next closes it, and the question waiting behind comes up.
  tapNext();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getTitle().text(), "Bonus");
  EXPECT_EQ(director->queueLength(), 1);
}

TEST_F(StoryDirectorTest, MoneyAlreadyThereAtStartWaitsForTheNextChange) {
  money.setNumber(5000);
  // onStart does not act on the 5000 already there; the story looks at the amount only when it
  // next changes.
  startStoryWith(flagsRecord({true, false, false, false}));
  EXPECT_EQ(director->queueLength(), 0);
  EXPECT_FALSE(row(0).isTouchMeShown());

  money.addSome(1);
  ASSERT_NE(speech(), nullptr);
  EXPECT_EQ(speech()->getText().text(), AppStrings::smidtSpeech2_0.toString());
  // 5001 is still short of the hint and of the question.
  EXPECT_FALSE(row(0).isTouchMeShown());
  EXPECT_EQ(story->getCompleteFlags(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(StoryDirectorTest, EachAnswerPaysItsStarsBeforeTheReplyShowsThem) {
  struct Case {
    int button;
    double stars;
    const char* title;
  };
  for (const Case& c : {Case{0, 25, "You are the best"}, Case{1, 5, "Nice try"}}) {
    SCOPED_TRACE(c.title);
    stars.setNumber(0);
    // Only flag 2 is open, so neither a speech nor the hint can get in front of the question.
    startStoryWith(flagsRecord({true, true, false, true}));
    // On the second pass money already stands at 50000, so the question comes only because setting
    // an equal amount still counts as a change.
    money.setNumber(50000);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_EQ(dialog()->getButtons().size(), 2u);
    EXPECT_EQ(dialog()->getButtons()[0]->getLabel().text(), "No");
    EXPECT_EQ(dialog()->getButtons()[1]->getLabel().text(), "Yes");

    // What was on screen when the stars came.
    DialogView* showing = nullptr;
    // The listener notes the dialog at the head at the very moment the stars change. If the reply
    // were shown before the payment, it would find the reply or nothing instead of the question.
    auto id =
        stars.on(engine::Counter::NUMBER_CHANGED, [&](velora::Event&) { showing = dialog(); });
    DialogView* question = dialog();
    h.tap(*dialog()->getButtons()[c.button]);
    // The listener captures this pass's locals by reference, so it must be gone before they go out
    // of scope.
    stars.removeEventListener(engine::Counter::NUMBER_CHANGED, id);

    // From here on the question's pointer is only compared, not followed, because the tap has
    // taken that dialog off the head of the queue.
    EXPECT_EQ(showing, question);
    EXPECT_DOUBLE_EQ(stars.getNumber(), c.stars);
    ASSERT_NE(dialog(), nullptr);
    ASSERT_NE(dialog(), question);
    EXPECT_EQ(dialog()->getTitle().text(), c.title);
    ASSERT_EQ(dialog()->getButtons().size(), 1u);
    EXPECT_EQ(dialog()->getButtons()[0]->getLabel().text(), "OK");
    EXPECT_NE(h.findText(c.stars == 25 ? "25" : "5"), nullptr);

    h.tap(*dialog()->getButtons()[0]);
    EXPECT_EQ(director->queueLength(), 0);
    // Closing the reply must not pay again: the total stays at 25 or 5.
    EXPECT_DOUBLE_EQ(stars.getNumber(), c.stars);
  }
}

TEST_F(StoryDirectorTest, SavedSpeechesStayDoneWhileTheRestWaitsForItsAmounts) {
  // Both speeches are saved as done, so neither the tap nor the 3000 may bring one back.
  startStoryWith(flagsRecord({true, true, false, false}));
  h.tap(10, 10);
  money.setNumber(3000);
  EXPECT_EQ(director->queueLength(), 0);

  // 10000 is enough for the hint but not for the question, which comes by 50000. The queue stays
  // empty because the hint is not queued.
  money.setNumber(10000);
  EXPECT_TRUE(row(0).isTouchMeShown());
  EXPECT_EQ(director->queueLength(), 0);
  money.setNumber(50000);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getTitle().text(), "Bonus");
}

TEST_F(StoryDirectorTest, HintLeadsToTheCardAndOnceSavedNeverReturns) {
  startStoryWith(flagsRecord({true, true, true, false}));
  panel->start();
  money.setNumber(10000);
  ASSERT_TRUE(row(0).isTouchMeShown());
  // One tap on the row's picture does both: it takes the hint away and opens the card of that
  // business.
  tapPicture(0);
  EXPECT_FALSE(row(0).isTouchMeShown());
  ASSERT_EQ(cardsOpened.size(), 1u);
  EXPECT_EQ(cardsOpened[0], &business(0));

  // Taken before TearDown, which destroys the story the flags are read from.
  engine::storageSystem::Data record = saved();
  // A later run: a fresh list, and the saved flag keeps the hint away.
  TearDown();
  SetUp();
  startStory(&record);
  // 20000 is past the 10000 that raised the hint in the first run, so only the saved flag holds it
  // back.
  money.setNumber(20000);
  EXPECT_FALSE(row(0).isTouchMeShown());
}

TEST_F(StoryDirectorTest, RecordKeepsOneFlagPerScriptAndReadsOldOrDamagedOnesSafely) {
  startStory();
  h.tap(10, 10);
  engine::storageSystem::Data d = saved();
  const platform::StoreList* list = d.getArray(StoryDirector::A_COMPLETE_FLAGS);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->size(), 4u);
  EXPECT_TRUE(*(*list)[0].boolean());
  EXPECT_FALSE(*(*list)[3].boolean());

  struct Case {
    const char* what;
    engine::storageSystem::Data record;
    std::vector<bool> flags;
  };
  // The middle entry is a number. It must read as false, not as true for being nonzero, and must
  // not shift the entry after it.
  platform::StoreList mixed{platform::StoreValue(true), platform::StoreValue(1.0),
                            platform::StoreValue(true)};
  engine::storageSystem::Data mixedRecord("n6");
  mixedRecord.putArray(StoryDirector::A_COMPLETE_FLAGS, mixed);
  // Missing entries read as false and entries beyond the fourth are dropped: the five flags false,
  // true, false, true, true give the first four.
  const std::vector<Case> cases{
      {"no key", engine::storageSystem::Data("n6"), {false, false, false, false}},
      {"shorter", flagsRecord({true, true}), {true, true, false, false}},
      {"longer", flagsRecord({false, true, false, true, true}), {false, true, false, true}},
      {"not booleans", mixedRecord, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoryDirector fresh(303, 540, *director, money, stars, *panel);
    // All four flags are set first, so the second restore has to clear those its record lacks.
    // Starting from false, a restore that merely skipped them would pass unnoticed.
    fresh.onRestore(flagsRecord({true, true, true, true}));
    fresh.onRestore(c.record);
    EXPECT_EQ(fresh.getCompleteFlags(), c.flags);
  }
}

}  // namespace
