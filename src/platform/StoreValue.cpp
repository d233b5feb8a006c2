/*
 * Compares two value trees by kind first and then by content, descending into lists element by
 * element.
 */
#include "platform/StoreValue.h"

#include <bit>
#include <cstdint>

namespace platform {

bool StoreValue::sameAs(const StoreValue& o) const {
  // Past this line both sides hold the same kind, so the accessors called on o below can't return
  // nullptr.
  if (v_.index() != o.v_.index()) return false;
  if (const double* d = number()) {
    return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(*o.number());
  }
  if (const bool* b = boolean()) return *b == *o.boolean();
  if (const std::string* s = string()) return *s == *o.string();
  if (const StoreList* l = list()) {
    const StoreList& ol = *o.list();
    if (l->size() != ol.size()) return false;
    for (std::size_t i = 0; i < l->size(); ++i) {
      if (!(*l)[i].sameAs(ol[i])) return false;
    }
    return true;
  }
  return true;  // both none
}

}  // namespace platform
