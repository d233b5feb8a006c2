#pragma once
// A small bunny picture hidden in a panel: a touch collects it and it is gone for good.
#include <memory>
#include <string>

#include "velora/Image.h"
#include "velora/Sprite.h"

namespace engine {
class Informator;
}

namespace gameDisplay {

class Bunny : public velora::Sprite {
 public:
  // kind "night" and "white" pick those pictures, anything else the plain one. The board must
  // outlive the bunny.
  Bunny(std::string bunnyId, const std::string& kind, engine::Informator& informator);
  ~Bunny() override;

  const std::string& getBunnyId() const { return bunnyId_; }
  // Null once collected.
  velora::Image* getImage() const { return img_.get(); }
  bool isCollected() const { return img_ == nullptr; }

 private:
  void onImageTouch(velora::Event& e);
  void onAllTouchedBunnies();
  void takePictureOff();

  std::string bunnyId_;
  engine::Informator& informator_;
  std::shared_ptr<velora::Image> img_;
};

}  // namespace gameDisplay
