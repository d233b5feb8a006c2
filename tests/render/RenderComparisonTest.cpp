// The game's screens drawn with the software renderer and with opengl, a player's renderer,
// frame for frame: they must look the same.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "render/RenderTarget.h"
#include "shot/Shot.h"
#include "support/GlobalsGuard.h"
#include "support/PictureDifference.h"

using rendertest::SurfacePtr;
using shot::Step;
using velora::RendererKind;

namespace {

// Each scene stands by itself; the steps play on from there.
struct SceneCase {
  const char* name;
  const char* scene;
  std::vector<Step> steps;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

const SceneCase kScenes[] = {
    {"gameThreeSecondsIn", "game", {Step::wait(3000)}},
    {"unlockCaptions", "businesses", {Step::wait(500)}},
    {"bankPage", "bank", {}},
    {"marketPage", "market", {}},
    {"magazinePage", "vorbis", {}},
    {"missionsPage", "missions", {}},
    {"businessCard", "businessCard", {Step::wait(800)}},
    {"settings", "settings", {Step::wait(800)}},
    {"threeGifts", "gifts", {Step::wait(800)}},
    {"cryptoExchange", "mining", {Step::wait(3000)}},
    {"pyramid", "pyramid", {Step::wait(800)}},
    {"filmStudio", "films", {Step::wait(800)}},
};

// More differing pixels than this, beyond anti-aliasing, is a picture that differs.
constexpr double kFuzz = 0.12, kMostDiffering = 0.005;

class RenderComparisonTest : public testing::TestWithParam<SceneCase> {};

TEST_P(RenderComparisonTest, OpenglDrawsWhatSoftwareDraws) {
  SKIP_WITHOUT_DISPLAY(RendererKind::OpenGl);
  testsupport::GlobalsGuard globals;  // the shot sets up a whole game
  const SceneCase& c = GetParam();
  std::string error;
  shot::Shot::Options options;
  options.scene = c.scene;
  auto s = shot::Shot::open(options, error);
  ASSERT_NE(s, nullptr) << error;
  for (const Step& step : c.steps) s->play(step);
  SurfacePtr soft(s->render(RendererKind::Software)), gpu(s->render(RendererKind::OpenGl));
  ASSERT_NE(soft, nullptr) << SDL_GetError();
  ASSERT_NE(gpu, nullptr) << SDL_GetError();
  auto d = testsupport::comparePictures(soft.get(), gpu.get(), kFuzz);
  std::printf("%s: %ld of %ld pixels differ (%.3f %%)\n", c.name, d.differing, d.pixels,
              100 * d.share());
  EXPECT_LE(d.share(), kMostDiffering) << d.differing << " pixels differ";
  if (d.share() > kMostDiffering) {
    auto base = std::filesystem::temp_directory_path() / (std::string("render-") + c.name);
    IMG_SavePNG(soft.get(), (base.string() + "-software.png").c_str());
    IMG_SavePNG(gpu.get(), (base.string() + "-opengl.png").c_str());
    std::printf("pictures: %s-*.png\n", base.string().c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderComparisonTest, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
