/*
 * Gives the processor business its id, main colour and full picture name through ResPack's virtual
 * getters, with no state added.
 */
#pragma once
#include "gameDisplay/businessesPanel/ResPack.h"

namespace gameDisplay::businessesPanel::resPacks {

class Processor : public ResPack {
 public:
  std::uint32_t getMainColor() const override { return 0xE49F1E; }
  std::string getBusinessId() const override { return "processorBusiness"; }

 protected:
  std::string fullPicture() const override { return "bizProcessor"; }
};

}  // namespace gameDisplay::businessesPanel::resPacks
