#pragma once
// One attribute row of the creator: its name, its points and a drag slider.
#include <memory>
#include <string>

#include "engine/forOrvoEngine/SeekLine.h"
#include "velora/Sprite.h"
#include "velora/TextField.h"

namespace gameDisplay::filmsPanel::filmCreatorPanel {

class FilmAttributeView : public velora::Sprite {
 public:
  static constexpr const char* POSITION_CHANGED = "positionChanged";
  static constexpr double WIDTH = 75;
  // The width kept for the points ("100") and a gap before them.
  static constexpr double POINTS_ROOM = 16;
  FilmAttributeView(const std::string& attributeId, const std::string& attributeName);
  const std::string& getAttributeId() const { return attributeId_; }
  // A position of -1 leaves the slider where it is.
  void setValues(int points, double position = -1);
  double getPosition() const { return line_->getPosition(); }
  // Moves the slider as a drag does, with its event.
  void dragTo(double position);
  const velora::TextField& pointsText() const { return *points_; }
  void destroy();

 private:
  std::string attributeId_;
  std::shared_ptr<velora::TextField> name_, points_;
  std::shared_ptr<engine::forOrvoEngine::SeekLine> line_;
};

}  // namespace gameDisplay::filmsPanel::filmCreatorPanel
