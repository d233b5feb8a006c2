#include "gameDisplay/PlayerInfo.h"

namespace gameDisplay {

using engine::storageSystem::Data;

PlayerInfo::PlayerInfo(const std::string& name, const std::string& companyName)
    : name_(capName(name)), companyName_(capName(companyName)) {}

std::string PlayerInfo::capName(const std::string& name) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Every byte but a continuation byte (10xxxxxx) starts a character.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++chars > MAX_NAME_LENGTH) {
      return name.substr(0, i);
    }
  }
  return name;
}

void PlayerInfo::changeName(const std::string& name) {
  name_ = capName(name);
  dispatchEventWith(CHANGED);
}

void PlayerInfo::changeCompanyName(const std::string& name) {
  companyName_ = capName(name);
  dispatchEventWith(CHANGED);
}

void PlayerInfo::onStore(Data& data) {
  data.putString("name", name_);
  data.putString("companyName", companyName_);
}

void PlayerInfo::onRestore(const Data& data) {
  if (const std::string* name = data.getString("name")) name_ = capName(*name);
  if (const std::string* company = data.getString("companyName")) companyName_ = capName(*company);
}

}  // namespace gameDisplay
