/*
 * Gives the rent business its id, main colour and full picture name by overriding ResPack's
 * getters, without own state.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Rent : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0x30BBEB; }
  std::string getBusinessId() const override { return "rentBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizRent"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
