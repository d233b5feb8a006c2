#pragma once
// The business card open over the business list: the burger business with upgrades bought.
namespace velora {
class Velora;
}

namespace shot {

class BusinessCardScene {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
