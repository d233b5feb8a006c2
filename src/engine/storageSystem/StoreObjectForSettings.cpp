#include "engine/storageSystem/StoreObjectForSettings.h"

#include <string>
#include <vector>

#include "engine/storageSystem/SavedNumbers.h"

namespace engine::storageSystem {

void StoreObjectForSettings::onStore(Data& data) {
  StoreList keys;
  for (const std::string& k : settings_.getKeys()) keys.emplace_back(k);
  StoreList values;
  for (double v : settings_.getValues()) values.emplace_back(v);
  data.putArray("keys", std::move(keys));
  data.putArray("values", std::move(values));
}

void StoreObjectForSettings::onRestore(const Data& data) {
  const StoreList* keys = data.getArray("keys");
  const StoreList* values = data.getArray("values");
  if (!keys || !values) return;
  // Pairs stay positional; a pair whose key is not a text or whose value is not a number is
  // dropped rather than shifting the pairs after it.
  std::vector<std::string> k;
  std::vector<double> v;
  const std::size_t n = std::min(keys->size(), values->size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string* key = (*keys)[i].string();
    const double* value = (*values)[i].number();
    if (!accepted(key && value)) continue;
    k.push_back(*key);
    v.push_back(*value);
  }
  settings_.setValues(k, v);
}

}  // namespace engine::storageSystem
