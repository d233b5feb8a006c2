#pragma once
// A burst of small pictures that spread around a point and then fly to a target.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "velora/Geometry.h"
#include "velora/Sprite.h"

namespace velora {
class Image;
class Juggler;
class Texture;
}  // namespace velora

namespace engine::gameFeatures::animations {

class ExpansionAndMoving : public velora::Sprite {
 public:
  static constexpr double BASE_SPREAD = 20;
  static constexpr double SPREAD_PER_COPY = 5;

  explicit ExpansionAndMoving(velora::Juggler& clock);
  ~ExpansionAndMoving() override;

  void addTexture(std::shared_ptr<velora::Texture> texture, const std::string& key,
                  double scale = 1, double maxSpread = 100);
  void setDefaultStartPoint(velora::Point p) { startPoint_ = p; }
  void setFinishPoint(velora::Point p) { finishPoint_ = p; }
  // num copies of the picture under textureKey; an unknown key does nothing.
  void anim(const std::string& textureKey, int num, std::optional<velora::Point> startPoint = {},
            std::optional<velora::Point> finishPoint = {}, double scaleImg = 1);

  // How far a burst of num copies spreads with that largest spread.
  static double spread(int num, double maxSpread);

 private:
  struct TextureData {
    std::string key;
    std::shared_ptr<velora::Texture> texture;
    double scale, maxSpread;
  };
  struct Burst;
  void fly(const std::shared_ptr<Burst>& burst);
  void finish(const std::shared_ptr<Burst>& burst);

  velora::Juggler& clock_;
  std::vector<TextureData> aTexturesData_;
  velora::Point startPoint_, finishPoint_;
  std::vector<std::shared_ptr<Burst>> bursts_;
};

}  // namespace engine::gameFeatures::animations
