#include "engine/storageSystem/DataSaver.h"

namespace engine::storageSystem {

void DataSaver::addData(Data data) {
  for (Data& d : buffer_) {
    if (d.getName() == data.getName()) {
      d = std::move(data);
      return;
    }
  }
  buffer_.push_back(std::move(data));
}

const Data* DataSaver::getData(const std::string& name) const {
  for (const Data& d : buffer_) {
    if (d.getName() == name) return &d;
  }
  return nullptr;
}

void DataSaver::clearDataBufer() {
  for (Data& d : buffer_) d.destroy();
  buffer_.clear();
}

void DataSaver::load(const std::string& storeName) {
  // The content is the store's entry "aSimpleData": one [name, keys, values] per record.
  std::optional<StoreValue> content = store_.read(storeName);
  if (!content || !content->isList()) return;
  clearDataBufer();
  for (const StoreValue& element : *content->list()) {
    const StoreList* parts = element.list();
    if (!parts || parts->size() != 3) continue;
    const std::string* name = (*parts)[0].string();
    const StoreList* keys = (*parts)[1].list();
    const StoreList* values = (*parts)[2].list();
    if (!name || !keys || !values) continue;
    std::vector<std::string> keyTexts;
    keyTexts.reserve(keys->size());
    bool textKeys = true;
    for (const StoreValue& k : *keys) {
      if (!k.isString()) {
        textKeys = false;
        break;
      }
      keyTexts.push_back(*k.string());
    }
    if (!textKeys) continue;
    addData(Data(*name, std::move(keyTexts), *values));
  }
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
