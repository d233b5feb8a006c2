#include "mainVelora/ConsentDisplay.h"

#include "AppDisplayList.h"
#include "AppSettings.h"
#include "engine/displaySystem/DisplayDispetcher.h"
#include "velora/Clock.h"

namespace mainVelora {

ConsentDisplay::ConsentDisplay(std::string name) : Display(std::move(name)) {}

void ConsentDisplay::onStart() {
  // No consent answer means non-personalised ads.
  AppSettings::withPersonalization = false;
  // Leaving inside our own start hook would run the next display's hooks before ours return.
  velora::Clock::current().callLater([this] {
    if (getDisplayDispetcher()->getCurrentDisplay() == this)
      getDisplayDispetcher()->goToDisplay(AppDisplayList::LOADING_DISPLAY, true);
  });
}

}  // namespace mainVelora
