/*
 * Asks the question in one dialog and answers with a second. run() adds the question and returns
 * at once; the rest happens in the listener when a button is tapped. That listener pays the stars,
 * builds a reply to suit the answer and adds it to the same director.
 */
#include "gameDisplay/storyDirector/scripts/BonusMoneyDialog.h"

#include <memory>

#include "AppStrings.h"
#include "gameDisplay/GameValues.h"
#include "gameDisplay/other/StarsPlank.h"
#include "gameDisplay/storyDirector/directorObjects/DialogView.h"

namespace gameDisplay::storyDirector::scripts {

using directorObjects::DialogView;

BonusMoneyDialog::BonusMoneyDialog(engine::gameFeatures::director::Director& director, double width,
                                   double height, engine::Counter& starsCounter)
    : director_(director), width_(width), height_(height), stars_(starsCounter) {}

double BonusMoneyDialog::rewardFor(int answer) {
  // The answer is a button index, so 0 means "No" only while that label comes first in run();
  // every other value gets the second sum.
  return answer == 0 ? GameValues::ABOUT_PREV_GAME_WIN : GameValues::ABOUT_PREV_GAME_FAIL;
}

void BonusMoneyDialog::run() {
  auto question = std::make_shared<DialogView>(
      width_, height_, AppStrings::bonusDialogTitle.toString(),
      AppStrings::bonusDialogDescr.toString(),
      std::vector<std::string>{AppStrings::no.toString(), AppStrings::yes.toString()},
      std::vector<std::uint32_t>{NO_COLOR, YES_COLOR});
  // The answer is handled by the dialog's own listener: the script may be gone by then.
  auto* director = &director_;
  // Plain pointers to the director and the counter go into the listener, so both must outlive the
  // open question.
  auto* stars = &stars_;
  const double w = width_, h = height_;
  // A raw pointer, since a shared one held by the dialog's own listener would keep the dialog
  // alive through itself.
  DialogView* asked = question.get();
  question->on(DialogView::BUTTON_TOUCH, [director, stars, w, h, asked](velora::Event&) {
    const int answer = asked->getLastTouchedButtonId();
    const double reward = rewardFor(answer);
    stars->addSome(reward);
    const bool honest = answer == 0;
    auto reply = std::make_shared<DialogView>(w, h,
                                              honest ? AppStrings::bonusDialogGoodGuy.toString()
                                                     : AppStrings::bonusDialogBadGuy.toString(),
                                              honest ? AppStrings::bonusDialogWinDescr.toString()
                                                     : AppStrings::bonusDialogFailDescr.toString(),
                                              std::vector<std::string>{"OK"},
                                              std::vector<std::uint32_t>{YES_COLOR});
    // The plank gets the same sum that was just paid, so the display and the counter's gain agree.
    // The reply has no listener: its OK button merely closes it.
    reply->addObject(std::make_shared<other::StarsPlank>(reward));
    director->add(reply);
  });
  director_.add(question);
}

}  // namespace gameDisplay::storyDirector::scripts
