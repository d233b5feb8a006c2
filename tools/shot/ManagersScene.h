#pragma once
// The managers: the hiring cards in their forms, and the appointment grid open.
namespace velora {
class Velora;
}

namespace shot {

class ManagersScene {
 public:
  // Cards hired and appointed, hired and idle, affordable, too dear, and locked by level.
  static void buildCards(velora::Velora& v);
  // The grid over the business list, four businesses bought.
  static void buildGrid(velora::Velora& v);
};

}  // namespace shot
