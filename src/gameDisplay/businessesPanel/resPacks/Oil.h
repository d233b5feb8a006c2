/*
 * Gives the oil business its id, main colour and full picture name by overriding ResPack's
 * getters, without own state.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Oil : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xFFB512; }
  std::string getBusinessId() const override { return "oilBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizOil"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
