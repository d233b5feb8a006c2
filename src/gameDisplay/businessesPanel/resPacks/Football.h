/*
 * Gives the football business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Football : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0x2AB63D; }
  std::string getBusinessId() const override { return "footballBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizFootball"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
