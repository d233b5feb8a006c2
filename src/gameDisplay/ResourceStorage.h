#pragma once
// The player's stock of goods, kinds kept in the order in which each first arrived.
#include <string>
#include <vector>

#include "engine/storageSystem/IStoreObject.h"
#include "velora/Event.h"

namespace gameDisplay {

class ResourceStorage : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string RESOURCES_CHANGED = "resourcesChanged";
  static inline const std::string NEW_RESOURCE_ADDED = "newResourceAdded";

  ResourceStorage() = default;

  // Adds any amount, without a sign test; a kind seen for the first time is appended and
  // announced with "newResourceAdded" before "resourcesChanged".
  void addResource(const std::string& type, double amount);
  // Takes the amount only when the kind is present and enough of it is there; otherwise
  // changes and sends nothing. An absent kind fails even for 0.
  bool getResource(const std::string& type, double amount);
  // 0 for a kind not present.
  double getResourceInfo(const std::string& type) const;
  const std::vector<std::string>& getResourceTypes() const { return aResourcesTypes_; }

  void onStore(engine::storageSystem::Data& data) override;
  // Replaces the stock with the saved one, silently; a damaged record keeps what it can.
  void onRestore(const engine::storageSystem::Data& data) override;

 private:
  // Index of the kind, or -1.
  int indexOf(const std::string& type) const;

  std::vector<std::string> aResourcesTypes_;
  std::vector<double> aResources_;
};

}  // namespace gameDisplay
