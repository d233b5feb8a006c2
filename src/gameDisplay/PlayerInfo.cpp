/*
 * Keeps the two names under one length limit on each way in: the constructor and the setters cut
 * through capName, and the restore passes the same limit to textIn.
 */
#include "gameDisplay/PlayerInfo.h"

#include "engine/storageSystem/SavedTexts.h"
#include "engine/utils/Utf8Text.h"

namespace gameDisplay {

using engine::storageSystem::Data;

PlayerInfo::PlayerInfo(const std::string& name, const std::string& companyName)
    : name_(capName(name)), companyName_(capName(companyName)) {}

std::string PlayerInfo::capName(const std::string& name) {
  // The limit counts characters, not bytes: 45 Cyrillic letters are cut to 40, which still take 80
  // bytes.
  return engine::utils::Utf8Text::prefix(name, MAX_NAME_LENGTH);
}

void PlayerInfo::changeName(const std::string& name) {
  name_ = capName(name);
  // Sent after the name is set, so a listener reads the new one.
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
  // Valid UTF-8 only, so nothing broken is shown or written back.
  using engine::storageSystem::textIn;
  if (const std::string* name = data.getString("name")) name_ = textIn(*name, MAX_NAME_LENGTH);
  if (const std::string* company = data.getString("companyName"))
    companyName_ = textIn(*company, MAX_NAME_LENGTH);
}

}  // namespace gameDisplay
