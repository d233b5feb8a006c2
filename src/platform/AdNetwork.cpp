/*
 * Creates ad bridges through a replaceable factory, and sends events with their Kind attached as
 * data for kindOf to read back.
 */
#include "platform/AdNetwork.h"

#include <any>
#include <utility>

#include "platform/SimulatedAdNetwork.h"

namespace platform {

namespace {
AdNetwork::Factory& factory() {
  static AdNetwork::Factory f;
  return f;
}
}  // namespace

AdNetwork::Kind AdNetwork::kindOf(const velora::Event& event) {
  const Kind* k = event.dataAs<Kind>();
  return k ? *k : Kind::Interstitial;
}

AdNetwork::Factory AdNetwork::setFactory(Factory f) {
  return std::exchange(factory(), std::move(f));
}

std::shared_ptr<AdNetwork> AdNetwork::create() {
  // An empty function tests false, which is how setFactory(nullptr) leads back to the simulated
  // network.
  if (factory()) return factory()();
  return std::make_shared<SimulatedAdNetwork>();
}

void AdNetwork::report(const char* type, Kind kind) {
  dispatchEventWith(type, false, std::any(kind));
}

}  // namespace platform
