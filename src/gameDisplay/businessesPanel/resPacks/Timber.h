/*
 * Gives the timber business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Timber : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xF4B812; }
  std::string getBusinessId() const override { return "timberBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizTimber"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
