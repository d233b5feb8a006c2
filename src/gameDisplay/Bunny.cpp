/*
 * Shows a touchable picture and takes it off for good in one of two ways: the player touches it,
 * or the list of bunnies found earlier arrives on the informator and contains its id. A touch also
 * publishes the id there for others to count.
 */
#include "gameDisplay/Bunny.h"

#include "Main.h"
#include "TextureStorage.h"
#include "engine/Informator.h"
#include "gameDisplay/BunnyIds.h"
#include "gameDisplay/InformatorNames.h"
#include "velora/TouchEvent.h"

namespace gameDisplay {

namespace {
std::shared_ptr<velora::Texture> pictureOf(const std::string& kind) {
  if (kind == BunnyIds::NIGHT) return TextureStorage::tBunny2();
  if (kind == BunnyIds::WHITE) return TextureStorage::tBunny3();
  return TextureStorage::tBunny1();
}
}  // namespace

Bunny::Bunny(std::string bunnyId, const std::string& kind, engine::Informator& informator)
    : bunnyId_(std::move(bunnyId)),
      informator_(informator),
      img_(std::make_shared<velora::Image>(pictureOf(kind))) {
  img_->setScale(Main::scaleHDtoCD);
  img_->addEventListener(velora::TouchEvent::TOUCH, this, &Bunny::onImageTouch);
  addChild(img_);
  // Built before the store is restored: the restore tells which bunnies were found before.
  informator_.addEventListener(InformatorNames::ALL_TOUCHED_BUNNIES, this,
                               &Bunny::onAllTouchedBunnies);
}

// The informator outlives the bunny, so a listener left behind would call into a destroyed object.
Bunny::~Bunny() { informator_.removeListenersOf(this); }

void Bunny::onImageTouch(velora::Event& e) {
  auto& touch = static_cast<velora::TouchEvent&>(e);
  if (!img_ || !touch.getTouch(img_.get(), velora::TouchPhase::Began)) return;
  // The picture goes first, so the bunny already counts as collected when the id is published.
  takePictureOff();
  informator_.changeValue(InformatorNames::LAST_TOUCHED_BUNNY, bunnyId_);
}

// A value that is not a list is ignored, and a list without this id leaves the picture in place.
void Bunny::onAllTouchedBunnies() {
  const auto found = informator_.getValue(InformatorNames::ALL_TOUCHED_BUNNIES);
  const auto* ids = found.list();
  if (!ids) return;
  for (const auto& id : *ids)
    if (const std::string* s = id.string(); s && *s == bunnyId_) {
      takePictureOff();
      return;
    }
}

// Does nothing the second time, so both paths may call it.
void Bunny::takePictureOff() {
  if (!img_) return;
  img_->removeEventListeners();
  img_->removeFromParent();
  img_.reset();
}

}  // namespace gameDisplay
