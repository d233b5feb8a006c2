/*
 * Gives the robots business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Robots : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xFF910C; }
  std::string getBusinessId() const override { return "robotsBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizRobots"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
