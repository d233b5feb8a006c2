/*
 * Gives the metal business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Metal : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0x05AEEC; }
  std::string getBusinessId() const override { return "metalBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizMetal"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
