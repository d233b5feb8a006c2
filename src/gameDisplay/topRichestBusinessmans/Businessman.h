#pragma once
// One entry of the richest-businessmen ranking: a rival whose capital moves at random, or the
// player.
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "velora/Event.h"

namespace gameDisplay::topRichestBusinessmans {

class Businessman : public velora::EventDispatcher, public engine::storageSystem::IWithDataArray {
 public:
  static inline const std::string CHANGED = "changedBusinessman";

  Businessman(std::string id, std::string name, std::string companyName, double capital,
              double luck, double maxIncrement, double maxDecrement, bool isPlayer = false);

  // Sets both names and sends "changedBusinessman".
  void change(const std::string& name, const std::string& companyName);

  // Takes that many random steps, each on the result of the one before, and records the change.
  void updateCapitalByCoef(int steps);
  // One random step: a rise with the chance of luck percent, else a fall; capped at 10^57.
  void updateCapital();
  // The player's update: the new capital as it is, no cap, no chance.
  void updateCapitalByNewValue(double capital);

  const std::string& getId() const { return id_; }
  const std::string& getName() const { return name_; }
  const std::string& getCompanyName() const { return companyName_; }
  double getCapital() const { return capital_; }
  // NaN until the first update.
  double getLastDollarIncrement() const { return lastDollarIncrement_; }
  double getLastPercentIncrement() const { return lastPercentIncrement_; }
  bool isPlayer() const { return isPlayer_; }

  // [capital]
  platform::StoreValue getDataArray() const override;
  // Takes the capital from a finite number in the first place; anything else keeps it.
  void setDataArray(const platform::StoreValue& array) override;

 private:
  void recordChange(double before);

  std::string id_;
  std::string name_;
  std::string companyName_;
  double capital_;
  double luck_;
  double maxIncrement_;
  double maxDecrement_;
  double lastDollarIncrement_;
  double lastPercentIncrement_;
  bool isPlayer_;
};

}  // namespace gameDisplay::topRichestBusinessmans
