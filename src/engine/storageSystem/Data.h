#pragma once
// One saved record: keys in the order written, each with its value; the first occurrence wins.
#include <string>
#include <vector>

#include "platform/StoreValue.h"

namespace engine::storageSystem {

using platform::StoreList;
using platform::StoreValue;

class Data {
 public:
  explicit Data(std::string name);
  // Keys and values pair by position; an unpaired tail is dropped.
  Data(std::string name, std::vector<std::string> keys, std::vector<StoreValue> values);

  const std::string& getName() const { return name_; }
  const std::vector<std::string>& getKeys() const { return keys_; }
  const std::vector<StoreValue>& getValues() const { return values_; }

  void putNumber(const std::string& key, double number);
  void putBoolean(const std::string& key, bool flag);
  // An absent text is stored as none.
  void putString(const std::string& key, const std::string& text);
  void putNone(const std::string& key);
  // A list; none when the sub-object has no array.
  void putArray(const std::string& key, const StoreValue& listOrNone);
  void putArray(const std::string& key, StoreList list) {
    putArray(key, StoreValue(std::move(list)));
  }

  // Absent key (or a value of another kind): NaN, false, none, none.
  double getNumber(const std::string& key) const;
  bool getBoolean(const std::string& key) const;
  // The number, or none when absent or of another kind.
  const double* findNumber(const std::string& key) const;
  // none when absent or not a text.
  const std::string* getString(const std::string& key) const;
  // none when absent or not a list.
  const StoreList* getArray(const std::string& key) const;
  // The raw first value of the key (none when absent).
  const StoreValue& getValue(const std::string& key) const;

  bool checkAvailability(const std::string& key) const;
  void destroy();

  // How many reads above found their key holding a value of another kind (none aside).
  int wrongKindReads() const { return wrongKindReads_; }

 private:
  // The first value of the key as T; counts a present value of another kind.
  template <class T>
  const T* getAs(const std::string& key, const T* (StoreValue::*as)() const) const;

  std::string name_;
  std::vector<std::string> keys_;
  std::vector<StoreValue> values_;
  mutable int wrongKindReads_ = 0;
};

}  // namespace engine::storageSystem
