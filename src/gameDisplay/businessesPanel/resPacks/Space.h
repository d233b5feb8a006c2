/*
 * Gives the space business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Space : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xDC287E; }
  std::string getBusinessId() const override { return "spaceBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizSpace"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
