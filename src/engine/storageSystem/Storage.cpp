#include "engine/storageSystem/Storage.h"

#include <algorithm>
#include <stdexcept>

#include "engine/storageSystem/SavedNumbers.h"

namespace engine::storageSystem {

Storage::Storage(std::string name)
    : Storage(std::move(name), platform::PersistentStore::defaultStore()) {}

Storage::Storage(std::string name, platform::PersistentStore& store)
    : name_(std::move(name)), saver_(store) {}

void Storage::add(const std::string& recordName, IStoreObject& object) {
  if (std::find(names_.begin(), names_.end(), recordName) != names_.end()) {
    throw std::runtime_error("Storage.add(): this name has already used.");
  }
  names_.push_back(recordName);
  objects_.push_back(&object);
}

void Storage::add(const std::string& recordName, std::shared_ptr<IStoreObject> object) {
  add(recordName, *object);
  owned_.push_back(std::move(object));
}

bool Storage::store() {
  saver_.clearDataBufer();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Data data(names_[i]);
    objects_[i]->onStore(data);
    saver_.addData(std::move(data));
  }
  return saver_.save(name_);
}

void Storage::setProgressRecords(std::vector<std::string> recordNames) {
  progressRecords_ = std::move(recordNames);
}

namespace {

bool holdsAmount(const StoreValue& v) {
  if (const double* d = v.number()) return isAmount(*d);
  if (const StoreList* l = v.list())
    return std::any_of(l->begin(), l->end(), [](const StoreValue& e) { return holdsAmount(e); });
  return false;
}

}  // namespace

bool Storage::progressUsable() const {
  for (const std::string& name : progressRecords_)
    if (const Data* data = saver_.getData(name))
      for (const StoreValue& v : data->getValues())
        if (holdsAmount(v)) return true;
  return false;
}

void Storage::restore() {
  saver_.load(name_);
  // Every value falling back on its own would start a new game in silence, and its first save
  // would replace the old one: a store that saved no usable progress is kept aside as a whole.
  if (!progressRecords_.empty() && !saver_.getBuffer().empty() && !progressUsable()) {
    std::string names;
    for (const std::string& n : progressRecords_)
      names += (names.empty() ? "\"" : ", \"") + n + "\"";
    saver_.putAside(name_, "no number in " + names + " can be used",
                    platform::Unusable::WholeStore);
    saver_.clearDataBufer();
    return;
  }
  std::string unusable;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const Data* data = saver_.getData(names_[i]);
    if (!data) continue;
    RefusedNumbers refused;
    objects_[i]->onRestore(*data);
    if (data->wrongKindReads() > 0 || refused.count() > 0)
      unusable += (unusable.empty() ? "\"" : ", \"") + names_[i] + "\"";
  }
  // The objects kept what they had for those values, and the next save writes over them: the
  // saved content is kept for the player.
  if (!unusable.empty())
    saver_.putAside(name_, "values of the wrong kind or out of range in " + unusable,
                    platform::Unusable::SomeValues);
}

}  // namespace engine::storageSystem
