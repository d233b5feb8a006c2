/*
 * Converts between the buffered records and one nested list per store. save writes that shape and
 * readRecords checks it on the way back, accepting all records or none. index_ maps each name to a
 * buffer position, and stays right because records are only replaced in place, appended, or
 * cleared all at once together with it.
 */
#include "engine/storageSystem/DataSaver.h"

#include <optional>

namespace engine::storageSystem {

namespace {

// The records of a store's content ("aSimpleData": one [name, keys, values] per record), or
// nothing with the reason when they cannot be used.
std::optional<std::vector<Data>> readRecords(StoreValue& content, std::string& why) {
  StoreList* elements = content.list();
  if (!elements) {
    why = "it holds no list of records";
    return std::nullopt;
  }
  std::vector<Data> records;
  records.reserve(elements->size());
  std::unordered_map<std::string, bool> seen;
  seen.reserve(elements->size());
  for (StoreValue& element : *elements) {
    StoreList* parts = element.list();
    // Each pointer from here on is null once an earlier check has failed, so the one test of
    // values below also covers a bad name or key list.
    const std::string* name = parts && parts->size() == 3 ? (*parts)[0].string() : nullptr;
    const StoreList* keys = name ? (*parts)[1].list() : nullptr;
    StoreList* values = keys ? (*parts)[2].list() : nullptr;
    if (!values || keys->size() != values->size()) {
      why = "a record of the wrong shape";
      return std::nullopt;
    }
    if (!seen.emplace(*name, true).second) {
      why = "the record \"" + *name + "\" is there twice";
      return std::nullopt;
    }
    std::vector<std::string> keyTexts;
    keyTexts.reserve(keys->size());
    for (const StoreValue& k : *keys) {
      if (!k.isString()) {
        why = "a key of the record \"" + *name + "\" is no text";
        return std::nullopt;
      }
      keyTexts.push_back(*k.string());
    }
    // Moves the values out of content, which load does not use again, even when a later record is
    // refused.
    records.emplace_back(*name, std::move(keyTexts), std::move(*values));
  }
  return records;
}

}  // namespace

void DataSaver::addData(Data data) {
  // For a name already present emplace keeps the old position: with a and b buffered, a second a
  // replaces slot 0 and b stays at 1.
  auto [it, added] = index_.emplace(data.getName(), buffer_.size());
  if (!added) {
    buffer_[it->second] = std::move(data);
    return;
  }
  buffer_.push_back(std::move(data));
}

const Data* DataSaver::getData(const std::string& name) const {
  auto it = index_.find(name);
  // The pointer leads into buffer_, so a later addData or clearDataBufer can invalidate it.
  return it == index_.end() ? nullptr : &buffer_[it->second];
}

void DataSaver::clearDataBufer() {
  for (Data& d : buffer_) d.destroy();
  buffer_.clear();
  index_.clear();
}

void DataSaver::load(const std::string& storeName) {
  std::optional<StoreValue> content = store_.read(storeName);
  if (!content) return;
  std::string why;
  std::optional<std::vector<Data>> records = readRecords(*content, why);
  clearDataBufer();
  if (!records) {
    store_.putAside(storeName, why, platform::Unusable::WholeStore);
    return;
  }
  for (Data& d : *records) addData(std::move(d));
}

bool DataSaver::save(const std::string& storeName) {
  StoreList records;
  records.reserve(buffer_.size());
  for (const Data& d : buffer_) {
    StoreList keys(d.getKeys().begin(), d.getKeys().end());
    records.push_back(StoreList{d.getName(), std::move(keys), d.getValues()});
  }
  return store_.write(storeName, StoreValue(std::move(records)));
}

}  // namespace engine::storageSystem
