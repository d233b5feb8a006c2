// Opening web pages: only http and https reach the browser.
#include <gtest/gtest.h>

#include <memory>

#include "platform/RecordingUrlOpener.h"
#include "platform/Url.h"

namespace {

// The opener is shared by the whole process, so the destructor clears it for later tests. browser
// is initialised before the constructor's body runs, although it is declared below it.
struct UrlFixture : ::testing::Test {
  UrlFixture() { platform::Url::setOpener(browser); }
  ~UrlFixture() override { platform::Url::setOpener(nullptr); }
  std::shared_ptr<platform::RecordingUrlOpener> browser =
      std::make_shared<platform::RecordingUrlOpener>();
};

TEST_F(UrlFixture, OnlyWebAddressesReachTheBrowser) {
  struct Case {
    const char* address;
    bool opened;
  } cases[] = {
      {"https://example.test/technologies/partner-sites", true},
      {"http://example.test/", true},
      {"HTTPS://EXAMPLE.TEST/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.test", false},
      {"intent://scan/#Intent;end", false},
      {"example.test", false},
      {"https://exa mple.test/", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(platform::Url::open(c.address), c.opened) << c.address;
    if (c.opened) expected.push_back(c.address);
  }
  EXPECT_EQ(browser->opened(), expected);
}

TEST_F(UrlFixture, BrowserThatCannotOpenIsReported) {
  browser->setAnswer(false);
  EXPECT_FALSE(platform::Url::open("https://example.test/"));
  // The one recorded address shows that the false came from the browser's answer and not from the
  // address check.
  EXPECT_EQ(browser->opened().size(), 1u);
}

}  // namespace
