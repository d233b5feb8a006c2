#pragma once
// The main panel of the business list: venture cards locked and bought, boosts in each state.
namespace velora {
class Velora;
}

namespace shot {

class MainPanelScene {
 public:
  static void build(velora::Velora& v);
};

}  // namespace shot
