// A character's speech: where the box, the name, the picture and the button stand, and paging.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppFonts.h"
#include "Main.h"
#include "engine/gameFeatures/director/Director.h"
#include "gameDisplay/other/WidgetFixture.h"
#include "gameDisplay/storyDirector/directorObjects/CharacterSpeech.h"
#include "gameDisplay/storyDirector/scripts/SmidtPicture.h"
#include "velora/Quad.h"
#include "velora/TouchEvent.h"

namespace {

using engine::gameFeatures::director::Director;
using gameDisplay::storyDirector::directorObjects::CharacterSpeech;
using gameDisplay::storyDirector::scripts::SmidtPicture;

// Puts a director on the stage. A speech can be measured as soon as it is made, but it takes taps
// only once the director has brought it on.
class CharacterSpeechTest : public widgettest::WidgetFixture {
 protected:
  CharacterSpeechTest() { stage().addChild(director); }

  // The one colour passed here serves both the name and the button. The width can be varied to
  // test the text column, while the height stays that of the stage.
  std::shared_ptr<CharacterSpeech> make(std::vector<std::string> pages, double w = W) {
    return std::make_shared<CharacterSpeech>(w, H, std::move(pages), 0x47B816, "Victor Smidt",
                                             SmidtPicture::texture(), Main::scaleHDtoCD);
  }
  // Needs a speech that is on the stage and still has its button; after the last page the button
  // is null and this must not be called.
  void tapNext(CharacterSpeech& s) {
    velora::Rect b = s.getNextButton()->getBounds(&stage());
    tap(b.x + b.width / 2, b.y + b.height / 2);
  }

  std::shared_ptr<Director> director = std::make_shared<Director>();
};

TEST_F(CharacterSpeechTest, BoxNamePictureAndButtonStandWhereTheyBelong) {
  auto s = make({"Hello there, young friend. I have a proposal for you.", "Page two."});
  const velora::Quad& box = s->getBox();
  const velora::TextField& text = s->getText();
  const velora::Image& picture = s->getPicture();

  // The lower edge is the fixed one, 65 above the bottom of the screen, so a taller box grows
  // upwards.
  EXPECT_DOUBLE_EQ(box.y() + box.quadHeight(), H - 65);
  EXPECT_EQ(s->getName().text(), "VICTOR SMIDT");
  EXPECT_EQ(s->getName().color(), 0x47B816u);
  EXPECT_EQ(s->getName().fontName(), AppFonts::CHARACTER_SPEECH_NAME_FONT);
  EXPECT_DOUBLE_EQ(s->getName().fontSize(), 12);
  EXPECT_DOUBLE_EQ(s->getName().scaleX(), 0.95);
  EXPECT_EQ(text.fontName(), AppFonts::MAIN_FONT);
  EXPECT_DOUBLE_EQ(text.fontSize(), 10.5);
  EXPECT_EQ(text.color(), 0x252525u);
  EXPECT_GT(text.y(), s->getName().y());
  // On a narrow screen the column keeps its least width.
  EXPECT_DOUBLE_EQ(text.width(), 190);

  EXPECT_DOUBLE_EQ(picture.scaleX(), Main::scaleHDtoCD);
  EXPECT_NEAR(picture.y() + picture.height(), H, 1e-9);
  // Text and box both reach under the picture, by different amounts. With a picture 80 wide at x
  // 200, the text column would end at 220 and the box at 240.
  EXPECT_NEAR(text.x() + text.width() - picture.x(), picture.width() / 4, 1e-9);
  EXPECT_NEAR(box.x() + box.quadWidth(), picture.x() + picture.width() / 2, 1e-9);
  EXPECT_LE(picture.x() + picture.width(), W);

  auto* next = s->getNextButton();
  ASSERT_NE(next, nullptr);
  EXPECT_DOUBLE_EQ(next->getWidth(), 65);
  EXPECT_DOUBLE_EQ(next->getHeight(), 27);
  EXPECT_EQ(next->getBackColor(), 0x47B816u);
  EXPECT_EQ(next->getLabel().text(), "Next");
  EXPECT_DOUBLE_EQ(next->x(), box.x());
  EXPECT_GT(next->y(), box.y() + box.quadHeight());
}

TEST_F(CharacterSpeechTest, WideScreenWidensTheColumn) {
  auto s = make({"Text"}, 480);
  // The column takes what is left after 190 units: 480 gives 290.
  EXPECT_DOUBLE_EQ(s->getText().width(), 480 - 190);
}

TEST_F(CharacterSpeechTest, BoxHoldsItsLongestPageBelowTheName) {
  std::string longPage;
  // Ten repeats of 36 characters make a page of 360, far longer than the first one.
  for (int i = 0; i < 10; ++i) longPage += "Many more words on the second page. ";
  auto s = make({"Short.", longPage});
  director->add(s);
  // Measured while the short page is showing. The box must already have room for the longest page,
  // since turning pages does not resize it.
  const double boxBottom = s->getBox().y() + s->getBox().quadHeight();
  tapNext(*s);
  EXPECT_EQ(s->getText().text(), longPage);
  EXPECT_LE(s->getText().y() + s->getText().height(), boxBottom);
  EXPECT_DOUBLE_EQ(s->getBox().y() + s->getBox().quadHeight(), H - 65);
}

TEST_F(CharacterSpeechTest, NextTurnsThePagesAndTheLastOneLeavesTheDirector) {
  auto s = make({"one", "two", "three"});
  auto after = make({"after"});
  director->add(s);
  director->add(after);
  // Two taps turn to pages two and three while the speech stays head of the queue; only the third
  // tap, on the last page, ends it.
  for (const char* page : {"two", "three"}) {
    tapNext(*s);
    EXPECT_EQ(s->getText().text(), page);
    EXPECT_EQ(director->head(), s.get());
  }
  EXPECT_EQ(s->getCurTextIndex(), 2);
  tapNext(*s);
  // The local pointer keeps the speech object alive after the director has let it go, so its
  // torn-down state can still be read.
  EXPECT_EQ(s->getNextButton(), nullptr);
  EXPECT_EQ(director->head(), after.get());
  EXPECT_EQ(s->parent(), nullptr);
  // The shared picture outlives the speech that was torn down.
  EXPECT_FALSE(SmidtPicture::texture()->disposed());
}

TEST_F(CharacterSpeechTest, VeilKeepsTapsFromWhatLiesBehind) {
  auto behind = std::make_shared<velora::Quad>(W, H, 0x00FF00);
  int tapsBehind = 0;
  behind->on(velora::TouchEvent::TOUCH, [&](velora::Event&) { ++tapsBehind; });
  // Index 0 puts the quad beneath the director, where it would get the tap if the veil let it
  // through.
  stage().addChildAt(behind, 0);
  director->add(make({"one"}));
  tap(W / 2, 20);
  EXPECT_EQ(tapsBehind, 0);
}

}  // namespace
