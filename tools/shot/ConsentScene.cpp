#include "shot/ConsentScene.h"

#include <memory>

#include "Main.h"
#include "platform/FakeHttp.h"
#include "platform/RecordingUrlOpener.h"
#include "platform/Url.h"

namespace shot {

void ConsentScene::build(velora::Velora& v) {
  auto http = std::make_shared<platform::FakeHttp>();
  http->respond(R"({"is_request_in_eea_or_unknown": true})");
  platform::Http::setDefault(http);
  // A tap on the privacy button in a shot opens no browser.
  platform::Url::setOpener(std::make_shared<platform::RecordingUrlOpener>());
  // The stage holds the root.
  Main::start(v);
}

}  // namespace shot
