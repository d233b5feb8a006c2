// Every scene of the screenshot tool, taken without any step in every language, shows what it
// is about: a scene whose page never came up shows the bare game screen instead.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "render/RenderTarget.h"
#include "shot/SceneRegistry.h"
#include "shot/Shot.h"
#include "support/GlobalsGuard.h"
#include "support/PictureDifference.h"

using rendertest::SurfacePtr;
using velora::RendererKind;

namespace {

// The game screen as it starts, and the scene that is that screen by design.
const char* const kBareGame = "game";
const std::set<std::string> kGameScreenByDesign = {kBareGame};

const std::string kLanguages[] = {"en", "ru", "es"};

// A page, overlay or sheet changes far more of the screen than this; the game screen taken a
// moment later changes only its moving bars and figures.
constexpr double kFuzz = 0.12, kLeastDiffering = 0.05;

SurfacePtr take(const std::string& scene, const std::string& lang) {
  testsupport::GlobalsGuard globals;  // a shot sets up a whole game
  shot::Shot::Options options;
  options.scene = scene;
  options.lang = lang;
  std::string error;
  auto s = shot::Shot::open(options, error);
  if (!s) {
    ADD_FAILURE() << scene << ": " << error;
    return nullptr;
  }
  SurfacePtr picture(s->render(RendererKind::Software));
  if (!picture) ADD_FAILURE() << scene << ": " << SDL_GetError();
  return picture;
}

class SceneSheetTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {
 protected:
  static SDL_Surface* bareGame(const std::string& lang) {
    static std::map<std::string, SurfacePtr> pictures;
    auto& p = pictures[lang];
    if (!p) p = take(kBareGame, lang);
    return p.get();
  }
};

TEST_P(SceneSheetTest, ShowsMoreThanTheBareGameScreen) {
  const auto& [scene, lang] = GetParam();
  SurfacePtr picture = take(scene, lang);
  ASSERT_NE(picture, nullptr);
  if (kGameScreenByDesign.count(scene)) return;
  SDL_Surface* bare = bareGame(lang);
  ASSERT_NE(bare, nullptr);
  const auto d = testsupport::comparePictures(bare, picture.get(), kFuzz);
  std::printf("%s in %s: %.1f %% of the pixels differ from the bare game screen\n", scene.c_str(),
              lang.c_str(), 100 * d.share());
  EXPECT_GT(d.share(), kLeastDiffering)
      << scene << " in " << lang << " differs from the bare game screen in " << d.differing
      << " of " << d.pixels << " pixels: its screen is not up when it is taken";
  if (d.share() <= kLeastDiffering) {
    auto path = std::filesystem::temp_directory_path() / ("sheet-" + scene + "-" + lang + ".png");
    IMG_SavePNG(picture.get(), path.string().c_str());
    std::printf("picture: %s\n", path.string().c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSheetTest,
                         testing::Combine(testing::ValuesIn(shot::SceneRegistry::names()),
                                          testing::ValuesIn(kLanguages)),
                         [](const auto& info) {
                           return std::get<0>(info.param) + "_" + std::get<1>(info.param);
                         });

}  // namespace
