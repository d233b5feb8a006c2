/*
 * Gives the burger business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Burgers : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0x71BC3C; }
  std::string getBusinessId() const override { return "burgerBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizBurgers"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
