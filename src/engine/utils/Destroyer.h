#pragma once
// Explicit teardown of display trees, keeping the textures shared between views alive.
#include <memory>

#include "velora/DisplayObject.h"
#include "velora/Image.h"
#include "velora/Sprite.h"
#include "velora/Texture.h"

namespace engine::utils {

class Destroyer {
 public:
  // Tears down the whole subtree depth first, then detaches and disposes the sprite.
  static void destroySprite(velora::Sprite* sprite, bool disposeTextures = true);
  static void destroyImage(velora::Image* image, bool disposeTexture = true);
  static void destroyOther(velora::DisplayObject* object);

  // Marks a texture as shared for the whole run: no teardown disposes it or its sub-textures.
  // The picture cache's textures are kept without being marked.
  static void keepTexture(const std::shared_ptr<velora::Texture>& texture);
  static bool isKeptTexture(const velora::Texture* texture);

 private:
  static void clearAndDetach(velora::DisplayObject* object);
};

}  // namespace engine::utils
