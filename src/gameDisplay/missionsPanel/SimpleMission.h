/*
 * Declares a mission whose lasting state is two flags, completed and prize received; play takes it
 * from neither, to the first, to both. The setters only fill fields, which create then turns into
 * a row. Only the two flags go into the data array, so texts, prize and target must be supplied
 * again on each run.
 */
#pragma once
// A one-shot mission: one target, one prize, then done.
#include <cstdint>
#include <memory>
#include <string>

#include "gameDisplay/missionsPanel/Mission.h"

namespace gameDisplay {
class LevelAndXp;
}

namespace gameDisplay::missionsPanel {

class SimpleMission : public Mission {
 public:
  SimpleMission(std::string id, double width, engine::Counter& money, engine::Counter& stars,
                engine::Informator& board,
                engine::gameFeatures::notificationDirector::NotificationDirector& banners,
                engine::gameFeatures::animations::ExpansionAndMoving& burst,
                LevelAndXp* levelAndXp = nullptr);
  ~SimpleMission() override;

  void setTexts(const std::string& title, const std::string& description,
                std::shared_ptr<velora::Texture> picture, std::uint32_t color);
  void setPrize(double money, int stars, int xp = 0);
  // Holds a single target: a second call replaces the first.
  void addTarget(const std::string& name, double value, const std::string& comparison);

  void create() override;
  bool isPrizeAwaits() const override { return completed_ && !prizeReceived_; }
  bool isCompleted() const { return completed_; }
  bool isPrizeReceived() const { return prizeReceived_; }
  platform::StoreValue getDataArray() const override;
  void setDataArray(const platform::StoreValue& array) override;
  void destroy() override;

 private:
  void test();
  void stopListening();
  void complete();
  void onOkTouched() override;

  // These hide the base's private fields of the same names: here they are the source texts and
  // picture, there the display objects built from them.
  std::string title_, description_;
  std::shared_ptr<velora::Texture> picture_;
  std::uint32_t color_ = 0x444444;
  double prizeMoney_ = 0;
  int prizeStars_ = 0;
  int prizeXp_ = 0;
  std::string targetName_;
  double targetValue_ = 0;
  std::string comparison_ = ">=";
  bool completed_ = false;
  bool prizeReceived_ = false;
  // True only while a listener is registered, which lets destroy and the destructor both call
  // stopListening.
  bool listening_ = false;
  bool created_ = false;
};

}  // namespace gameDisplay::missionsPanel
