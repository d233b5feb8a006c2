#include "engine/storageSystem/SavedNumbers.h"

namespace engine::storageSystem {

namespace {
// The innermost count open; restores run on the one game thread.
RefusedNumbers* current = nullptr;
}  // namespace

RefusedNumbers::RefusedNumbers() : outer_(current) { current = this; }

RefusedNumbers::~RefusedNumbers() { current = outer_; }

void RefusedNumbers::note() {
  if (current) ++current->count_;
}

}  // namespace engine::storageSystem
