#pragma once
// The base of every star-shop item: a list row with an id under which the market saves it.
#include <string>

#include "engine/storageSystem/IWithDataArray.h"
#include "engine/ui/stackScroll/StackScrollItem.h"

namespace gameDisplay::marketPanel::unicalPanel {

class UnicalItem : public engine::ui::stackScroll::StackScrollItem,
                   public engine::storageSystem::IWithDataArray {
 public:
  // An item with the empty id is not saved.
  explicit UnicalItem(std::string id = "") : id_(std::move(id)) {}

  virtual void onStart() {}
  virtual void onShow() {}
  virtual void onHide() {}
  platform::StoreValue getDataArray() const override { return {}; }
  void setDataArray(const platform::StoreValue& array) override { (void)array; }

  const std::string& getId() const { return id_; }

 private:
  std::string id_;
};

}  // namespace gameDisplay::marketPanel::unicalPanel
