#pragma once
// The market's fourteen buyers and the making of a set of offers from the stock and production.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "gameDisplay/marketPanel/Buyer.h"
#include "gameDisplay/marketPanel/Offer.h"

namespace engine {
class Informator;
}

namespace gameDisplay {
class ResourceStorage;
}

namespace gameDisplay::marketPanel {

class OffersGenerator {
 public:
  // One offer of a set, with the buyer that made it.
  struct BuyerOffer {
    Offer offer;
    Buyer* buyer;
    // The best unit price of its good, marked while the best-price item is bought.
    bool lit = false;
  };
  static constexpr int OFFERS_PER_GOOD = 6;

  // Both must outlive the generator. Reads the texts table for the private buyer's name.
  OffersGenerator(const engine::Informator& informator, const ResourceStorage& resourceStorage);

  // Six offers for every traded good held at 1 or more, goods in chain order, each good's offers
  // from the largest quantity to the smallest.
  std::vector<BuyerOffer> generate();
  // Within each run of one good, larger quantities first; equal ones keep their order.
  static void sortOffers(std::vector<BuyerOffer>& offers);

  const std::vector<std::unique_ptr<Buyer>>& getBuyers() const { return aBuyers_; }
  // The traded goods in chain order; money is not traded.
  static const std::vector<std::string>& getRealisedResTypes();
  // The value-board name of the production rate of that good, in units per second.
  static const char* getProfitName(const std::string& resType);

 private:
  void generateFor(const std::string& resType, std::vector<BuyerOffer>& set);

  const engine::Informator& informator_;
  const ResourceStorage& resourceStorage_;
  std::vector<std::unique_ptr<Buyer>> aBuyers_;
};

}  // namespace gameDisplay::marketPanel
