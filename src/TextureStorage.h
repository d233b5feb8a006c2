#pragma once
// The pictures many views show, by name, at the size they are drawn for; the framework's picture
// cache makes each on first use and keeps it for the run.
#include <memory>

#include "velora/Texture.h"

class TextureStorage {
 public:
  TextureStorage() = delete;

  static std::shared_ptr<velora::Texture> tStar();
  static std::shared_ptr<velora::Texture> tParking();
  static std::shared_ptr<velora::Texture> tLamppost();
  static std::shared_ptr<velora::Texture> tPricer();
  static std::shared_ptr<velora::Texture> tShopCircle();
  static std::shared_ptr<velora::Texture> tBunny1();
  static std::shared_ptr<velora::Texture> tBunny2();
  static std::shared_ptr<velora::Texture> tBunny3();

  // Whether a getter has made its texture yet (for checks of the lazy creation).
  static bool isMade(const char* picture);
  // Empties the picture cache (tests start each run afresh).
  static void resetForTests();
};
