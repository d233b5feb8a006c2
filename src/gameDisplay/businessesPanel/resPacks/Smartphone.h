/*
 * Gives the smartphone business its id, main colour and full picture name through ResPack's
 * virtual getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Smartphone : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xD72E3A; }
  std::string getBusinessId() const override { return "smartphoneBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizSmartphone"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
