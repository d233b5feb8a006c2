/*
 * Keeps a record as two parallel vectors, keys and values, which every put extends together. Puts
 * append without looking for an existing key, while lookups scan from the front, so a repeated key
 * keeps answering with its first value. The typed getters go through getAs, which counts kind
 * mismatches even on const reads; getValue and checkAvailability leave that count alone.
 */
#include "engine/storageSystem/Data.h"

#include <algorithm>
#include <cmath>

namespace engine::storageSystem {

namespace {
// getValue returns a reference, so the answer for an absent key must be an object that outlives
// the call.
const StoreValue NONE;
}

Data::Data(std::string name) : name_(std::move(name)) {}

Data::Data(std::string name, std::vector<std::string> keys, std::vector<StoreValue> values)
    : name_(std::move(name)), keys_(std::move(keys)), values_(std::move(values)) {
  // Keys and values pair by position; an unpaired tail has no meaning.
  const std::size_t n = std::min(keys_.size(), values_.size());
  keys_.resize(n);
  values_.resize(n);
}

void Data::putNumber(const std::string& key, double number) {
  keys_.push_back(key);
  values_.emplace_back(number);
}

void Data::putBoolean(const std::string& key, bool flag) {
  keys_.push_back(key);
  values_.emplace_back(flag);
}

void Data::putString(const std::string& key, const std::string& text) {
  keys_.push_back(key);
  values_.emplace_back(text);
}

void Data::putNone(const std::string& key) {
  keys_.push_back(key);
  values_.emplace_back();
}

void Data::putArray(const std::string& key, const StoreValue& listOrNone) {
  keys_.push_back(key);
  values_.push_back(listOrNone.isList() ? listOrNone : StoreValue());
}

const StoreValue& Data::getValue(const std::string& key) const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return values_[i];
  }
  return NONE;
}

template <class T>
const T* Data::getAs(const std::string& key, const T* (StoreValue::*as)() const) const {
  const StoreValue& v = getValue(key);
  const T* p = (v.*as)();
  // A null pointer can mean absent, none or another kind, and only the last is counted: getNumber
  // on a key holding a text gives NaN and adds 1, on an absent key NaN and adds nothing.
  if (!p && !v.isNone()) ++wrongKindReads_;
  return p;
}

double Data::getNumber(const std::string& key) const {
  const double* d = findNumber(key);
  return d ? *d : std::nan("");
}

const double* Data::findNumber(const std::string& key) const {
  return getAs(key, &StoreValue::number);
}

bool Data::getBoolean(const std::string& key) const {
  const bool* b = getAs(key, &StoreValue::boolean);
  return b ? *b : false;
}

const std::string* Data::getString(const std::string& key) const {
  return getAs(key, &StoreValue::string);
}

const StoreList* Data::getArray(const std::string& key) const {
  return getAs(key, static_cast<const StoreList* (StoreValue::*)() const>(&StoreValue::list));
}

bool Data::checkAvailability(const std::string& key) const {
  for (const std::string& k : keys_) {
    if (k == key) return true;
  }
  return false;
}

// The name and the mismatch count survive; pointers into the values obtained from the getters do
// not.
void Data::destroy() {
  keys_.clear();
  keys_.shrink_to_fit();
  values_.clear();
  values_.shrink_to_fit();
}

}  // namespace engine::storageSystem
