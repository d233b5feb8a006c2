/*
 * Tears display trees down from the leaves up. destroySprite empties a sprite child by child,
 * recursing into nested sprites, and the sprite, image and other paths finish in clearAndDetach.
 * Textures go only with images, and isKeptTexture spares those in the picture cache or in the
 * process-wide set filled by keepTexture, so a shared texture must be marked before a view showing
 * it is torn down.
 */
#include "engine/utils/Destroyer.h"

#include <cassert>
#include <unordered_set>

#include "engine/utils/IDestroyable.h"
#include "velora/PictureCache.h"

namespace engine::utils {

namespace {

std::unordered_set<const velora::Texture*>& keptTextures() {
  static std::unordered_set<const velora::Texture*> kept;
  return kept;
}

}  // namespace

void Destroyer::keepTexture(const std::shared_ptr<velora::Texture>& texture) {
  if (texture) keptTextures().insert(texture.get());
}

bool Destroyer::isKeptTexture(const velora::Texture* texture) {
  if (!texture) return false;
  if (velora::PictureCache::holds(texture)) return true;
  const auto& kept = keptTextures();
  if (kept.count(texture)) return true;
  // Marking an atlas also covers the regions cut from it, since they lead back to the same root.
  auto root = texture->root();
  return root && kept.count(root.get());
}

void Destroyer::clearAndDetach(velora::DisplayObject* object) {
  // The parent may hold the last reference; keep the object until it is disposed.
  auto keep = object->self();
  object->setMask(nullptr);
  object->removeEventListeners();
  object->removeFromParent();
  object->dispose();
}

void Destroyer::destroySprite(velora::Sprite* sprite, bool disposeTextures) {
  if (!sprite) return;
  auto keep = sprite->self();
  // Index 0 is read again each round because every branch takes that child off the sprite.
  while (sprite->numChildren() > 0) {
    std::shared_ptr<velora::DisplayObject> child = sprite->childAt(0);
    // Tested before Image and Sprite, since a self-destroying view may be one of those too and its
    // own destroy() must run; disposeTextures does not reach it.
    if (auto* d = dynamic_cast<IDestroyable*>(child.get())) {
      d->destroy();
      if (sprite->getChildIndex(child.get()) >= 0) {
        // destroy() must detach; take it off here so the walk always moves on.
        assert(!"IDestroyable::destroy() left the object attached");
        clearAndDetach(child.get());
      }
    } else if (auto* image = dynamic_cast<velora::Image*>(child.get())) {
      destroyImage(image, disposeTextures);
    } else if (auto* inner = dynamic_cast<velora::Sprite*>(child.get())) {
      destroySprite(inner, disposeTextures);
    } else {
      destroyOther(child.get());
    }
  }
  clearAndDetach(sprite);
}

void Destroyer::destroyImage(velora::Image* image, bool disposeTexture) {
  if (!image) return;
  auto keep = image->self();
  const auto& texture = image->texture();
  if (disposeTexture && texture && !isKeptTexture(texture.get())) texture->dispose();
  clearAndDetach(image);
}

void Destroyer::destroyOther(velora::DisplayObject* object) {
  if (object) clearAndDetach(object);
}

}  // namespace engine::utils
