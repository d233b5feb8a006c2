// The test programs' entry: after every test, whatever it changed of the app-wide state must be
// back as it was, so that no test depends on the ones before it.
#include <gtest/gtest.h>

#include <string>

#include "MainVelora.h"
#include "gameDisplay/GameDisplay.h"
#include "support/GlobalsGuard.h"
#include "velora/Clock.h"
#include "velora/Velora.h"

namespace {

class LeftoverCheck : public ::testing::EmptyTestEventListener {
 public:
  LeftoverCheck() : before_(testsupport::GlobalsGuard::take()), clock_(&velora::Clock::current()) {}

  void OnTestEnd(const ::testing::TestInfo&) override {
    auto changed = testsupport::GlobalsGuard::putBack(before_);
    // Owned by objects that clear them when they go; one left set outlived its test.
    if (velora::Velora::current()) changed.emplace_back("the current framework");
    if (&velora::Clock::current() != clock_) changed.emplace_back("the current clock");
    if (gameDisplay::GameDisplay::instance) changed.emplace_back("GameDisplay::instance");
    if (gameDisplay::GameDisplay::interstitialCap)
      changed.emplace_back("GameDisplay::interstitialCap");
    if (MainVelora::storage) changed.emplace_back("MainVelora::storage");
    if (changed.empty()) return;
    std::string names;
    for (const auto& n : changed) names += (names.empty() ? "" : ", ") + n;
    ADD_FAILURE() << "The test left app-wide state changed: " << names
                  << ". Hold a testsupport::GlobalsGuard while changing it.";
  }

 private:
  testsupport::GlobalsGuard::State before_;
  velora::Clock* clock_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverCheck);
  return RUN_ALL_TESTS();
}
