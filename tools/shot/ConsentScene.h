#pragma once
// The start of a run in the EEA with no consent stored: the consent form.
namespace velora {
class Velora;
}

namespace shot {

class ConsentScene {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
