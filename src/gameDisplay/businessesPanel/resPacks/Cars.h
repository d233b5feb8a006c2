/*
 * Gives the car business its id, main colour and full picture name by overriding ResPack's
 * getters, without own state.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Cars : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0x25BB95; }
  std::string getBusinessId() const override { return "carBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizCars"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
