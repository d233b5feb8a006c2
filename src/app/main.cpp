// The game's executable: window, renderer and main loop.
#include "velora/App.h"
#include "velora/TestScene.h"

int main(int, char**) {
  velora::App app;
  return app.run([](velora::Velora& v) { velora::TestScene::build(v); });
}
