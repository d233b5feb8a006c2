/*
 * Gives the wood business its id, main colour and full picture name by overriding ResPack's
 * getters, without own state.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Wood : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xC28259; }
  std::string getBusinessId() const override { return "woodBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizWood"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
