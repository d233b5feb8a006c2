#pragma once
// The player's name and company name, shown on the player card and in the rivals ranking.
#include <cstddef>
#include <string>

#include "engine/storageSystem/IStoreObject.h"
#include "velora/Event.h"

namespace gameDisplay {

class PlayerInfo : public velora::EventDispatcher, public engine::storageSystem::IStoreObject {
 public:
  static inline const std::string CHANGED = "changedPlayerInfo";
  // Longest name kept, in Unicode characters; longer ones are cut.
  static constexpr std::size_t MAX_NAME_LENGTH = 40;

  PlayerInfo(const std::string& name, const std::string& companyName);

  const std::string& getName() const { return name_; }
  const std::string& getCompanyName() const { return companyName_; }
  // Both send "changedPlayerInfo".
  void changeName(const std::string& name);
  void changeCompanyName(const std::string& name);

  void onStore(engine::storageSystem::Data& data) override;
  // Sets both names silently; a key that holds no text keeps the current name.
  void onRestore(const engine::storageSystem::Data& data) override;

  // The first MAX_NAME_LENGTH characters of a UTF-8 text.
  static std::string capName(const std::string& name);

 private:
  std::string name_;
  std::string companyName_;
};

}  // namespace gameDisplay
